#!/usr/bin/env bash
# The Windows leg of the tests: installs MinGW-w64 and Wine when missing, cross-builds the core,
# rirtool, the Win32 layer and their tests into build-windows/, runs every one of those tests
# under Wine in a private, headless prefix, and checks that rirtool.exe writes byte for byte
# what the Linux rirtool writes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
started=$SECONDS

bash "$root/scripts/install-deps.sh" windows
# The XML reader's parser, built once from Debian's source package and kept in build-windows/.
pugixml="$build/pugixml"
bash "$root/scripts/pugixml-mingw.sh" "$pugixml"

source "$root/scripts/compiler-cache.sh"
# Optimised lightly and without debug information: the leg's time goes into compiling.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DZALVON_GTEST_SOURCE=/usr/src/googletest -Dpugixml_DIR="$pugixml/lib/cmake/pugixml" \
    "${launcher[@]}" >/dev/null
cmake --build "$build" -j 2

unset DISPLAY WAYLAND_DISPLAY
source "$root/scripts/wine-prefix.sh"

# A test program that meets Wine's server on its way out loses its connection ("recvmsg:
# Connection reset by peer") before it runs; such a program is started once more.
ctest --test-dir "$build" --output-on-failure -j 2 \
    --repeat until-pass:2

# rirtool.exe against the Linux rirtool, on the demo file and on the largest test file: the
# same files, the same output, and no CR anywhere.
source "$root/scripts/linux-build.sh"
build_for_linux rirtool

compare="$build/compare"
rm -rf "$compare"
mkdir -p "$compare/linux" "$compare/windows"
run_both() {  # run_both NAME ARGS...: each tool in its own folder, output in NAME.out
    local name="$1"
    shift
    (cd "$compare/linux" && "$linux_build/cli/rirtool" "$@" >"$name.out")
    (cd "$compare/windows" && "$wine" "$build/cli/rirtool.exe" "$@" >"$name.out")
}
differences=0
comparisons=0
same() {  # same FILE: the two folders hold the same bytes under FILE; output has no CR
    comparisons=$((comparisons + 1))
    if ! cmp -s "$compare/linux/$1" "$compare/windows/$1"; then
        echo "test-windows: $1 differs between Linux and Windows"
        differences=$((differences + 1))
    elif [[ "$1" == *.out ]] && grep -q $'\r' "$compare/windows/$1"; then
        echo "test-windows: $1 holds a CR"
        differences=$((differences + 1))
    fi
}
run_both make-demo demo demo.rir
run_both make-large demo --large large.rir
for file in demo large; do
    same "$file.rir"
    same "make-$file.out"
    for command in info dump; do
        run_both "$command-$file" "$command" "$file.rir"
        same "$command-$file.out"
    done
    run_both "resave-$file" resave "$file.rir" "$file-resaved.rir"
    same "resave-$file.out"
    same "$file-resaved.rir"
done
if ((differences > 0)); then
    echo "test-windows: $differences of $comparisons comparisons differ"
    exit 1
fi
echo "test-windows: rirtool.exe matches rirtool byte for byte in $comparisons comparisons"
echo "test-windows: done in $((SECONDS - started)) s"
