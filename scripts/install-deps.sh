#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: asks apt only for what is missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  xdg-utils shared-mime-info
)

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
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
