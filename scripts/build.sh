#!/usr/bin/env bash
# Builds both flavours: the native core, tools and tests (build/), and the Windows
# programs Velmora.exe and Pat98.exe with their test binary (build/windows/bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${VELMORA_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build"
