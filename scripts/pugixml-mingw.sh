#!/usr/bin/env bash
# Builds pugixml for the Windows leg: Debian's libpugixml-dev has no MinGW-w64 build and ships
# no source, so this fetches Debian's own source package (bookworm main, through a deb-src entry
# of its own in /etc/apt/sources.list.d/) and builds it as a static library with the MinGW-w64
# toolchain. Usage: pugixml-mingw.sh PREFIX   (installs into PREFIX; prints nothing else)
# Idempotent and cached: a PREFIX that already holds the library is left as it is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:?usage: pugixml-mingw.sh PREFIX}"
if [[ -f "$prefix/lib/cmake/pugixml/pugixml-config.cmake" && -f "$prefix/lib/libpugixml.a" ]]; then
  exit 0
fi

sudo_cmd=()
if ((EUID != 0)); then
  sudo_cmd=(sudo)
fi
# Signed by Debian's archive key, as Debian's own entries for the same archive are.
sources=/etc/apt/sources.list.d/zalvon-pugixml-src.list
entry="deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main"
if [[ "$(cat "$sources" 2>/dev/null)" != "$entry" ]]; then
  echo "$entry" | "${sudo_cmd[@]}" tee "$sources" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
fi
if ! command -v dpkg-source >/dev/null; then
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq dpkg-dev
fi

work="$prefix.work"
mkdir -p "$work"
cd "$work"
if ! ls pugixml_*.dsc >/dev/null 2>&1; then
  apt-get source --download-only pugixml >/dev/null
fi
rm -rf source
dpkg-source --no-check -x pugixml_*.dsc source >/dev/null

source "$root/scripts/compiler-cache.sh"
cmake -S source -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${launcher[@]}" >/dev/null
cmake --build build -j 2 >/dev/null
cmake --install build >/dev/null
