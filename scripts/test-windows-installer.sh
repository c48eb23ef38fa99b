#!/usr/bin/env bash
# The installer made by scripts/package-windows.sh, under Wine: it installs silently (/S) for
# the current user, the installed zalvon.exe starts and keeps running, the association and the
# "Apps" entry are in place; the uninstaller removes the files and those keys, and leaves an
# association that another program has taken since. Run by scripts/test-windows-window.sh,
# on its display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
setup="$(ls "$root"/build-windows-window/package/zalvon-*-setup.exe)"
source "$root/scripts/wine-prefix.sh"

fail() {
    echo "test-windows-installer: $*"
    exit 1
}
# The default value of HKEY_CURRENT_USER\KEY, or nothing when the key is missing.
default_value() {
    "$wine" reg query "HKCU\\$1" /ve 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *(Default) *REG_SZ *//p'
}
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }

local_appdata="$("$wine" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')"
folder="$(unix_path "$local_appdata\\Programs\\Zalvon")"
rm -rf "$folder"
"$wine" "$setup" /S
for file in zalvon.exe README.txt uninstall.exe licences/libqt6core6.txt; do
    [[ -f "$folder/$file" ]] || fail "the installer left out $file"
done
installed="$local_appdata\\Programs\\Zalvon\\zalvon.exe"
command="$(default_value 'Software\Classes\rir.File\shell\open\command')"
[[ "$command" == "\"$installed\" \"%1\"" ]] || fail "open command after install: $command"
[[ "$(default_value 'Software\Classes\.rir')" == rir.File ]] || fail ".rir is not associated"
"$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zalvon' \
    /v UninstallString >/dev/null 2>&1 || fail "no entry in Apps"
shortcut="$(unix_path "$("$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")"
[[ -f "$shortcut/Microsoft/Windows/Start Menu/Programs/Zalvon.lnk" ]] ||
    fail "no Start menu entry"

# Still running after a while: it started and did not end with an error.
"$wine" "$folder/zalvon.exe" &
program=$!
sleep 10
kill -0 $program 2>/dev/null || fail "the installed zalvon.exe ended at once"
"$wineserver" -k 2>/dev/null || true
wait $program 2>/dev/null || true

# The uninstaller runs a copy of itself from the temporary folder; the server's end says that
# copy is done.
"$wine" "$folder/uninstall.exe" /S
"$wineserver" -w
[[ ! -e "$folder" ]] || fail "the uninstaller left $(ls -A "$folder")"
[[ -z "$(default_value 'Software\Classes\rir.File\shell\open\command')" ]] ||
    fail "the uninstaller left the association"
[[ -z "$(default_value 'Software\Classes\.rir')" ]] || fail "the uninstaller left .rir"
! "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zalvon' \
    >/dev/null 2>&1 || fail "the uninstaller left the Apps entry"

# An association another program took after the install stays.
"$wine" "$setup" /S
"$wine" reg add 'HKCU\Software\Classes\rir.File\shell\open\command' /ve \
    /d '"C:\Other\other.exe" "%1"' /f >/dev/null 2>&1
"$wine" "$folder/uninstall.exe" /S
"$wineserver" -w
[[ "$(default_value 'Software\Classes\rir.File\shell\open\command')" == \
    '"C:\Other\other.exe" "%1"' ]] || fail "the uninstaller removed another program's association"
[[ "$(default_value 'Software\Classes\.rir')" == rir.File ]] ||
    fail "the uninstaller removed .rir while another program opens it"
"$wine" reg delete 'HKCU\Software\Classes\rir.File' /f >/dev/null 2>&1
"$wine" reg delete 'HKCU\Software\Classes\.rir' /f >/dev/null 2>&1
echo "test-windows-installer: installs, starts and uninstalls under Wine"
