# Sourced by the Windows legs after they set $root: builds targets for this machine in build/,
# configuring it first if need be, for the comparisons with what the Windows build writes.
#   build_for_linux TARGET...
linux_build="$root/build"
build_for_linux() {
    if [[ ! -f "$linux_build/build.ninja" ]]; then
        bash "$root/scripts/install-deps.sh"
        source "$root/scripts/compiler-cache.sh"
        cmake -S "$root" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            "${launcher[@]}" >/dev/null
    fi
    cmake --build "$linux_build" --target "$@" -j 2 >/dev/null
}
