# Sourced by the Windows legs after they set $root: Wine in a private prefix of the project's,
# made on the first run, with no add-on installers and quiet; a folder mapped as the removable
# drive R: for the drive list's tests. Sets $wine and $wineserver, and ends the server on exit.
export WINEPREFIX="$root/build-windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
trap '"$wineserver" -k 2>/dev/null || true' EXIT
removable_drive="$root/build-windows/removable-drive"
mkdir -p "$removable_drive"
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    "$wine" wineboot --init >/dev/null 2>&1
    # Wine reads the drives' types when its server starts, so the server is ended after the
    # change.
    "$wine" reg add 'HKLM\Software\Wine\Drives' /v r: /d floppy /f >/dev/null 2>&1
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
fi
ln -sfn "$removable_drive" "$WINEPREFIX/dosdevices/r:"
export ZALVON_TEST_REMOVABLE_DRIVE='R:\'
