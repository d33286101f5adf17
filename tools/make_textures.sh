#!/usr/bin/env bash
# Draws the level's surface textures (128x128, tiling seamlessly) and wall decals (64x64 with
# alpha) from seeded noise and ImageMagick primitives. The level is drawn at a quarter of the
# screen's resolution, so small textures are all it can show; mipmaps are made at load.
#
#   tools/make_textures.sh [OUT_DIR]    (default Assets/Resources/Textures)
#
# Needs (Debian 12): imagemagick. Made with ImageMagick 6.9.11-60 Q16.
# Deterministic: every noise takes -seed and PNGs carry no time stamps.
#
# Seamless tiling: noise is blurred with -virtual-pixel tile, so the blur wraps round the
# edges, and every drawn pattern repeats on the tile's size.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
out="${1:-$root/Assets/Resources/Textures}"
IM="${IM:-}"
if [ -z "$IM" ]; then
    if [ -x /usr/bin/convert ]; then IM=/usr/bin/convert; else IM="$(command -v convert || true)"; fi
fi
[ -n "$IM" ] || { echo "make_textures: ImageMagick is missing (apt-get install imagemagick)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
S=128
PNG_OUT=(-strip -define png:exclude-chunks=date,time -depth 8)
im() { "$IM" "$@"; }
say() { echo "  $(realpath --relative-to="$root" "$1" 2>/dev/null || echo "$1")"; }

# noise OUT SEED BLUR [SIZE]: grey tiling noise stretched to the full range.
noise() {
    im -size "${4:-$S}x${4:-$S}" xc:grey50 -seed "$2" +noise Random -channel G -separate +channel \
        -virtual-pixel tile -blur "0x$3" -auto-level "$1"
}
# streaks OUT SEED LENGTH: noise smeared along x (wood grain, brushed metal).
streaks() {
    im -size ${S}x${S} xc:grey50 -seed "$2" +noise Random -channel G -separate +channel \
        -virtual-pixel tile -morphology Convolve "Blur:0x$3" -blur 0x0.6 -auto-level "$1"
}
# finish IN OUT: opaque RGB, no metadata.
finish() { im "$1" -alpha off "${PNG_OUT[@]}" -define png:color-type=2 "$2"; say "$2"; }

echo "surfaces"

# wallpaper: faded vertical stripes with a small diamond between them, grime and damp stains.
# 256x256 (2.9 m of wall at the level's tiling): the pattern repeats every 64 texels as printed
# paper does, but the stains, the fading and the hung strips' seams only every 256, so a long
# wall shows no repeat of its dirt.
W=256
noise "$work/grime.png" 11 1.2
noise "$work/stain.png" 12 10
noise "$work/wp_grime.png" 13 1.2 $W
noise "$work/wp_stain.png" 14 16 $W
noise "$work/wp_fade.png" 15 40 $W
im -size 64x${W} xc:'#7a6850' \
    -fill '#6a5a44' -draw "rectangle 0,0 15,255" \
    -fill '#84735a' -draw "rectangle 30,0 33,255" \
    -fill '#5e4f3c' \
    -draw "polygon 48,8 54,20 48,32 42,20" -draw "polygon 48,72 54,84 48,96 42,84" \
    -draw "polygon 48,136 54,148 48,160 42,148" -draw "polygon 48,200 54,212 48,224 42,212" \
    -write mpr:strip +delete \
    \( mpr:strip \) \( mpr:strip -roll +0+32 \) \( mpr:strip \) \( mpr:strip -roll +0+32 \) +append \
    "$work/wp.png"
# seams where the strips of paper meet, two of them lifting a little (a dark line and a pale lip)
im "$work/wp.png" -fill '#4a3e2e' -draw "rectangle 63,0 63,255" -draw "rectangle 191,0 191,255" \
    -fill '#8a7a60' -draw "rectangle 192,60 192,140" -draw "rectangle 64,170 64,230" "$work/wp1.png"
im "$work/wp1.png" \( "$work/wp_grime.png" +level 72%,100% \) -compose multiply -composite \
    \( "$work/wp_fade.png" +level 84%,100% \) -compose multiply -composite \
    \( "$work/wp_stain.png" -threshold 70% -blur 0x6 -negate +level 80%,100% \) -compose multiply -composite \
    "$work/wp2.png"
finish "$work/wp2.png" "$out/wallpaper.png"

# plaster (ceiling, closet): uneven off-white with a hairline crack
noise "$work/pl1.png" 21 0.8
noise "$work/pl2.png" 22 6
im "$work/pl2.png" +level 78%,100% \( "$work/pl1.png" +level 82%,100% \) -compose multiply -composite \
    -fill '#8a8478' -tint 100 \
    -stroke '#3a3630' -strokewidth 1 -fill none -draw "polyline 0,70 20,66 38,74 60,71 80,80 101,76 128,70" \
    "$work/pl.png"
finish "$work/pl.png" "$out/plaster.png"

# wood floor: four planks along x, each its own tone, grain and a seam
streaks "$work/grain.png" 31 14
im "$work/grain.png" +level 55%,100% \
    \( -size ${S}x${S} xc:'#6a4428' \
       -fill '#5a3820' -draw "rectangle 0,32 127,63" \
       -fill '#74502e' -draw "rectangle 0,64 127,95" \
       -fill '#4e311c' -draw "rectangle 0,96 127,127" \) -compose multiply -composite \
    -stroke '#1c1008' -strokewidth 1 \
    -draw "line 0,0 127,0" -draw "line 0,32 127,32" -draw "line 0,64 127,64" -draw "line 0,96 127,96" \
    -draw "line 40,0 40,31" -draw "line 100,32 100,63" -draw "line 20,64 20,95" -draw "line 76,96 76,127" \
    "$work/fl.png"
im "$work/fl.png" \( "$work/grime.png" +level 70%,100% \) -compose multiply -composite "$work/fl2.png"
finish "$work/fl2.png" "$out/wood_floor.png"

# carpet: a worn dark-red runner with a diamond lattice
noise "$work/cp.png" 41 0.5
im -size ${S}x${S} xc:'#5a1816' \
    -stroke '#3a0e0c' -strokewidth 3 -fill none \
    -draw "line 0,0 128,128" -draw "line 128,0 0,128" -draw "line 64,0 128,64" -draw "line 0,64 64,128" \
    -draw "line 64,0 0,64" -draw "line 128,64 64,128" \
    \( "$work/cp.png" +level 60%,100% \) -compose multiply -composite \
    \( "$work/stain.png" -level 20%,90% +level 65%,100% \) -compose multiply -composite \
    "$work/cp2.png"
finish "$work/cp2.png" "$out/carpet.png"

# tiles: 4x4 cracked off-white squares, grout darkened by grime
noise "$work/tl.png" 51 2
im -size ${S}x${S} xc:'#b4b2aa' \
    -fill '#a8a69e' -draw "rectangle 32,0 63,31" -draw "rectangle 96,32 127,63" -draw "rectangle 0,64 31,95" \
    -draw "rectangle 64,96 95,127" -fill '#bcbab2' -draw "rectangle 64,32 95,63" -draw "rectangle 32,96 63,127" \
    -fill '#3a3a34' \
    -draw "rectangle 0,0 127,1" -draw "rectangle 0,32 127,33" -draw "rectangle 0,64 127,65" -draw "rectangle 0,96 127,97" \
    -draw "rectangle 0,0 1,127" -draw "rectangle 32,0 33,127" -draw "rectangle 64,0 65,127" -draw "rectangle 96,0 97,127" \
    -stroke '#4a4842' -strokewidth 1 -draw "line 70,40 82,50" -draw "line 82,50 86,62" \
    \( "$work/tl.png" +level 62%,100% \) -compose multiply -composite \
    \( "$work/stain.png" -threshold 70% -blur 0x4 -negate +level 60%,100% \) -compose multiply -composite \
    "$work/tl2.png"
finish "$work/tl2.png" "$out/tiles.png"

# door: vertical grain with four sunk panels (one texture spans the leaf)
im "$work/grain.png" -rotate 90 +level 50%,100% \
    \( -size ${S}x${S} xc:'#5c3a22' \
       -fill '#4a2e1a' -draw "rectangle 16,10 58,58" -draw "rectangle 70,10 112,58" \
       -draw "rectangle 16,70 58,118" -draw "rectangle 70,70 112,118" \
       -stroke '#2a180c' -strokewidth 2 -fill none \
       -draw "rectangle 16,10 58,58" -draw "rectangle 70,10 112,58" \
       -draw "rectangle 16,70 58,118" -draw "rectangle 70,70 112,118" \) -compose multiply -composite \
    \( "$work/grime.png" +level 65%,100% \) -compose multiply -composite \
    "$work/door.png"
finish "$work/door.png" "$out/door.png"

# furniture wood: a finer, warmer grain
streaks "$work/grain2.png" 61 8
im "$work/grain2.png" +level 45%,100% \( -size ${S}x${S} xc:'#6e4a2c' \) -compose multiply -composite \
    \( "$work/grime.png" +level 80%,100% \) -compose multiply -composite "$work/wood.png"
finish "$work/wood.png" "$out/wood.png"

# metal: brushed grey with rust blooms
streaks "$work/brush.png" 71 20
noise "$work/rust.png" 72 5
im "$work/brush.png" +level 60%,90% -fill '#8a8c90' -tint 100 "$work/metal_base.png"
im -size ${S}x${S} xc:'#5a3018' "$work/rust_col.png"
im "$work/rust.png" -threshold 68% -blur 0x2 "$work/rust_mask.png"
im "$work/metal_base.png" "$work/rust_col.png" "$work/rust_mask.png" -compose over -composite "$work/metal.png"
finish "$work/metal.png" "$out/metal.png"

# fabric: a woven check in dusty red, worn in patches
noise "$work/fb.png" 81 0.4
im -size 8x8 xc:'#6a2a26' -fill '#4e1c1a' -draw "rectangle 0,0 3,3" -draw "rectangle 4,4 7,7" \
    -write mpr:weave +delete -size ${S}x${S} tile:mpr:weave \
    \( "$work/fb.png" +level 70%,100% \) -compose multiply -composite \
    \( "$work/stain.png" -level 10%,100% +level 70%,100% \) -compose multiply -composite "$work/fab.png"
finish "$work/fab.png" "$out/fabric.png"

# porcelain: ivory with fine crazing
noise "$work/pc.png" 91 1.5
im "$work/pc.png" -edge 1 -negate +level 80%,100% \
    \( -size ${S}x${S} xc:'#d8d0bc' \) -compose multiply -composite "$work/porc.png"
finish "$work/porc.png" "$out/porcelain.png"

echo "ground"
# The yard's terrain layers, 256x256 and repeated every few metres (the terrain's layerTiling):
# grass with bare dirt and puddles of mud, and a gravel path of pebbles in mud.
G=256
noise "$work/gr_fine.png" 111 0.6 $G
noise "$work/gr_mid.png" 112 3 $G
noise "$work/gr_dirt.png" 113 14 $G
noise "$work/gr_mud.png" 114 22 $G
# blades: fine noise smeared a little along one slant, so the grass has a grain, not a fuzz
im "$work/gr_fine.png" -virtual-pixel tile -motion-blur 0x3+70 -auto-level "$work/gr_blades.png"
im "$work/gr_blades.png" +level 35%,100% \( -size ${G}x${G} xc:'#4a5a2c' \) -compose multiply -composite \
    \( "$work/gr_mid.png" +level 70%,100% \) -compose multiply -composite "$work/grass.png"
im "$work/gr_fine.png" +level 55%,100% \( -size ${G}x${G} xc:'#5a4630' \) -compose multiply -composite "$work/dirt.png"
im "$work/gr_mid.png" +level 75%,100% \( -size ${G}x${G} xc:'#2a2218' \) -compose multiply -composite "$work/mud.png"
im "$work/gr_dirt.png" -level 55%,75% "$work/dirt_mask.png"
im "$work/gr_mud.png" -level 68%,80% "$work/mud_mask.png"
im "$work/grass.png" "$work/dirt.png" "$work/dirt_mask.png" -compose over -composite \
    "$work/mud.png" "$work/mud_mask.png" -compose over -composite "$work/ground.png"
finish "$work/ground.png" "$out/ground_grass.png"
# gravel: pale pebbles (thresholded fine noise, each one shaded) packed in dark mud
noise "$work/gv_peb.png" 121 1.3 $G
noise "$work/gv_tone.png" 122 0.7 $G
im "$work/gv_peb.png" -level 52%,62% "$work/gv_mask.png"
im "$work/gv_tone.png" +level 55%,100% \( -size ${G}x${G} xc:'#8a8478' \) -compose multiply -composite "$work/gv_stone.png"
im "$work/gr_mid.png" +level 70%,100% \( -size ${G}x${G} xc:'#3a3024' \) -compose multiply -composite "$work/gv_mud.png"
im "$work/gv_mud.png" "$work/gv_stone.png" "$work/gv_mask.png" -compose over -composite \
    \( "$work/gr_dirt.png" +level 75%,100% \) -compose multiply -composite "$work/gravel.png"
finish "$work/gravel.png" "$out/ground_gravel.png"

echo "decals"
D=64
# decal NAME draw...: dark marks on a clear ground, 8-bit RGBA; alpha is cut at half in the
# shader, so edges are drawn hard and irregular.
decal() {
    local name="$1"
    shift
    im -size ${D}x${D} xc:none "$@" "${PNG_OUT[@]}" -define png:color-type=6 "$out/$name.png"
    say "$out/$name.png"
}
# damp stain: a blot of thresholded noise inside a soft disc
noise "$work/blot.png" 101 3 $D
im -size ${D}x${D} radial-gradient:white-black "$work/disc.png"
im "$work/blot.png" "$work/disc.png" -compose multiply -composite -level 10%,45% "$work/blot_a.png"
im -size ${D}x${D} xc:'#2a2216' "$work/blot_a.png" -alpha off -compose copy_opacity -composite \
    "${PNG_OUT[@]}" -define png:color-type=6 "$out/decal_stain.png"
say "$out/decal_stain.png"
# scratches: four claw strokes
decal decal_scratches -stroke '#1a1410' -strokewidth 2 -fill none \
    -draw "line 12,6 30,58" -draw "line 22,4 38,56" -draw "line 32,6 46,54" -draw "line 42,10 52,50"
# hand print: palm and fingers in dried red
decal decal_handprint -fill '#4a0c0a' -stroke none -draw "roundrectangle 20,30 44,56 8,8" \
    -stroke '#4a0c0a' -strokewidth 6 -draw "line 23,32 20,12" -draw "line 30,30 29,8" \
    -draw "line 37,30 39,9" -draw "line 43,34 48,16" -draw "line 21,46 10,36"
