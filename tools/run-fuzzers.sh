#!/usr/bin/env bash
# Builds the libFuzzer targets (clang 14, every library instrumented) in build/fuzz and runs
# each for SECONDS on a copy of its seed corpus, so runs do not grow the repository.
#   tools/run-fuzzers.sh SECONDS [TARGET...]
# Exits non-zero when any target finds something, and says where the crash input was kept.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds="${1:?usage: tools/run-fuzzers.sh SECONDS [TARGET...]}"
shift
case "$seconds" in ''|*[!0-9]*) echo "run-fuzzers: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;; esac

build="$root/build/fuzz"
# clang 14 cannot emit -fsanitize=function's prologue data beside the coverage counters of some
# functions ("Cannot represent a difference across sections"), so that one check is left out.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRELL_BUILD_FUZZ=ON -DGRELL_BUILD_TESTS=OFF -DGRELL_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$root"/fuzz/corpus/*/; do targets+=("fuzz_$(basename "$dir")"); done
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

findings="$root/build/fuzz/findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  corpus="$work/$name"
  rm -rf "${findings:?}/$name"
  mkdir -p "$corpus" "$findings/$name"
  cp -r "$root/fuzz/corpus/$name/." "$corpus/" 2>/dev/null || true
  # Inputs that once crashed are part of every run: each must have stayed fixed.
  cp -r "$root/fuzz/regressions/$name/." "$corpus/" 2>/dev/null || true
  echo "== $target: ${seconds}s"
  log="$findings/$name/fuzz.log"
  # Mesa and the audio library are not ours; leaks are looked for by the unit tests under ASan.
  if ! ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$build/fuzz/$target" -max_total_time="$seconds" -max_len=131072 -timeout=25 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="$findings/$name/" "$corpus" >"$log" 2>&1; then
    failed=1
    echo "!! $target found a fault; log: $log" >&2
    grep -E "^(==[0-9]+==ERROR|SUMMARY|.*unexpected exception|.*runtime error)" "$log" | head -5 >&2 || true
    for artifact in "$findings/$name"/crash-* "$findings/$name"/timeout-* "$findings/$name"/oom-* "$findings/$name"/leak-*; do
      [ -e "$artifact" ] && echo "   input kept at $artifact" >&2
    done
  else
    grep -E "^stat::number_of_executed_units|^Done [0-9]+ runs" "$log" | tail -1 || true
  fi
done
exit "$failed"
