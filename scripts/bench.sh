#!/usr/bin/env bash
# Builds and runs every benchmark (Release build in build-bench/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZALVON_BUILD_APP=OFF -DZALVON_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build-bench" -j "$(nproc)"
for bench in "$root"/build-bench/bench/*/*_bench; do
    echo "== $(basename "$bench")"
    "$bench" "$@"
done
