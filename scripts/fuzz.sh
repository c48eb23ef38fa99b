#!/usr/bin/env bash
# Builds the fuzzers with clang (AddressSanitizer, UndefinedBehaviorSanitizer) in the sanitizer
# leg's tree, build-sanitizers/ (scripts/sanitizer-tree.sh), and runs each for its share of a
# bounded time. Usage: fuzz.sh [seconds]   (shared among all targets)
# Fails on any crash, leak, timeout or sanitizer report; the input is kept in
# build-sanitizers/fuzz-runs/NAME/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"

# Each fuzzer: its name, the program that writes its seeds (or "-": the seeds in
# fuzz/seeds/NAME/ only) and the longest input it is given. Inputs stay small so that each
# target runs a thousand times a second or more.
fuzzers=(
    "settingsfile_fuzz settingsfile_fuzz_seeds 65536"
    "dump_json_fuzz - 20000"
    "edit_script_fuzz - 2048"
    "order_like_csv_fuzz - 4096"
    "satellites_xml_fuzz - 16384"
    "satellite_ini_fuzz - 16384"
)
share=$((seconds / ${#fuzzers[@]}))
((share > 0)) || share=1

source "$root/scripts/sanitizer-tree.sh"
targets=()
for fuzzer in "${fuzzers[@]}"; do
    read -r name seeder _ <<<"$fuzzer"
    targets+=("$name")
    [[ "$seeder" == - ]] || targets+=("$seeder")
done
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

# Freed memory is held back less long than by default (256 MB): each run allocates anew, and a
# large quarantine makes every allocation touch fresh pages, which halves the runs per second.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=10}"
for fuzzer in "${fuzzers[@]}"; do
    read -r name seeder max_len <<<"$fuzzer"
    work="$build/fuzz-runs/$name"
    mkdir -p "$work/seeds" "$work/corpus" "$work/artifacts"
    if [[ "$seeder" == - ]]; then
        cp "$root/fuzz/seeds/$name/"* "$work/seeds/"
    else
        "$build/fuzz/$seeder" "$work/seeds"
    fi
    log="$work/fuzz.log"
    if ! "$build/fuzz/$name" "$work/corpus" "$work/seeds" \
        -max_total_time="$share" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/artifacts/" -print_final_stats=1 2>"$log"; then
        tail -n 80 "$log"
        echo "fuzz: $name FAILED (input kept in $work/artifacts/)"
        exit 1
    fi
    runs="$(awk '/stat::number_of_executed_units/ {print $2}' "$log")"
    echo "fuzz: $name: ${runs:-?} executions in ${share} s, no crash, leak, timeout or sanitizer report"
done
