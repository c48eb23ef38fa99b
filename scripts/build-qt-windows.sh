#!/usr/bin/env bash
# Builds the Qt that zalvon.exe is linked against: Debian ships no Qt for MinGW-w64, so this
# builds Debian's own qtbase source, the same version as the host Qt whose tools (moc, rcc, uic)
# the cross build runs, as static libraries with the project's MinGW-w64 toolchain, with only
# what the window uses. It installs into a cache outside the clone, keyed by Qt's version and
# the toolchain, once: a run that finds the finished cache returns at once.
# Usage: build-qt-windows.sh           builds when need be; prints the cache folder
#        build-qt-windows.sh --built   prints the cache folder if it is finished, else fails
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
started=$SECONDS

if [[ "${1:-}" != --built ]]; then
  bash "$root/scripts/install-deps.sh"
  bash "$root/scripts/install-deps.sh" windows
fi
debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null)" || exit 1
qt_version="${debian_version%%+*}"
prefix="${XDG_CACHE_HOME:-$HOME/.cache}/zalvon/qt-$qt_version-mingw-w64-x86_64-static"
# Written last, so a stopped build is never taken for a finished one.
stamp="$prefix/zalvon-build-complete"
if [[ -f "$stamp" ]]; then
  echo "$prefix"
  exit 0
elif [[ "${1:-}" == --built ]]; then
  exit 1
fi

source "$root/scripts/debian-source.sh"
work="$prefix.work"
unpack_debian_source "qt6-base=$debian_version" "$work"

host_cmake=/usr/lib/x86_64-linux-gnu/cmake
features=(
  # Not used by the window; with OpenGL off, the Windows plugin must not load it at run time
  # either (dynamicgl), or it does not compile.
  sql network dbus opengl dynamicgl concurrent xml vulkan sessionmanager
  # Debian's source leaves out the tablet library the Windows plugin would use.
  tabletevent
  # Modules and plugins the window does not load; the Direct2D plugin needs headers
  # MinGW-w64 lacks. DirectWrite goes off with Direct2D, whose sources carry its font engine;
  # the window draws its text with the bundled FreeType (see app/windows_qt.conf).
  direct2d directwrite directwrite3 jpeg gif textmarkdownreader textmarkdownwriter harfbuzz
)
options=()
for feature in "${features[@]}"; do
  options+=("-DFEATURE_$feature=OFF")
done
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
  "${options[@]}" \
  -DQT_USE_CCACHE="$(command -v ccache >/dev/null && echo ON || echo OFF)"
cmake --build "$work/build" -j 2
rm -rf "$prefix"
cmake --install "$work/build" >/dev/null
echo "qt $qt_version for MinGW-w64 built in $(((SECONDS - started) / 60)) min" >"$stamp"
cat "$stamp"
echo "$prefix"
