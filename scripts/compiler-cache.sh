# Sourced by the build scripts after they set $root: compiles through ccache when it is
# installed, with the paths inside the clone made relative, so that a fresh clone in another
# folder reuses what an earlier build compiled.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
