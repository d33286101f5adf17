#!/usr/bin/env bash
# Checks the generated assets: every expected file is there and nothing else,
# every sound decodes as mono 22.05/44.1 kHz within its duration range and at
# a sane peak level, the drone loops without a jump, every picture has its
# size and (for sprites) an alpha channel, and the totals stay small.
#
#   tools/check_assets.sh           exit status 0 only if every check passes
#   tools/check_assets.sh --onsets  only the music box's note onsets (quick; a ctest)
#
# Needs: sox (with Ogg Vorbis support), ImageMagick's identify, python3.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
res="$root/Assets/Resources"
identify_bin=/usr/bin/identify
[ -x "$identify_bin" ] || identify_bin="$(command -v identify)"

passed=0
failed=0
ok()   { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL: $*"; }

# The menu theme's music-box notes must start without a click: nothing in the theme lies above
# 5 kHz (its highest partial is near 2 kHz), so what a high-pass finds there is the clicks of
# notes that start at full level (about 0.01 when they did; Vorbis leaves about 0.002).
check_onsets() {
    local f="$res/Sounds/Music/menu_theme.ogg"
    [ -f "$f" ] || { fail "Music/menu_theme.ogg is missing"; return; }
    local peak
    peak="$(sox "$f" -t raw -e floating-point -b 32 - highpass 5000 highpass 5000 2>/dev/null | python3 -c '
import struct, sys
raw = sys.stdin.buffer.read()
x = struct.unpack("<%df" % (len(raw) // 4), raw)
skip = int(0.05 * 22050)  # the filters settle on the loop'"'"'s first sample
print(max((abs(v) for v in x[skip:]), default=1.0))')"
    in_range "$peak" 0 0.005 && ok || fail "Music/menu_theme.ogg clicks at its note onsets (above 5 kHz: $peak)"
}

# path (under Assets/)  min_s  max_s  min_peak  max_peak
sounds=(
    "Resources/Sounds/Voices/voice_default.ogg        2.0 4.0 0.5 1.0"
    "Resources/Sounds/Voices/voice_second.ogg         2.5 4.0 0.5 1.0"
    "Resources/Sounds/Ambience/drone_loop.ogg         7.99 8.01 0.3 1.0"
    "Resources/Sounds/Ambience/grell_growl.ogg        1.5 3.0 0.5 1.0"
    "Resources/Sounds/Ambience/grell_stop.ogg         0.5 1.5 0.5 1.0"
    "Resources/Sounds/Ambience/roomtone_air.ogg       7.99 8.01 0.15 0.35"
    "Resources/Sounds/Ambience/roomtone_kitchen.ogg   7.99 8.01 0.15 0.35"
    "Resources/Sounds/Ambience/creak_1.ogg            1.1 1.3 0.3 0.7"
    "Resources/Sounds/Ambience/creak_2.ogg            1.1 1.3 0.3 0.7"
    "Resources/Sounds/Ambience/creak_3.ogg            1.1 1.3 0.3 0.7"
    "Resources/Sounds/Music/menu_theme.ogg            15.99 16.01 0.45 0.8"
    "Resources/Sounds/Props/door_open.ogg             0.8 1.5 0.5 1.0"
    "Resources/Sounds/Props/door_close.ogg            0.4 0.8 0.5 1.0"
    "Resources/Sounds/Props/light_switch.ogg          0.05 0.2 0.5 1.0"
    "Resources/Sounds/Props/flashlight_click.ogg      0.05 0.2 0.5 1.0"
    "Resources/Sounds/Prologue/prologue_1_wind.ogg    3.0 5.0 0.4 1.0"
    "Resources/Sounds/Prologue/prologue_2_heartbeat.ogg 3.0 5.0 0.5 1.0"
    "Resources/Sounds/Prologue/prologue_3_scream.ogg  3.0 5.0 0.2 0.5"
    "Resources/Sounds/Prologue/prologue_4_knock.ogg   2.0 4.0 0.4 1.0"
    "Resources/Sounds/UI/button_click.ogg             0.05 0.2 0.5 1.0"
    "Resources/Sounds/UI/win_sting.ogg                1.5 3.0 0.5 1.0"
    "Resources/Sounds/UI/lose_sting.ogg               1.5 3.0 0.5 1.0"
    "StreamingAssets/test_tone.wav                    0.19 0.21 0.3 0.7"
    "StreamingAssets/test_tone_upper.WAV              0.19 0.21 0.3 0.7"
)
for surface in wood tile grass gravel default; do
    for v in 1 2 3 4; do
        sounds+=("Resources/Sounds/Footsteps/${surface}_${v}.ogg 0.15 0.35 0.4 1.0")
    done
done

# path  width  height  alpha(yes/no)
images=(
    "Resources/Prologue/slide_1.png 960 540 no"
    "Resources/Prologue/slide_2.png 960 540 no"
    "Resources/Prologue/slide_3.png 960 540 no"
    "Resources/Prologue/slide_4.png 960 540 no"
    "Resources/Sprites/menu_background.png 960 540 no"
    "Resources/Sprites/joystick_background.png 256 256 yes"
)
for name in sound_on sound_off joystick_knob run_zone use_button flashlight_button \
            pause_button timer_clock error_cross crosshair_dot; do
    images+=("Resources/Sprites/$name.png 128 128 yes")
done

in_range() { python3 -c "import sys; v,lo,hi=map(float,sys.argv[1:]); sys.exit(0 if lo<=v<=hi else 1)" "$@"; }

if [ "${1:-}" = "--onsets" ]; then
    check_onsets
    [ "$failed" -eq 0 ] && echo "menu theme: notes start without a click"
    exit "$failed"
fi

expected=()
for entry in "${sounds[@]}"; do
    read -r rel lo hi plo phi <<<"$entry"
    expected+=("$rel")
    f="$root/Assets/$rel"
    if [ ! -f "$f" ]; then fail "$rel is missing"; continue; fi
    if ! info_rate="$(sox --i -r "$f" 2>/dev/null)"; then fail "$rel does not decode (sox --i)"; continue; fi
    ch="$(sox --i -c "$f")"
    dur="$(sox --i -D "$f")"
    case "$rel" in
        *.ogg) [ "$(sox --i -t "$f")" = "vorbis" ] && ok || fail "$rel is not Ogg Vorbis" ;;
        *) ok ;;
    esac
    [ "$ch" = 1 ] && ok || fail "$rel has $ch channels, want mono"
    { [ "$info_rate" = 22050 ] || [ "$info_rate" = 44100 ]; } && ok || fail "$rel is at $info_rate Hz"
    in_range "$dur" "$lo" "$hi" && ok || fail "$rel lasts $dur s, want $lo..$hi"
    # decode the whole file, not just its header
    if ! stat_out="$(sox "$f" -n stat 2>&1)"; then fail "$rel fails to decode fully"; continue; fi
    peak="$(awk '/Maximum amplitude/ {print $3}' <<<"$stat_out")"
    in_range "$peak" "$plo" "$phi" && ok || fail "$rel peaks at $peak, want $plo..$phi"
done

# The loops must loop seamlessly: the step from the last sample back to the first may be no
# bigger than the largest step inside.
for loop in Ambience/drone_loop Ambience/roomtone_air Ambience/roomtone_kitchen Music/menu_theme; do
    f="$root/Assets/Resources/Sounds/$loop.ogg"
    [ -f "$f" ] || continue
    if sox "$f" -t raw -e floating-point -b 32 - 2>/dev/null | python3 -c '
import struct, sys
raw = sys.stdin.buffer.read()
x = struct.unpack("<%df" % (len(raw) // 4), raw)
inner = max(abs(x[i + 1] - x[i]) for i in range(len(x) - 1))
seam = abs(x[0] - x[-1])
sys.exit(0 if len(x) > 0 and seam <= inner else 1)'; then ok; else fail "$loop.ogg jumps at its loop point"; fi
done

check_onsets

for entry in "${images[@]}"; do
    read -r rel w h alpha <<<"$entry"
    expected+=("$rel")
    f="$root/Assets/$rel"
    if [ ! -f "$f" ]; then fail "$rel is missing"; continue; fi
    if ! got="$("$identify_bin" -format '%w %h %A' "$f" 2>/dev/null)"; then fail "$rel is not a readable image"; continue; fi
    read -r gw gh ga <<<"$got"
    [ "$gw $gh" = "$w $h" ] && ok || fail "$rel is ${gw}x${gh}, want ${w}x${h}"
    if [ "$alpha" = yes ]; then
        [ "$ga" = True ] && ok || fail "$rel has no alpha channel"
        # a sprite must have clear background and (nearly) opaque drawing
        read -r amin amax <<<"$("$identify_bin" -format '%[fx:minima.a] %[fx:maxima.a]' "$f")"
        { in_range "$amin" 0 0 && in_range "$amax" 0.8 1; } && ok \
            || fail "$rel alpha runs $amin..$amax, want 0..(0.8 or more)"
    else
        [ "$ga" != True ] && ok || fail "$rel should be opaque RGB"
        # a slide must not be blank: some spread of brightness
        sd="$("$identify_bin" -format '%[fx:standard_deviation]' "$f")"
        in_range "$sd" 0.02 1 && ok || fail "$rel looks blank (deviation $sd)"
    fi
done

# Nothing stray in the generated folders.
while IFS= read -r -d '' f; do
    rel="${f#"$root/Assets/"}"
    found=no
    for e in "${expected[@]}"; do [ "$e" = "$rel" ] && found=yes && break; done
    [ "$found" = yes ] && ok || fail "unexpected file $rel (add it here or remove it)"
done < <(find "$res/Sounds" "$res/Sprites" "$res/Prologue" "$root/Assets/StreamingAssets" -type f -print0 2>/dev/null)

sound_bytes="$(find "$res/Sounds" "$root/Assets/StreamingAssets" -type f -printf '%s\n' | awk '{s+=$1} END {print s+0}')"
image_bytes="$(find "$res/Sprites" "$res/Prologue" -type f -printf '%s\n' | awk '{s+=$1} END {print s+0}')"
[ "$sound_bytes" -le 3145728 ] && ok || fail "sounds take $sound_bytes bytes, over 3 MiB"
[ "$image_bytes" -le 3145728 ] && ok || fail "images take $image_bytes bytes, over 3 MiB"
echo "sounds: $sound_bytes bytes, images: $image_bytes bytes"

echo "assets: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
