#!/usr/bin/env bash
# Builds both flavours: the native core, tools and tests (build/), and the Windows
# programs Velmora.exe and VelmoraStandIn.exe (the PAT stand-in) with their test binary (build/windows/bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
# A rebuild of an unchanged file, in any clone on this machine, comes from ccache's store.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${VELMORA_BUILD_TYPE:-RelWithDebInfo} \
  -DVELMORA_BUILD_SANITIZED=${VELMORA_BUILD_SANITIZED:-OFF} >/dev/null
cmake --build "$build"
