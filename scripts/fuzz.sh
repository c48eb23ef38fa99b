#!/usr/bin/env bash
# Builds the file-reader fuzzer with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for a bounded time. Usage: fuzz.sh [seconds]
set -euo pipefail
echo "fuzz: no fuzz target yet"
