#!/usr/bin/env bash
# Packs zalvon.exe of the Windows window build (build-windows-window/, made by
# scripts/test-windows-window.sh) for Windows users, into build-windows-window/package/:
#   zalvon-VERSION-win64.zip    the program to run from any folder: the exe, README.txt and
#                               the licences of what is linked into it
#   zalvon-VERSION-setup.exe    the same installed per user, made with Debian's NSIS
# Fails when the exe is over 40 MB or the installer over 20 MB.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows-window"
exe="$build/app/zalvon.exe"
if [[ ! -f "$exe" ]]; then
    echo "package-windows: $exe is missing; bash scripts/test-windows-window.sh builds it" >&2
    exit 1
fi
for tool in makensis zip; do
    command -v "$tool" >/dev/null || bash "$root/scripts/install-deps.sh" windows
done
version="$(sed -n 's/^project(Zalvon VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"

out="$build/package"
files="$out/zalvon-$version"
rm -rf "$out"
mkdir -p "$files/licences"
# Without the symbol table, which only a debugger reads.
x86_64-w64-mingw32-strip -o "$files/zalvon.exe" "$exe"
# Windows' Notepad before 2018 shows only CRLF line ends.
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$root/win32/README-windows.txt" >"$files/README.txt"
for package in libqt6core6 libz-mingw-w64-dev libpugixml-dev mingw-w64-common \
    gcc-mingw-w64-base; do
    sed 's/$/\r/' "/usr/share/doc/$package/copyright" >"$files/licences/$package.txt"
done

(cd "$out" && zip -qr9 "zalvon-$version-win64.zip" "zalvon-$version")
makensis -V2 -DVERSION="$version" -DFILES="$files" \
    -DOUTFILE="$out/zalvon-$version-setup.exe" "$root/win32/installer.nsi"

too_large=0
check_size() {  # check_size FILE MB
    local megabytes=$(($(stat -c %s "$1") / 1048576))
    echo "package-windows: $(basename "$1") $megabytes MB (at most $2)"
    if ((megabytes >= $2)); then too_large=1; fi
}
check_size "$files/zalvon.exe" 40
check_size "$out/zalvon-$version-setup.exe" 20
exit $too_large
