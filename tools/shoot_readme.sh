#!/bin/bash
# Renders the README's offscreen pictures again, from the build given (default build/default):
#   docs/Menu.png, docs/Prologue.png, docs/Gane.png       the three scenes at 1280x720
#   docs/screens/<Scene>-<W>x<H>.png                        phone and tablet shapes (GLES, touch)
#   docs/atmosphere/after_<view>.png                         the fixed views (tools/shoot_views.py)
# Every run has fresh saves and settings, so the pictures never follow this machine's own
# settings. The settings and caption pictures need clicks in a real window: see the README.
# Run from the repository's top: tools/shoot_readme.sh [BUILD_DIR]
set -eu
build=${1:-build/default}
grell="$build/App/grell"
[ -x "$grell" ] || { echo "no $grell: build first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

shot() {
    local out=$1
    shift
    rm -rf "$tmp/run" "$out"
    # With --autoplay, --frames stops the round early and grell says so with status 1: what
    # counts here is the picture.
    SDL_VIDEODRIVER=offscreen "$grell" --data-dir "$tmp/run" --config-dir "$tmp/run/config" "$@" --screenshot "$out" \
        >"$tmp/log" 2>&1 || true
    grep -q "Screenshot written" "$tmp/log" || { tail -n 3 "$tmp/log" >&2; exit 1; }
    echo "$out"
}

shot docs/Menu.png --scene Menu --frames 150
shot docs/Prologue.png --stepped-clock --scene Prologue --frames 200
shot docs/Gane.png --stepped-clock --scene Gane --frames 150

for shape in 2340x1080:420 2048x1536:264 1280x800:213; do
    size=${shape%%:*}
    dpi=${shape##*:}
    common=(--gles --mobile --stepped-clock --seed 2 --window "$size" --dpi "$dpi" --safe-area 100,0,0,0)
    shot "docs/screens/Menu-$size.png" "${common[@]}" --scene Menu --frames 30
    shot "docs/screens/Prologue-$size.png" "${common[@]}" --scene Prologue --frames 200
    shot "docs/screens/Gane-$size.png" "${common[@]}" --autoplay --scene Gane --frames 300
done

python3 tools/shoot_views.py "$build" docs/atmosphere after_ >/dev/null 2>&1
ls docs/atmosphere/after_*.png
