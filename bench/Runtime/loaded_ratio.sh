#!/usr/bin/env bash
# The one-subscriber publish ratio on a loaded pair of cores: a busy loop spins on core 11
# while core 12 runs the aggregator benchmark; each given binary runs in turn, RUNS times, and
# prints the medians of its run and their ratio (aggregator / plain virtual loop).
#   flock /tmp/grell-bench.lock bench/Runtime/loaded_ratio.sh RUNS <bench binary>...
set -euo pipefail
runs=$1
shift
taskset -c 11 sh -c 'while :; do :; done' &
load=$!
trap 'kill $load' EXIT
out=$(mktemp)
for _ in $(seq 1 "$runs"); do
  for bin in "$@"; do
    taskset -c 12 "$bin" --benchmark_filter='(Aggregator|VirtualLoop)<.*>/1$' --benchmark_repetitions=10 \
      --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
      --benchmark_format=csv 2>/dev/null >"$out"
    python3 - "$bin" "$out" <<'PY'
import csv, sys
lines = [l for l in open(sys.argv[2]) if l.startswith('"') or l.startswith('name')]
median = {r['name'][:-len('_median')]: float(r['real_time']) for r in csv.DictReader(lines) if r['name'].endswith('_median')}
def ratio(kind):
    a, v = median[f'BM_Aggregator<{kind}>/1'], median[f'BM_VirtualLoop<{kind}>/1']
    return f'{a:.2f}/{v:.2f} ns = {a / v:.2f}x'
print(f"{sys.argv[1]}  inlined {ratio('Subscriber')}  real-call {ratio('OpaqueSubscriber')}")
PY
  done
done
rm -f "$out"
