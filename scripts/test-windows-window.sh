#!/usr/bin/env bash
# The Windows leg of the window: cross-builds zalvon.exe and the window's tests against the
# static Qt of scripts/build-qt-windows.sh into build-windows-window/, and on a virtual display
# (Xvfb) under Wine: runs the everyday-use test and compares the list it saved and the CSV it
# exported with the Linux build's for the same steps, byte for byte; prints how long opening
# and painting the 20,000-service file takes (target 2 s); takes a screenshot of zalvon.exe
# on the demo file and checks that it shows the grids; then builds the zip and the installer
# (scripts/package-windows.sh) and installs, starts and uninstalls the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows-window"
started=$SECONDS

qt="$(bash "$root/scripts/build-qt-windows.sh" --built)" || {
    echo "test-windows-window: skipped: no Qt for Windows in the cache yet; build it once with" \
        "bash scripts/build-qt-windows.sh (long: see the README)"
    exit 0
}
bash "$root/scripts/install-deps.sh" windows
pugixml="$root/build-windows/pugixml"
bash "$root/scripts/pugixml-mingw.sh" "$pugixml"

# The icon is drawn by the Linux build's own program; the outputs are compared with its.
source "$root/scripts/linux-build.sh"
build_for_linux zalvon_icon_png app_everyday_use_test rirtool

source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DZALVON_BUILD_APP=ON -DZALVON_BUILD_BENCH=OFF \
    -DZALVON_HOST_ICON_TOOL="$linux_build/app/zalvon_icon_png" \
    -DZALVON_GTEST_SOURCE=/usr/src/googletest -Dpugixml_DIR="$pugixml/lib/cmake/pugixml" \
    "${launcher[@]}" >/dev/null
cmake --build "$build" --target zalvon app_everyday_use_test app_bench -j 2

# One file: only Windows' own DLLs, none of Qt's or the compiler's.
exe="$build/app/zalvon.exe"
if x86_64-w64-mingw32-objdump -p "$exe" | grep -iE 'DLL Name: (Qt6|lib)'; then
    echo "test-windows-window: zalvon.exe needs the DLLs above"
    exit 1
fi
echo "test-windows-window: zalvon.exe $(($(stat -c %s "$exe") / 1048576)) MB (at most 40)"

out="$build/compare"
rm -rf "$out"
mkdir -p "$out/linux" "$out/windows"
ZALVON_TEST_OUTPUT="$out/linux" QT_QPA_PLATFORM=offscreen \
    "$linux_build/tests/app/app_everyday_use_test" >"$out/linux.log" 2>&1 ||
    { cat "$out/linux.log"; exit 1; }

unset WAYLAND_DISPLAY
source "$root/scripts/wine-prefix.sh"
# A display of our own for Wine's windows.
display=99
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display"
for _ in $(seq 50); do
    [[ -e "/tmp/.X11-unix/X$display" ]] && break
    sleep 0.1
done
trap '"$wineserver" -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT

windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
# A Qt Test program under Wine, its report written to LOG (Wine does not pass the program's
# own output through when it is redirected). A program that meets Wine's server on its way out
# loses its connection ("recvmsg: Connection reset by peer") before it runs; such a program is
# started once more.
run_qt_test_under_wine() {  # run_qt_test_under_wine LOG PROGRAM ARGS...
    local log="$1"
    shift
    local report
    report="$(windows_path "$log"),txt"
    rm -f "$log"
    "$wine" "$@" -o "$report" >"$log.wine" 2>&1 && return 0
    grep -q recvmsg "$log.wine" && "$wine" "$@" -o "$report" >"$log.wine" 2>&1 && return 0
    cat "$log" "$log.wine" 2>/dev/null
    return 1
}
ZALVON_TEST_OUTPUT="$(windows_path "$out/windows")"
export ZALVON_TEST_OUTPUT
run_qt_test_under_wine "$out/windows.log" "$build/tests/app/app_everyday_use_test.exe"
grep '^Totals' "$out/windows.log" | sed 's/^/test-windows-window: everyday use under Wine: /'
for file in edited.rir services.csv; do
    if ! cmp -s "$out/linux/$file" "$out/windows/$file"; then
        echo "test-windows-window: $file differs between Linux and Windows"
        exit 1
    fi
done
echo "test-windows-window: the saved list and the export match the Linux build's byte for byte"

# Qt Test's figure for one open of the large file with the grids painted.
run_qt_test_under_wine "$out/bench.log" "$build/tests/app/app_bench.exe" openLargeFile
figure="$(grep -A1 'openLargeFile' "$out/bench.log" | grep -o '[0-9.,]* msecs per iteration' |
    head -1)"
echo "test-windows-window: opening and painting 20,000 services under Wine: $figure (target 2,000)"

# The program itself on the demo file: its main window names the file, and the screenshot holds
# the grids, not a blank screen (a window of grids and text has hundreds of colours).
"$linux_build/cli/rirtool" demo "$out/demo.rir" >/dev/null
"$wine" "$exe" "$(windows_path "$out/demo.rir")" &
shown=""
for _ in $(seq 60); do
    sleep 1
    shown="$(xwininfo -root -tree | grep -o '"Zalvon for OpenBox 7X0 \[[^]]*demo.rir\]"' || true)"
    [[ -n "$shown" ]] && break
done
sleep 3
import -window root "$out/zalvon.png"
"$wineserver" -k 2>/dev/null || true
colours="$(identify -format %k "$out/zalvon.png")"
if [[ -z "$shown" ]] || ((colours < 100)); then
    echo "test-windows-window: zalvon.exe shows no window on the demo file ($colours colours):" \
        "$out/zalvon.png"
    exit 1
fi
echo "test-windows-window: zalvon.exe shows $shown, screenshot $out/zalvon.png"

bash "$root/scripts/package-windows.sh"
bash "$root/scripts/test-windows-installer.sh"
echo "test-windows-window: done in $((SECONDS - started)) s"
