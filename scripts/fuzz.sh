#!/usr/bin/env bash
# Builds the file-reader fuzzer with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for a bounded time. Usage: fuzz.sh [seconds]
# Fails on any crash, leak, timeout or sanitizer report; the input is kept in build-fuzz/fuzz/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZALVON_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" --target settingsfile_fuzz settingsfile_fuzz_seeds -j "$(nproc)"

work="$build/fuzz"
mkdir -p "$work/seeds" "$work/corpus" "$work/artifacts"
"$work/settingsfile_fuzz_seeds" "$work/seeds"

# Freed memory is held back less long than by default (256 MB): each run allocates anew, and a
# large quarantine makes every allocation touch fresh pages, which halves the runs per second.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=10}"
log="$work/fuzz.log"
if ! "$work/settingsfile_fuzz" "$work/corpus" "$work/seeds" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 2>"$log"; then
    tail -n 80 "$log"
    echo "fuzz: FAILED (input kept in $work/artifacts/)"
    exit 1
fi
runs="$(awk '/stat::number_of_executed_units/ {print $2}' "$log")"
echo "fuzz: ${runs:-?} executions in ${seconds} s, no crash, leak, timeout or sanitizer report"
