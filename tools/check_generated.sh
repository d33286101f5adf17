#!/usr/bin/env bash
# Re-runs the level's generators from scratch in a scratch folder and compares every file they
# write with the committed one: textures (make_textures.sh), and the level scene, its materials,
# meshes and terrain (make_scene_gane.py). Exit status 0 only if all are byte-identical.
#
#   tools/check_generated.sh
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

"$here/make_textures.sh" "$work/Textures" >/dev/null || { echo "FAIL: make_textures.sh did not run"; exit 1; }
# The scene generator writes next to itself (../Assets): run a copy in the scratch folder.
mkdir -p "$work/level/tools"
cp "$here/make_scene_gane.py" "$work/level/tools/"
python3 "$work/level/tools/make_scene_gane.py" || { echo "FAIL: make_scene_gane.py did not run"; exit 1; }

compare() {  # FRESH_DIR COMMITTED_DIR: both ways, so a stale or a missing file fails too
    local fresh="$1" committed="$2" f rel
    while IFS= read -r -d '' f; do
        rel="${f#"$fresh/"}"
        if [ ! -f "$committed/$rel" ]; then echo "FAIL: $rel is made but not committed"; failed=1
        elif ! cmp -s "$f" "$committed/$rel"; then echo "FAIL: $rel differs from a fresh run"; failed=1; fi
    done < <(find "$fresh" -type f -print0)
    while IFS= read -r -d '' f; do
        rel="${f#"$committed/"}"
        [ -f "$fresh/$rel" ] || { echo "FAIL: $rel is committed but no generator makes it"; failed=1; }
    done < <(find "$committed" -type f -print0)
}
compare "$work/Textures" "$root/Assets/Resources/Textures"
compare "$work/level/Assets/Resources/Materials" "$root/Assets/Resources/Materials"
compare "$work/level/Assets/Resources/Meshes" "$root/Assets/Resources/Meshes"
cmp -s "$work/level/Assets/Scenes/Gane.json" "$root/Assets/Scenes/Gane.json" || { echo "FAIL: Scenes/Gane.json differs from a fresh run"; failed=1; }
cmp -s "$work/level/Assets/Resources/Terrain/Yard.json" "$root/Assets/Resources/Terrain/Yard.json" || { echo "FAIL: Terrain/Yard.json differs from a fresh run"; failed=1; }
[ "$failed" -eq 0 ] && echo "generated assets: identical to a fresh run"
exit "$failed"
