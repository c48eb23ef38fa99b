#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo settings file and starts the editor on it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
"$root/build/cli/rirtool" demo "$root/build/demo.rir"
exec "$root/build/app/zalvon" "$root/build/demo.rir"
