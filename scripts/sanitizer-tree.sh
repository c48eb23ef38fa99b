# Sourced by test-sanitizers.sh and fuzz.sh after they set $root: configures the one clang 14
# tree both use, build-sanitizers/, so that each source is compiled once by clang. The core,
# rirtool and their tests run under AddressSanitizer and UndefinedBehaviorSanitizer (nothing
# recovers); the core also carries the fuzzers' coverage instrumentation, which the sanitizer
# runtime answers when no fuzzer is linked, and the libFuzzer targets are built beside the tests.
build="$root/build-sanitizers"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
source "$root/scripts/compiler-cache.sh"
# Optimised lightly: the leg's time goes into compiling, and -O1 keeps the reports readable.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DZALVON_BUILD_APP=OFF -DZALVON_BUILD_BENCH=OFF -DZALVON_FUZZ=ON "${launcher[@]}" >/dev/null
