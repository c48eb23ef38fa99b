#!/usr/bin/env bash
# Installs the build folder $1 with prefix /usr into a temporary DESTDIR and checks that the
# programs, the desktop entry, the MIME type and the icon stand in their standard places and
# agree on the type.
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

failures=0
expect() {  # expect DESCRIPTION COMMAND...
    local what="$1"
    shift
    if ! "$@"; then
        echo "install: $what"
        failures=$((failures + 1))
    fi
}
usr="$root/usr"
expect "bin/zalvon is an executable" test -x "$usr/bin/zalvon"
expect "bin/rirtool is an executable" test -x "$usr/bin/rirtool"
entry="$usr/share/applications/zalvon.desktop"
package="$usr/share/mime/packages/zalvon-rir.xml"
icon="$usr/share/icons/hicolor/64x64/apps/zalvon.png"
expect "the desktop entry is installed" test -f "$entry"
expect "the MIME package is installed" test -f "$package"
expect "the icon is a 64-pixel PNG" \
    bash -c "file '$icon' | grep -q 'PNG image data, 64 x 64'"
type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$package")"
expect "the MIME package defines a type" test -n "$type"
expect "the desktop entry opens that type" grep -qx "MimeType=$type;" "$entry"
expect "the desktop entry starts the installed program" grep -qx "Exec=zalvon %f" "$entry"
expect "the desktop entry names the installed icon" grep -qx "Icon=zalvon" "$entry"
expect "the MIME package claims *.rir" grep -q '<glob pattern="\*.rir"/>' "$package"
if command -v desktop-file-validate >/dev/null; then
    expect "the desktop entry is valid" desktop-file-validate "$entry"
fi
if ((failures > 0)); then
    exit 1
fi
echo "install: every file in place under $(basename "$root")/usr"
