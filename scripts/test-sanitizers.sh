#!/usr/bin/env bash
# The sanitizer leg of the tests: the core, rirtool and their unit tests (not the window's)
# built with clang 14 under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitizers/, then run by ctest. Any report fails the test that made it: nothing
# recovers, and leaks are reported when each program ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-sanitizers"
started=$SECONDS

bash "$root/scripts/install-deps.sh"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
source "$root/scripts/compiler-cache.sh"
# Optimised lightly: the leg's time goes into compiling, and -O1 keeps the reports readable.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DZALVON_BUILD_APP=OFF -DZALVON_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
echo "test-sanitizers: done in $((SECONDS - started)) s"
