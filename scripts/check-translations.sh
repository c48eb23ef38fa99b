#!/usr/bin/env bash
# Fails when the English translation lacks a text of the window or a message the core marks:
# lupdate reads the sources into a copy of i18n/zalvon_en.ts, and any message it leaves
# unfinished is listed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate6 || true)"
if [[ -z "$lupdate" ]]; then
  lupdate="$(qtpaths6 --query QT_HOST_LIBEXECS 2>/dev/null)/lupdate"
  [[ -x "$lupdate" ]] || lupdate="$(qtpaths6 --query QT_HOST_BINS)/lupdate"
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$root/i18n/zalvon_en.ts" "$scratch/"
# The same options as the build's own update (app/CMakeLists.txt).
"$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=ZALVON_TR_NOOP \
  -I "$root" "$root/app" "$root/channeldb" "$root/settingsfile" "$root/exchange" "$root/editor" \
  -ts "$scratch/zalvon_en.ts"
unfinished="$(grep -B3 'type="unfinished"' "$scratch/zalvon_en.ts" | grep '<source>' || true)"
if [[ -n "$unfinished" ]]; then
  echo "i18n/zalvon_en.ts lacks the English of:" >&2
  echo "$unfinished" | sed 's/^ *<source>\(.*\)<\/source>/  \1/' >&2
  echo "Run: cmake --build build --target zalvon_app_lupdate, then translate them." >&2
  exit 1
fi
echo "i18n/zalvon_en.ts translates every text of the window."
