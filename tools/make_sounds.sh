#!/usr/bin/env bash
# Makes every sound of the game: voices, footsteps, props, prologue, ambience,
# stings, UI, and the small test WAVs used by the streaming tests.
#
#   tools/make_sounds.sh            (from anywhere; writes into Assets/)
#
# Needs (Debian 12): espeak-ng sox libsox-fmt-mp3 python3.
# Made and checked with espeak-ng 1.51 (1.51+dfsg-10+deb12u2) and
# SoX 14.4.2 (14.4.2+git20190427-3.5). Other versions may sound slightly
# different but must still pass tools/check_assets.sh.
#
# Deterministic: synth.py takes explicit seeds, espeak-ng has no randomness,
# and every sox call runs with -R (fixed dither seed and Ogg stream serial),
# so a re-run rewrites byte-identical files.
#
# Output: mono Ogg Vorbis at 22050 Hz, peaks normalised (about -3 dBFS unless
# a sound is meant to sit lower in the mix).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
snd="$root/Assets/Resources/Sounds"
stream="$root/Assets/StreamingAssets"

for tool in espeak-ng sox python3; do
    command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (apt-get install espeak-ng sox libsox-fmt-mp3 python3)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$snd/Voices" "$snd/Footsteps" "$snd/Props" "$snd/Prologue" \
         "$snd/Ambience" "$snd/UI" "$stream"

RATE=22050
QUALITY=4          # Vorbis -q; mono 22 kHz lands near 40-50 kbit/s

synth() { python3 "$here/synth.py" "$@"; }

# encode IN.wav OUT.ogg PEAK_DB LENGTH FADE [sox effects...]: effects, then
# (unless LENGTH is "-") cut or pad to LENGTH seconds ending in a FADE-second
# fade-out, then peak normalisation to PEAK_DB and mono 22 kHz Vorbis.
encode() {
    local in="$1" out="$2" peak="$3" length="$4" fadeout="$5"
    shift 5
    # float in between, with headroom, so reverb and overdrive never clip
    if [ "$length" != "-" ]; then
        # silence after the source gives reverb tails room (sox's reverb
        # stops with its input); then cut back to the wanted length
        sox -R "$in" -e floating-point -b 32 "$work/fx_pad.wav" gain -8 pad 0 "$length" "$@" channels 1 rate "$RATE"
        sox -R "$work/fx_pad.wav" "$work/fx.wav" trim 0 "$length" fade t 0 "$length" "$fadeout"
    else
        sox -R "$in" -e floating-point -b 32 "$work/fx.wav" gain -8 "$@" channels 1 rate "$RATE"
    fi
    sox -R "$work/fx.wav" -C "$QUALITY" "$out" norm "$peak"
    echo "  $(realpath --relative-to="$root" "$out")"
}

# Strip the silence espeak-ng leaves around an utterance.
trim_silence() {
    sox -R "$1" "$2" silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse
}

echo "voices"
# defaultClip: the slow whisper the player follows by ear. A whisper keeps it
# creepy; a quiet low voiced double under it keeps the words easy to catch
# through walls and reverb.
line_default="Find me... I am here."
espeak-ng -v en+whisper -s 110 -p 20 -w "$work/vw.wav" "$line_default"
espeak-ng -v en+m3 -s 110 -p 5 -w "$work/vv.wav" "$line_default"
trim_silence "$work/vw.wav" "$work/vw_t.wav"
trim_silence "$work/vv.wav" "$work/vv_t.wav"
sox -R "$work/vv_t.wav" "$work/vv_low.wav" gain -9 pitch -400 lowpass 1800
sox -R -m "$work/vw_t.wav" "$work/vv_low.wav" "$work/v_default.wav"
encode "$work/v_default.wav" "$snd/Voices/voice_default.ogg" -3 - 0 \
    pad 0 0.7 tremolo 5 25 reverb 60 50 80 100 20

# secondClip: played once with 30 s left, faster and more insistent.
line_second="Hurry... time is running out. Find me!"
espeak-ng -v en+m3 -s 150 -p 15 -a 180 -w "$work/vs.wav" "$line_second"
espeak-ng -v en+whisper -s 150 -p 30 -w "$work/vs_w.wav" "$line_second"
trim_silence "$work/vs.wav" "$work/vs_t.wav"
trim_silence "$work/vs_w.wav" "$work/vs_wt.wav"
sox -R "$work/vs_t.wav" "$work/vs_low.wav" gain -6 pitch -250 overdrive 6 lowpass 3200
sox -R "$work/vs_wt.wav" "$work/vs_wq.wav" gain -6
sox -R -m "$work/vs_low.wav" "$work/vs_wq.wav" "$work/v_second.wav"
encode "$work/v_second.wav" "$snd/Voices/voice_second.ogg" -3 - 0 \
    pad 0 0.5 tremolo 9 20 reverb 45 50 70 100 10

echo "footsteps"
# Four variants per surface; the seed varies timing, pitch and grain layout.
for surface in wood tile grass gravel default; do
    case "$surface" in
        wood)    fx=(reverb 12 50 30 100 0);    peak=-3 ;;
        tile)    fx=(reverb 25 30 25 100 0);    peak=-3 ;;
        grass)   fx=(highpass 120);             peak=-5 ;;
        gravel)  fx=(highpass 80);              peak=-4 ;;
        default) fx=(reverb 10 50 30 100 0);    peak=-3 ;;
    esac
    base=0
    case "$surface" in wood) base=100 ;; tile) base=200 ;; grass) base=300 ;; gravel) base=400 ;; default) base=500 ;; esac
    for v in 1 2 3 4; do
        synth step "$work/step.wav" $((base + v)) "$surface"
        # the reverb tail is cut back to the step length
        encode "$work/step.wav" "$snd/Footsteps/${surface}_${v}.ogg" "$peak" 0.26 0.03 \
            "${fx[@]}"
    done
done

echo "props"
synth creak "$work/creak.wav" 11
encode "$work/creak.wav" "$snd/Props/door_open.ogg" -3 1.2 0.15 \
    lowpass 5000 reverb 30 50 60 100 5
synth slam "$work/slam.wav" 12
encode "$work/slam.wav" "$snd/Props/door_close.ogg" -3 0.65 0.12 \
    reverb 35 50 50 100 0
synth switch "$work/switch.wav" 13
encode "$work/switch.wav" "$snd/Props/light_switch.ogg" -3 0.1 0.02 \
    reverb 10 50 20 100 0
synth flashclick "$work/flash.wav" 14
encode "$work/flash.wav" "$snd/Props/flashlight_click.ogg" -3 0.1 0.02

echo "ambience"
# The drone is periodic by construction; only level and encoding touch it, so
# the loop point stays clean. No fades here.
synth drone "$work/drone.wav" 21
encode "$work/drone.wav" "$snd/Ambience/drone_loop.ogg" -6 - 0
synth growl "$work/growl.wav" 22
encode "$work/growl.wav" "$snd/Ambience/grell_growl.ogg" -3 2.3 0.3 \
    overdrive 8 lowpass 3500 reverb 40 50 70 100 10
synth growlstop "$work/gstop.wav" 23
encode "$work/gstop.wav" "$snd/Ambience/grell_stop.ogg" -3 1.1 0.2 \
    overdrive 5 reverb 40 50 60 100 0

# Room tones loop like the drone (periodic by construction, no fades) and sit low: they are
# ambience under the voice. The kitchen's is its fridge.
synth roomtone_air "$work/rt_air.wav" 24
encode "$work/rt_air.wav" "$snd/Ambience/roomtone_air.ogg" -12 - 0
synth roomtone_kitchen "$work/rt_kitchen.wav" 25
encode "$work/rt_kitchen.wav" "$snd/Ambience/roomtone_kitchen.ogg" -12 - 0
# Floorboards and beams settling, heard now and then somewhere in the house.
for v in 1 2 3; do
    synth floorcreak "$work/fc.wav" $((26 + v))
    encode "$work/fc.wav" "$snd/Ambience/creak_${v}.ogg" -6 1.2 0.2 \
        pitch $((-500 - 150 * v)) lowpass 2500 reverb 40 50 70 100 5
done

echo "music"
# The menu's theme: a 16 s loop, periodic by construction like the drone.
mkdir -p "$snd/Music"
synth menumusic "$work/menu.wav" 51
encode "$work/menu.wav" "$snd/Music/menu_theme.ogg" -4 - 0

echo "prologue"
synth wind "$work/wind.wav" 31
encode "$work/wind.wav" "$snd/Prologue/prologue_1_wind.ogg" -4 - 0 \
    reverb 30 50 80 100 10
synth heartbeat "$work/heart.wav" 32
encode "$work/heart.wav" "$snd/Prologue/prologue_2_heartbeat.ogg" -3 - 0 \
    reverb 15 60 40 100 0
# the wail is distant: dull, mostly room, and well below the others
synth scream "$work/scream.wav" 33
encode "$work/scream.wav" "$snd/Prologue/prologue_3_scream.ogg" -10 3.6 1.0 \
    lowpass 2200 reverb -w 90 40 100 100 40
synth knock "$work/knock.wav" 34
encode "$work/knock.wav" "$snd/Prologue/prologue_4_knock.ogg" -3 - 0 \
    lowpass 3000 reverb 30 50 50 100 5

echo "ui and stings"
synth uiclick "$work/ui.wav" 41
encode "$work/ui.wav" "$snd/UI/button_click.ogg" -3 - 0
synth win "$work/win.wav" 42
encode "$work/win.wav" "$snd/UI/win_sting.ogg" -3 2.4 0.4 \
    reverb 50 50 80 100 15
synth lose "$work/lose.wav" 43
encode "$work/lose.wav" "$snd/UI/lose_sting.ogg" -3 2.5 0.4 \
    reverb 50 50 80 100 10

echo "streaming test files"
# Plain PCM WAV, 0.2 s of 440 Hz; the second copy has an upper-case extension
# to exercise extension matching in the remote audio loader.
sox -R -n -r "$RATE" -b 16 -c 1 "$stream/test_tone.wav" synth 0.2 sine 440 fade t 0.01 0.2 0.01 gain -6
cp "$stream/test_tone.wav" "$stream/test_tone_upper.WAV"
echo "  Assets/StreamingAssets/test_tone.wav test_tone_upper.WAV"
