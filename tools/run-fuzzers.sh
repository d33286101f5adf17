#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer build (the asan preset, build/asan: clang 14,
# every library instrumented) and runs each for SECONDS on a copy of its seed corpus, so runs do
# not grow the repository.
#   tools/run-fuzzers.sh SECONDS [TARGET...]
# Exits non-zero when any target finds something, and says where the crash input was kept
# (build/fuzz/findings). As many targets run at once as there are cores (FUZZ_JOBS to choose):
# each is one process on one core for its SECONDS, as when they ran one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds="${1:?usage: tools/run-fuzzers.sh SECONDS [TARGET...]}"
shift
case "$seconds" in ''|*[!0-9]*) echo "run-fuzzers: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;; esac

build="$root/build/asan"
cmake --preset asan >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$root"/fuzz/corpus/*/; do targets+=("fuzz_$(basename "$dir")"); done
fi
cmake --build --preset asan -j "$(nproc)" --target "${targets[@]}"

findings="$root/build/fuzz/findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one target; what it reports goes to $work/<name>.report, its verdict to $work/<name>.failed.
run_target() {
  local target=$1 name=${1#fuzz_}
  local corpus="$work/$name" report="$work/$name.report" log="$findings/$name/fuzz.log"
  rm -rf "${findings:?}/$name"
  mkdir -p "$corpus" "$findings/$name"
  cp -r "$root/fuzz/corpus/$name/." "$corpus/" 2>/dev/null || true
  # Inputs that once crashed are part of every run: each must have stayed fixed.
  cp -r "$root/fuzz/regressions/$name/." "$corpus/" 2>/dev/null || true
  echo "== $target: ${seconds}s" >"$report"
  # Mesa and the audio library are not ours; leaks are looked for by the unit tests under ASan.
  if ! ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$build/fuzz/$target" -max_total_time="$seconds" -max_len=131072 -timeout=25 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="$findings/$name/" "$corpus" >"$log" 2>&1; then
    touch "$work/$name.failed"
    {
      echo "!! $target found a fault; log: $log"
      grep -E "^(==[0-9]+==ERROR|SUMMARY|.*unexpected exception|.*runtime error)" "$log" | head -5 || true
      for artifact in "$findings/$name"/crash-* "$findings/$name"/timeout-* "$findings/$name"/oom-* "$findings/$name"/leak-*; do
        [ -e "$artifact" ] && echo "   input kept at $artifact"
      done
    } >>"$report"
  else
    grep -E "^stat::number_of_executed_units|^Done [0-9]+ runs" "$log" | tail -1 >>"$report" || true
  fi
}

jobs=${FUZZ_JOBS:-$(nproc)}
echo "== built in $SECONDS s; running ${#targets[@]} target(s), $jobs at a time"
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait

failed=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  if [ -e "$work/$name.failed" ]; then
    failed=1
    cat "$work/$name.report" >&2
  else
    cat "$work/$name.report"
  fi
done
exit "$failed"
