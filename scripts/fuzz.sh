#!/usr/bin/env bash
# Builds the fuzzers with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for its share of a bounded time. Usage: fuzz.sh [seconds]   (the total, shared by the targets)
# Fails on any crash, leak, timeout or sanitizer report; the input is kept in
# build-fuzz/fuzz-runs/TARGET/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"

# Each target starts from fuzz/seeds/TARGET/ and from what its seed program TARGET_seeds writes.
targets=(
  settingsfile_fuzz
  satellites_xml_fuzz
  satellite_ini_fuzz
)
seed_programs=(settingsfile_fuzz_seeds)
share=$((seconds / ${#targets[@]}))
((share > 0)) || share=1

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZALVON_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" --target "${targets[@]}" "${seed_programs[@]}" -j "$(nproc)"

# Freed memory is held back less long than by default (256 MB): each run allocates anew, and a
# large quarantine makes every allocation touch fresh pages, which halves the runs per second.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=10}"
for target in "${targets[@]}"; do
    work="$build/fuzz-runs/$target"
    mkdir -p "$work/seeds" "$work/corpus" "$work/artifacts"
    if [[ -d "$root/fuzz/seeds/$target" ]]; then cp "$root/fuzz/seeds/$target"/* "$work/seeds/"; fi
    if [[ -x "$build/fuzz/${target}_seeds" ]]; then "$build/fuzz/${target}_seeds" "$work/seeds"; fi
    log="$work/fuzz.log"
    if ! "$build/fuzz/$target" "$work/corpus" "$work/seeds" \
        -max_total_time="$share" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/artifacts/" -print_final_stats=1 2>"$log"; then
        tail -n 80 "$log"
        echo "fuzz: $target FAILED (input kept in $work/artifacts/)"
        exit 1
    fi
    runs="$(awk '/stat::number_of_executed_units/ {print $2}' "$log")"
    echo "fuzz: $target: ${runs:-?} executions in ${share} s, no crash, leak, timeout or sanitizer report"
done
