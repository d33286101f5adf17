#!/usr/bin/env bash
# Makes the fuzz targets' seed corpora from the game's real files:
#   fuzz/corpus/make-corpus.sh [path/to/grell]
# With a grell executable, the prefs seeds are the entries a real autoplay round saved;
# without one, the prefs seeds already here are kept.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
assets="$root/Assets"
grell="${1:-}"

reset() { rm -rf "${here:?}/$1"; mkdir -p "$here/$1"; }

reset scene_file
cp "$assets"/Scenes/*.json "$here/scene_file/"

reset settings_asset
find "$assets/Resources" -name '*.json' ! -path '*/Localization/Terms.json' -exec cp {} "$here/settings_asset/" \;

reset localization_table
cp "$assets/Resources/Localization/Terms.json" "$here/localization_table/Terms.json"
cp "$assets/Resources/VantorSDK/Localization.json" "$here/localization_table/SdkLocalization.json"

# Small subsets of the system's DejaVu faces (fontTools from python3-fonttools): a whole face
# is larger than the fuzzer's input limit.
reset font
for face in Sans Serif; do
  python3 -m fontTools.subset "/usr/share/fonts/truetype/dejavu/DejaVu$face.ttf" --layout-features='' --no-hinting \
    --text="Find the voice. Найди голос. ÄÖÜéè 0123456789" --output-file="$here/font/DejaVu$face-subset.ttf"
done

reset web_page_messages
for message in "OnWebDocumentPause True" "OnWebDocumentPause False" "OnInterstitialEvent Begin" \
               "OnInterstitialEvent Close" "OnInterstitialEvent Error" "OnRewardedEvent Begin" "OnRewardedEvent Close" \
               "OnRewardedEvent Success" "OnRewardedEvent Error" "OnResolveSaves Success" "OnResolveSaves Error" \
               "OnWriteSaves Success" "OnWriteSaves Error"; do
  printf '%s\n%s' "${message% *}" "${message#* }" >"$here/web_page_messages/${message// /_}"
done

if [ -n "$grell" ]; then
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  "$grell" --headless --autoplay --seed 1 --data-dir "$data" >/dev/null 2>&1
  reset prefs_entry
  python3 - "$data/prefs.sqlite" "$here/prefs_entry" <<'PY'
import sqlite3, sys, pathlib
out = pathlib.Path(sys.argv[2])
for n, (key, value) in enumerate(sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM prefs ORDER BY key")):
    if value.startswith("{"):
        (out / f"entry_{n}_{''.join(c if c.isalnum() else '_' for c in key)}").write_text(value)
PY
fi

# The real entries hold little (the game saves settings only when the player changes them), so
# one entry with every kind the container writes joins them: bool, int, float, Base64 text, NaN.
mkdir -p "$here/prefs_entry"
printf '%s' '{"language":"RW5nbGlzaA==","music":true,"progress":{"a":1},"round":3,"sound":false,"tiny":1e-45,"volume":0.75,"wide":"NaN"}' \
  >"$here/prefs_entry/all_kinds"
printf '%s' '{"language":"RW5nbGlzaA==","round":3,"sound":false,"volume":0.75,"wide":"NaN"}' >"$here/prefs_entry/settings"

# Base64 seeds: the text values of the prefs seeds, which the container keeps as Base64.
reset base64
python3 - "$here/prefs_entry" "$here/base64" <<'PY'
import json, sys, pathlib
out = pathlib.Path(sys.argv[2])
seen = set()
for entry in sorted(pathlib.Path(sys.argv[1]).iterdir()):
    for value in json.loads(entry.read_text()).values():
        if isinstance(value, str) and value not in seen:
            seen.add(value)
            (out / f"value_{len(seen)}").write_text(value)
(out / "padded").write_text("TWFu\nTWE=\r\n")
PY

# A small bundle in the bundle format: a settings asset, a text, some bytes and a sound.
reset asset_bundle
python3 - "$assets" "$here/asset_bundle/small.bundle" <<'PY'
import struct, sys, pathlib
assets = pathlib.Path(sys.argv[1])
entries = [
    ("VantorSDK/RuntimeSettings", "data", (assets / "Resources/VantorSDK/RuntimeSettings.json").read_bytes()),
    ("notes/readme", "text", "Grell asset bundle".encode()),
    ("raw/bytes", "bytes", bytes(range(16))),
    ("Sounds/step", "audio", (assets / "Resources/Sounds/Footsteps/tile_4.ogg").read_bytes()),
]
out = bytearray(b"GRELLBND") + struct.pack("<II", 1, len(entries))
for path, kind, data in entries:
    for text in (path.encode(), kind.encode()):
        out += struct.pack("<H", len(text)) + text
    out += struct.pack("<Q", len(data))
for _, _, data in entries:
    out += data
pathlib.Path(sys.argv[2]).write_bytes(out)
PY
echo "corpora written under $here"
