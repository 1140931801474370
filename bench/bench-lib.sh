# Sourced by the benchmarks that run the Windows programs under Wine: the end-to-end
# helpers (tests/e2e/e2e-lib.sh), with the programs of this tree's own build unless
# VELMORA_WINDOWS_BIN names others.
VELMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export VELMORA_ROOT
export VELMORA_WINDOWS_BIN=${VELMORA_WINDOWS_BIN:-$VELMORA_ROOT/build/windows/bin}
source "$VELMORA_ROOT/tests/e2e/e2e-lib.sh"
