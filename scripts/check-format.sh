#!/usr/bin/env bash
# Checks every C++ file of the project against .clang-format; names each file that differs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
formatter="$(command -v clang-format-14 || command -v clang-format)"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run --Werror
else
  find . -name 'build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 "$formatter" --dry-run --Werror
fi
echo "clang-format: every C++ file follows .clang-format"
