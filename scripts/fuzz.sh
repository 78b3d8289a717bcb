#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", build-fuzz/) and runs each of
# them for SECONDS (default 60), all at once (the corpus each run adds stays
# in build-fuzz/fuzz-runs/, out of the source tree), then prints executions and
# coverage per fuzzer. Exits 1 if any fuzzer found a crash, hang, sanitizer
# report or allocation over the limit; its input is in build-fuzz/fuzz-findings/NAME/.
#
#   scripts/fuzz.sh            # one minute each
#   scripts/fuzz.sh 600        # ten minutes each
#   FUZZERS="scene script" scripts/fuzz.sh 120
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
fuzzers=${FUZZERS:-"level_file level_descriptor save_file stored_settings scene script catalog image_input level_picture"}

cmake --preset fuzz >/dev/null
cmake --build build-fuzz --target fuzzers -j"${FUZZ_BUILD_JOBS:-4}"

out=build-fuzz/fuzz-runs
mkdir -p "$out"

# The JSON readers get inputs up to 1 MB, the JSON dictionary, and generated
# seeds nested just over and far over the JSON depth limit (256), so deep
# nesting is reached in seconds rather than never.
json_fuzzers=" save_file stored_settings scene catalog "
brackets() { printf "%${2}s" '' | tr ' ' "$1"; }
deep() { brackets '[' "$1"; brackets ']' "$1"; }
write_deep_seeds() {
    local name=$1 dir=$2 depth
    mkdir -p "$dir"
    for depth in 300 100000; do
        case $name in
            save_file) printf '\001{"game_manager":%s,"currency_manager":{"amounts":{"hints":%s}}}' \
                "$(deep "$depth")" "$(deep 3)" >"$dir/deep_$depth" ;;
            stored_settings) printf '{"k":%s}' "$(deep "$depth")" >"$dir/deep_$depth" ;;
            scene) printf '{"objects":[{"name":"A","components":[{"type":"LifecycleProbe","label":%s}]}]}' \
                "$(deep "$depth")" >"$dir/deep_$depth" ;;
            catalog) printf '{"categories":[{"levels":%s}]}' "$(deep "$depth")" >"$dir/deep_$depth" ;;
        esac
    done
}

pids=()
for name in $fuzzers; do
    mkdir -p "$out/corpus/$name" "$out/findings/$name"
    extra=(-max_len=16384)
    seeds=()
    if [[ $json_fuzzers == *" $name "* ]]; then
        write_deep_seeds "$name" "$out/seeds/$name"
        extra=(-max_len=1048576 -dict=fuzz/json.dict)
        seeds=("$out/seeds/$name")
    fi
    # The first corpus folder collects what the run finds; the seeds stay as they are.
    build-fuzz/bin/fuzz_"$name" "$out/corpus/$name" "fuzz/corpus/$name" "${seeds[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 "${extra[@]}" \
        -artifact_prefix="$out/findings/$name/" -print_final_stats=1 >"$out/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
i=0
for name in $fuzzers; do
    if ! wait "${pids[$i]}"; then failed=1; status="FOUND A FAULT (see $out/$name.log)"; else status=ok; fi
    i=$((i + 1))
    last=$(grep -E '^#[0-9]+' "$out/$name.log" | tail -n1 || true)
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log" | tail -n1)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    printf '%-18s %-8s execs=%-10s cov=%-6s ft=%-6s\n' "$name" "$status" "${execs:-?}" "${cov:-?}" "${ft:-?}"
done
exit $failed
