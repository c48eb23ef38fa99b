#!/usr/bin/env bash
# Builds the Debian package of the editor and rirtool into build/ (zalvon_VERSION_ARCH.deb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
cd "$root/build"
cpack
