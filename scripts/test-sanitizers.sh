#!/usr/bin/env bash
# The sanitizer leg of the tests: the core, rirtool and their unit tests (not the window's)
# built with clang 14 under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitizers/ (scripts/sanitizer-tree.sh; the fuzzers are built there too), then run by
# ctest. Any report fails the test that made it: nothing recovers, and leaks are reported when
# each program ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
started=$SECONDS

bash "$root/scripts/install-deps.sh"
source "$root/scripts/sanitizer-tree.sh"
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
echo "test-sanitizers: done in $((SECONDS - started)) s"
