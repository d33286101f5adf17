#!/usr/bin/env bash
# Draws the game's pictures with ImageMagick primitives: four prologue slides
# and the menu background (960x540, opaque), and the HUD / button sprites
# (white on transparent, 128x128; the joystick ring 256x256).
#
#   tools/make_images.sh            (from anywhere; writes into Assets/)
#
# Needs (Debian 12): imagemagick fonts-dejavu-core.
# Made and checked with ImageMagick 6.9.11-60 Q16 (8:6.9.11.60+dfsg-1.6+deb12u16).
#
# Deterministic: the only random source (plasma fog) takes -seed, and PNGs are
# written without time stamps, so a re-run rewrites identical files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
sprites="$root/Assets/Resources/Sprites"
prologue="$root/Assets/Resources/Prologue"

# Prefer Debian's binary by its full path: a convert earlier on PATH may be a
# wrapper with other behaviour.
IM="${IM:-}"
if [ -z "$IM" ]; then
    if [ -x /usr/bin/convert ]; then IM=/usr/bin/convert; else IM="$(command -v convert || true)"; fi
fi
[ -n "$IM" ] || { echo "make_images: ImageMagick is missing (apt-get install imagemagick)" >&2; exit 1; }

fontdir=/usr/share/fonts/truetype/dejavu
title_font="$fontdir/DejaVuSerif-Bold.ttf"
[ -f "$title_font" ] || { echo "make_images: $title_font is missing (apt-get install fonts-dejavu-core)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$sprites" "$prologue"

W=960
H=540
# No time stamps or other metadata in the files: keeps re-runs identical.
PNG_OUT=(-strip -define png:exclude-chunks=date,time -depth 8)

# Round ends and joins for stroked lines (IM6 sets them inside the draw string).
RC="stroke-linecap round stroke-linejoin round"

im() { "$IM" "$@"; }
say() { echo "  $(realpath --relative-to="$root" "$1")"; }

# vignette IN OUT: darkens the edges with a soft radial mask.
vignette() {
    im "$1" \( -size ${W}x${H} radial-gradient:white-black -level 0%,85% -gamma 0.8 \) \
        -compose multiply -composite "$2"
}

# fog IN OUT SEED PERCENT TINT (PERCENT two digits): a slow drifting haze from seeded plasma.
fog() {
    im "$1" \( -size 240x135 -seed "$3" plasma:grey50-grey0 -colorspace gray -blur 0x6 \
              -resize ${W}x${H}! -fill "$5" -tint 100 -evaluate multiply "0.$4" \) \
        -compose screen -composite "$2"
}

echo "prologue slides"

# 1: the house on the hill at night, one window lit.
im -size ${W}x${H} gradient:'#05070d'-'#1b2433' \
    \( -size ${W}x${H} xc:none -fill '#f1ecd0' -draw "circle 770,110 770,146" -blur 0x2 \) -composite \
    \( -size ${W}x${H} xc:none -fill '#8c96a8' -draw "circle 770,110 770,190" -blur 0x40 \
       -channel A -evaluate multiply 0.45 +channel \) -composite \
    -fill '#07080b' -draw "polygon 0,430 160,400 330,372 480,362 640,376 800,410 960,420 960,540 0,540" \
    -fill '#030304' \
    -draw "polygon 300,372 300,232 362,176 424,232 424,372" \
    -draw "rectangle 424,262 600,370" \
    -draw "polygon 414,266 512,196 610,266" \
    -draw "rectangle 540,196 560,246" \
    -draw "polygon 322,372 322,150 344,120 366,150 366,372" \
    -draw "rectangle 280,360 640,380" \
    -fill '#0d0f14' -draw "rectangle 448,290 476,322" -draw "rectangle 548,290 576,322" \
    -draw "rectangle 336,250 352,276" \
    -fill '#ffcf7a' -draw "rectangle 340,196 348,214" \
    "$work/s1.png"
# the lit window gets a warm halo; the dead tree is drawn with thick strokes
im "$work/s1.png" \
    \( -size ${W}x${H} xc:none -fill '#ff9a30' -draw "rectangle 336,190 352,220" -blur 0x14 \
       -channel A -evaluate multiply 0.8 +channel \) -composite \
    -stroke '#020203' -fill none \
    -strokewidth 10 -draw "$RC line 760,420 748,300" \
    -strokewidth 6 -draw "$RC line 749,318 712,262" -draw "$RC line 752,300 792,246" \
    -strokewidth 4 -draw "$RC line 712,262 690,250" -draw "$RC line 722,276 704,230" -draw "$RC line 792,246 818,238" \
    -draw "$RC line 780,262 774,222" -draw "$RC line 748,300 744,252" \
    "$work/s1b.png"
fog "$work/s1b.png" "$work/s1c.png" 101 35 '#5a6a80'
vignette "$work/s1c.png" "$work/s1d.png"
im "$work/s1d.png" -alpha off "${PNG_OUT[@]}" "$prologue/slide_1.png"; say "$prologue/slide_1.png"

# 2: a window seen from the dark inside; light behind it and a figure on the glass.
im -size ${W}x${H} gradient:'#0a0908'-'#141210' \
    -fill '#050404' -draw "rectangle 0,430 960,540" \
    \( -size ${W}x${H} xc:none -fill '#ffd9a0' -draw "rectangle 340,90 620,370" -blur 0x50 \
       -channel A -evaluate multiply 0.55 +channel \) -composite \
    \( -size ${W}x${H} gradient:'#fff0c8'-'#d08a3a' -crop 280x280+340+90 +repage \) -geometry +340+90 -composite \
    -fill '#0c0806' \
    -draw "ellipse 480,260 34,42 0,360" \
    -draw "polygon 400,372 420,310 450,292 510,292 540,310 560,372" \
    -draw "rectangle 470,290 490,306" \
    -fill '#120d0a' -stroke '#120d0a' \
    -draw "rectangle 472,90 488,370" -draw "rectangle 340,222 620,238" \
    -draw "rectangle 326,76 634,92" -draw "rectangle 326,368 634,388" \
    -draw "rectangle 326,76 342,388" -draw "rectangle 618,76 634,388" \
    -stroke none -fill '#060505' \
    -draw "polygon 250,40 330,40 352,180 318,330 340,430 230,430" \
    -draw "polygon 710,40 630,40 608,190 640,320 620,430 730,430" \
    "$work/s2.png"
# the light falling into the room, as a soft skewed patch on the floor
im "$work/s2.png" \
    \( -size ${W}x${H} xc:none -fill '#e0a060' -draw "polygon 360,430 600,430 700,540 260,540" -blur 0x18 \
       -channel A -evaluate multiply 0.35 +channel \) -composite \
    "$work/s2b.png"
fog "$work/s2b.png" "$work/s2c.png" 202 18 '#6a5a48'
vignette "$work/s2c.png" "$work/s2d.png"
im "$work/s2d.png" -alpha off "${PNG_OUT[@]}" "$prologue/slide_2.png"; say "$prologue/slide_2.png"

# 3: the corridor, in one-point perspective; a doorway glows at its far end.
vx=480; vy=250
im -size ${W}x${H} xc:'#07070a' \
    -fill '#0d0c0e' -draw "polygon 0,0 960,0 560,190 400,190" \
    -fill '#100f10' -draw "polygon 0,0 400,190 400,310 0,540" \
    -fill '#0f0e10' -draw "polygon 960,0 560,190 560,310 960,540" \
    -fill '#141110' -draw "polygon 0,540 400,310 560,310 960,540" \
    -fill '#1a1714' -draw "rectangle 400,190 560,310" \
    -fill '#c8a878' -draw "rectangle 456,222 504,310" \
    -stroke '#0a0908' -strokewidth 2 \
    -draw "$RC line 480,310 480,540" -draw "$RC line 440,310 260,540" -draw "$RC line 520,310 700,540" \
    -draw "$RC line 420,310 80,540" -draw "$RC line 540,310 880,540" \
    -draw "$RC line 400,330 560,330" -draw "$RC line 360,360 600,360" -draw "$RC line 300,400 660,400" -draw "$RC line 200,460 760,460" \
    -stroke none -fill '#060506' \
    -draw "polygon 120,100 210,150 210,400 120,460" \
    -draw "polygon 300,160 345,180 345,338 300,368" \
    -draw "polygon 840,100 750,150 750,400 840,460" \
    -draw "polygon 660,160 615,180 615,338 660,368" \
    -fill '#1c1814' -draw "circle 196,280 196,286" -draw "circle 764,280 764,286" \
    "$work/s3.png"
# light from the far door spills along the floor; a dim lamp hangs midway
im "$work/s3.png" \
    \( -size ${W}x${H} xc:none -fill '#ffcc88' -draw "rectangle 456,222 504,310" -blur 0x30 \
       -channel A -evaluate multiply 0.9 +channel \) -composite \
    \( -size ${W}x${H} xc:none -fill '#b08050' -draw "polygon 456,310 504,310 600,540 360,540" -blur 0x26 \
       -channel A -evaluate multiply 0.35 +channel \) -composite \
    -stroke '#050405' -strokewidth 2 -draw "$RC line $vx,0 $vx,110" -stroke none \
    -fill '#2a2418' -draw "polygon 466,110 494,110 504,126 456,126" \
    \( -size ${W}x${H} xc:none -fill '#ffd090' -draw "ellipse 480,128 18,6 0,360" -blur 0x24 \
       -channel A -evaluate multiply 0.5 +channel \) -composite \
    "$work/s3b.png"
fog "$work/s3b.png" "$work/s3c.png" 303 22 '#50484a'
vignette "$work/s3c.png" "$work/s3d.png"
im "$work/s3d.png" -alpha off "${PNG_OUT[@]}" "$prologue/slide_3.png"; say "$prologue/slide_3.png"

# 4: a closed door; light leaks from under it and a hand print marks the panel.
im -size ${W}x${H} gradient:'#0c0b0c'-'#080708' \
    -fill '#060506' -draw "rectangle 0,470 960,540" \
    -fill '#1e1510' -draw "rectangle 340,40 620,470" \
    -fill '#140e0b' -draw "rectangle 326,30 634,42" -draw "rectangle 326,30 340,470" -draw "rectangle 620,30 634,470" \
    -fill '#170f0b' -stroke '#0d0907' -strokewidth 3 \
    -draw "rectangle 372,74 468,226" -draw "rectangle 492,74 588,226" \
    -draw "rectangle 372,262 468,436" -draw "rectangle 492,262 588,436" \
    -stroke none -fill '#6a5a40' -draw "circle 594,262 594,272" \
    -fill '#ffd08a' -draw "rectangle 342,466 618,470" \
    "$work/s4.png"
im "$work/s4.png" \
    \( -size ${W}x${H} xc:none -fill '#ffb060' -draw "rectangle 342,464 618,472" -blur 0x10 \) -composite \
    \( -size ${W}x${H} xc:none -fill '#c08040' -draw "polygon 342,470 618,470 700,540 260,540" -blur 0x20 \
       -channel A -evaluate multiply 0.4 +channel \) -composite \
    -fill '#3a0c0a' \
    -draw "roundrectangle 418,300 452,340 10,10" \
    -stroke '#3a0c0a' -strokewidth 8 \
    -draw "$RC line 422,304 416,276" -draw "$RC line 430,300 428,268" -draw "$RC line 440,300 442,266" \
    -draw "$RC line 449,304 456,274" -draw "$RC line 420,326 404,314" \
    "$work/s4b.png"
fog "$work/s4b.png" "$work/s4c.png" 404 15 '#403838'
vignette "$work/s4c.png" "$work/s4d.png"
im "$work/s4d.png" -alpha off "${PNG_OUT[@]}" "$prologue/slide_4.png"; say "$prologue/slide_4.png"

echo "menu background"
# The title over the house on its hill, deep red glow under pale letters.
im -size ${W}x${H} gradient:'#030305'-'#161018' \
    \( -size ${W}x${H} xc:none -fill '#6a1010' -draw "ellipse 480,560 520,200 0,360" -blur 0x60 \
       -channel A -evaluate multiply 0.6 +channel \) -composite \
    -fill '#050405' -draw "polygon 0,470 220,440 480,424 740,440 960,470 960,540 0,540" \
    -fill '#020202' \
    -draw "polygon 400,428 400,360 440,322 480,360 480,428" \
    -draw "rectangle 480,372 570,428" \
    -draw "polygon 474,376 525,336 576,376" \
    -draw "polygon 414,428 414,300 428,282 442,300 442,428" \
    -fill '#ff9a40' -draw "rectangle 424,318 432,330" \
    "$work/m1.png"
fog "$work/m1.png" "$work/m2.png" 505 30 '#4a3040'
im -size ${W}x${H} xc:none -font "$title_font" -pointsize 150 -gravity north \
    -fill '#b01010' -annotate +0+88 'GRELL' -blur 0x12 "$work/glow.png"
im -size ${W}x${H} xc:none -font "$title_font" -pointsize 150 -gravity north \
    -fill '#e8e0d0' -stroke '#200404' -strokewidth 3 -annotate +0+88 'GRELL' \
    -background none -wave 3x140 -gravity north -crop ${W}x${H}+0+0 +repage "$work/title.png"
im "$work/m2.png" "$work/glow.png" -composite "$work/glow.png" -composite "$work/title.png" -composite \
    "$work/m3.png"
vignette "$work/m3.png" "$work/m4.png"
im "$work/m4.png" -alpha off "${PNG_OUT[@]}" "$sprites/menu_background.png"; say "$sprites/menu_background.png"

echo "sprites"
# Slides and the menu picture are opaque RGB. Sprites are stored as 8-bit RGBA
# whatever their colours, so every loader gets four channels. Each icon is
# drawn in white with a faint dark halo so it reads on flashlight-lit walls as
# well as on black; tint it through the UI image colour where needed.
# icon NAME SIZE draw-args...: draw on a transparent canvas, add the halo.
icon() {
    local name="$1" size="$2"
    shift 2
    im -size "${size}x${size}" xc:none -fill white -stroke white "$@" "$work/$name.png"
    im "$work/$name.png" \( +clone -background black -shadow 55x3+0+0 \) +swap \
        -background none -layers merge +repage -gravity center -extent "${size}x${size}" \
        "${PNG_OUT[@]}" -define png:color-type=6 "$sprites/$name.png"
    say "$sprites/$name.png"
}

speaker=(-strokewidth 1 -draw "polygon 20,50 40,50 64,28 64,100 40,78 20,78")

icon sound_on 128 "${speaker[@]}" \
    -fill none -strokewidth 8 \
    -draw "$RC arc 54,46 90,82 -50,50" -draw "$RC arc 44,30 108,94 -50,50"

icon sound_off 128 "${speaker[@]}" \
    -fill none -strokewidth 9 \
    -draw "$RC line 78,48 110,80" -draw "$RC line 110,48 78,80"

icon joystick_background 256 -fill none -strokewidth 10 -draw "circle 128,128 128,12" \
    -fill 'rgba(255,255,255,0.14)' -stroke none -draw "circle 128,128 128,17" \
    -fill 'rgba(255,255,255,0.7)' \
    -draw "polygon 128,30 142,48 114,48" -draw "polygon 128,226 142,208 114,208" \
    -draw "polygon 30,128 48,114 48,142" -draw "polygon 226,128 208,114 208,142"

icon joystick_knob 128 -stroke none -fill 'rgba(255,255,255,0.9)' -draw "circle 64,64 64,10" \
    -fill none -stroke 'rgba(160,160,160,0.8)' -strokewidth 4 -draw "circle 64,64 64,36"

# run zone: two chevrons pointing ahead inside a rounded frame
icon run_zone 128 -fill none -strokewidth 7 -draw "roundrectangle 10,10 118,118 22,22" \
    -strokewidth 11 \
    -draw "$RC polyline 38,62 64,38 90,62" -draw "$RC polyline 38,92 64,68 90,92"

# use: an open hand, palm and round-ended fingers
icon use_button 128 -stroke none -draw "roundrectangle 42,58 94,112 18,18" \
    -fill none -stroke white -strokewidth 14 \
    -draw "$RC line 50,66 48,28" -draw "$RC line 63,64 63,20" -draw "$RC line 76,64 78,24" \
    -draw "$RC line 88,70 93,40" -draw "$RC line 46,94 24,70"

# flashlight: body, head and three beam strokes
icon flashlight_button 128 -stroke none \
    -draw "roundrectangle 12,54 66,76 6,6" -draw "polygon 64,50 84,40 84,90 64,80" \
    -fill black -draw "rectangle 34,60 44,64" \
    -fill none -stroke white -strokewidth 6 \
    -draw "$RC line 96,50 116,40" -draw "$RC line 98,65 120,65" -draw "$RC line 96,80 116,90"

icon pause_button 128 -fill none -strokewidth 7 -draw "circle 64,64 64,10" \
    -stroke none -fill white -draw "roundrectangle 44,38 58,90 4,4" -draw "roundrectangle 70,38 84,90 4,4"

# timer: a stopwatch, crown on top, hands at twelve and two
icon timer_clock 128 -fill none -strokewidth 8 -draw "circle 64,72 64,32" \
    -stroke none -fill white -draw "roundrectangle 54,10 74,22 3,3" -draw "rectangle 60,20 68,32" \
    -fill none -stroke white -strokewidth 7 \
    -draw "$RC line 64,72 64,46" -draw "$RC line 64,72 82,60" \
    -draw "$RC line 96,36 104,28"

icon error_cross 128 -fill none -strokewidth 7 -draw "circle 64,64 64,10" \
    -strokewidth 12 -draw "$RC line 44,44 84,84" -draw "$RC line 84,44 44,84"

# crosshair: the dot fills most of the sprite so it stays round when drawn small
icon crosshair_dot 128 -stroke 'rgba(0,0,0,0.6)' -strokewidth 10 -fill white -draw "circle 64,64 64,20"
