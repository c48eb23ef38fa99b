# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads), tests run under Wine.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZALVON_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZALVON_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZALVON_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZALVON_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZALVON_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime and static zlib: the .exe files run without any DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(ZLIB_USE_STATIC_LIBS ON)

# ctest and gtest start the programs through Wine.
find_program(ZALVON_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZALVON_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZALVON_WINE64})
endif()
