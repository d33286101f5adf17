#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy over every source of a build's compile commands
# (our headers are checked through HeaderFilterRegex). Prints each finding once and exits
# non-zero when there is any, or when clang-tidy cannot read a file.
#
#   tools/run-clang-tidy.sh [BUILD_DIR] [FILE_REGEX]
#
# BUILD_DIR defaults to build/default (configure it first: cmake --preset default); FILE_REGEX
# keeps only the sources whose path matches (all of them by default). GRELL_TIDY_JOBS sets
# how many run at once (default: the number of cores); GRELL_TIDY_LOG names a file that
# keeps clang-tidy's whole output (with the code around each finding).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/default}
filter=${2:-.}
jobs=${GRELL_TIDY_JOBS:-$(nproc)}

tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [[ -z "$tidy" ]]; then
    echo "run-clang-tidy: clang-tidy not found (Debian: apt-get install clang-tidy)" >&2
    exit 2
fi
if [[ ! -f "$build/compile_commands.json" ]]; then
    echo "run-clang-tidy: no $build/compile_commands.json (configure the build first)" >&2
    exit 2
fi

# Each source once (some are compiled into more than one target); generated sources under the
# build folder are not ours to tidy.
mapfile -t sources < <(python3 - "$build/compile_commands.json" "$root" "$filter" <<'EOF'
import json, re, sys
commands, root, pattern = sys.argv[1], sys.argv[2], re.compile(sys.argv[3])
seen = []
for entry in json.load(open(commands)):
    path = entry["file"]
    if path.startswith(root + "/") and "/build/" not in path[len(root):] and pattern.search(path) and path not in seen:
        seen.append(path)
print("\n".join(seen))
EOF
)
if [[ ${#sources[@]} -eq 0 ]]; then
    echo "run-clang-tidy: no source matches '$filter'" >&2
    exit 2
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${sources[@]}" |
    xargs -0 -P "$jobs" -n 1 "$tidy" -p "$build" --quiet >"$log" 2>&1 || status=$?
if [[ -n "${GRELL_TIDY_LOG:-}" ]]; then cp "$log" "$GRELL_TIDY_LOG"; fi

# A header's finding is reported by every source that includes it: keep the first of each.
findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u || true)
if [[ -n "$findings" ]]; then
    echo "$findings"
    echo "run-clang-tidy: $(wc -l <<<"$findings") finding(s) in ${#sources[@]} sources" >&2
    exit 1
fi
if [[ $status -ne 0 ]]; then
    cat "$log" >&2
    echo "run-clang-tidy: clang-tidy failed (status $status)" >&2
    exit 1
fi
echo "run-clang-tidy: ${#sources[@]} sources, no findings"
