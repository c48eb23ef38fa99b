#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: unit and window
# tests, the sanitizer leg (the core, rirtool and their tests under ASan and UBSan), the Windows
# leg (the core and rirtool built with MinGW-w64 and tested under Wine), the Windows window leg
# (zalvon.exe, its tests and its installer under Wine; only once scripts/build-qt-windows.sh
# has built its Qt), then the fuzzers. The English translation must cover every text of the
# window (check-translations.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check-format.sh"
bash "$root/scripts/check-translations.sh"
bash "$root/scripts/build.sh"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
bash "$root/scripts/test-sanitizers.sh"
bash "$root/scripts/test-windows.sh"
bash "$root/scripts/test-windows-window.sh"
bash "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-60}"
