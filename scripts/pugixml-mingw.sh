#!/usr/bin/env bash
# Builds pugixml for the Windows leg: Debian's libpugixml-dev has no MinGW-w64 build, so this
# builds Debian's own source package as a static library with the MinGW-w64 toolchain.
# Usage: pugixml-mingw.sh PREFIX   (installs into PREFIX; prints nothing else)
# Idempotent and cached: a PREFIX that already holds the library is left as it is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:?usage: pugixml-mingw.sh PREFIX}"
if [[ -f "$prefix/lib/cmake/pugixml/pugixml-config.cmake" && -f "$prefix/lib/libpugixml.a" ]]; then
  exit 0
fi

source "$root/scripts/debian-source.sh"
work="$prefix.work"
unpack_debian_source pugixml "$work"
cd "$work"

source "$root/scripts/compiler-cache.sh"
cmake -S source -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${launcher[@]}" >/dev/null
cmake --build build -j 2 >/dev/null
cmake --install build >/dev/null
