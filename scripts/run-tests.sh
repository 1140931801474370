#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine if needed, builds everything, and runs every
# test: the native unit and scenario tests, the Windows tests under Wine and the
# end-to-end tests of Velmora.exe driving Pat98.exe under Wine and Xvfb.
# Screenshots and logs of the end-to-end tests are kept in out/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
# The tests include the sanitized flavour (native tests and fuzz targets under ASan/UBSan).
VELMORA_BUILD_SANITIZED=ON "$root/scripts/build.sh"
mkdir -p "$root/out/artifacts"
log=$root/out/artifacts/ctest.log
status=0
ctest --test-dir "${VELMORA_BUILD_DIR:-$root/build}" --output-on-failure -j2 "$@" 2>&1 |
  tee "$log" || status=$?
# CTest's summary line, last.
grep -E 'tests passed|No tests were found' "$log" | tail -1
exit "$status"
