#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Usage: install-deps.sh [windows]   (windows: the MinGW-w64 cross build and Wine instead)
# Idempotent and non-interactive: asks apt only for what is missing.
set -euo pipefail

apt_options=()
case "${1:-}" in
  "")
    packages=(
      cmake g++ ninja-build pkg-config
      zlib1g-dev rapidjson-dev libpugixml-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      clang-14 libclang-rt-14-dev clang-format-14
      qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
      qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
      xdg-utils shared-mime-info
      file
    )
    ;;
  windows)
    # GoogleTest is built from Debian's source package with the cross compiler. The window's
    # leg adds a virtual display, its window list and screenshots, the zip and the installer's maker.
    packages=(
      cmake ninja-build
      g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest rapidjson-dev
      wine64
      xvfb x11-utils imagemagick zip nsis
    )
    # Wine's recommendations are a desktop's worth of fonts and libraries; the tests run
    # console programs only.
    apt_options=(--no-install-recommends)
    ;;
  *)
    echo "usage: install-deps.sh [windows]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo_cmd=()
if ((EUID != 0)); then
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${apt_options[@]}" \
  "${missing[@]}"
