#!/usr/bin/env bash
# Builds the default preset's benchmarks and runs every one of them, each
# pinned to two cores (taskset, when there is one; SC_BENCH_CPUS=N,M picks
# them), printing each one's output under a heading and at the end which ones
# failed (exited non-zero) and which printed a figure over its target.
# Not part of the test command: the figures depend on the machine.
#
#   scripts/bench.sh              every benchmark
#   scripts/bench.sh app_frames   only bench_app_frames (names without "bench_")
set -uo pipefail
cd "$(dirname "$0")/.."

cmake --preset default > /dev/null || exit 1
cmake --build --preset default --target benchmarks -- -j"${SC_BENCH_JOBS:-$(nproc)}" || exit 1

cpus="${SC_BENCH_CPUS:-0,1}"
pin=()
if command -v taskset > /dev/null && taskset -c "$cpus" true 2> /dev/null; then
  pin=(taskset -c "$cpus")
else
  echo "taskset not available: the benchmarks run on every core"
  cpus="all"
fi

failed=()
over=()
ran=0
for bin in build/bin/bench_*; do
  name=$(basename "$bin")
  # bench_startup runs the bare window itself, side by side with the app.
  [[ "$name" == bench_bare_window || ! -x "$bin" ]] && continue
  if (( $# )); then
    wanted=0
    for w in "$@"; do [[ "$name" == "bench_$w" || "$name" == "$w" ]] && wanted=1; done
    (( wanted )) || continue
  fi
  echo
  echo "=== $name (cores $cpus) ==="
  out=$("${pin[@]}" "$bin" 2>&1)
  rc=$?
  printf '%s\n' "$out"
  ran=$((ran + 1))
  (( rc != 0 )) && failed+=("$name (exit $rc)")
  n=$(grep -cw "over" <<< "$out" || true)
  (( n > 0 )) && over+=("$name ($n line(s))")
done

echo
echo "=== summary: $ran benchmark(s) run ==="
if (( ${#over[@]} )); then echo "over a target: ${over[*]}"; else echo "over a target: none"; fi
if (( ${#failed[@]} )); then
  echo "failed: ${failed[*]}"
  exit 1
fi
echo "failed: none"
