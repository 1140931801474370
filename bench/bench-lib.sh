# Sourced by the benchmarks that run the Windows programs under Wine: the end-to-end
# helpers (tests/e2e/e2e-lib.sh), with the programs of this tree's own build unless
# VELMORA_WINDOWS_BIN names others.
VELMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export VELMORA_ROOT
export VELMORA_WINDOWS_BIN=${VELMORA_WINDOWS_BIN:-$VELMORA_ROOT/build/windows/bin}
source "$VELMORA_ROOT/tests/e2e/e2e-lib.sh"

# Sets $launched_pid to the process of the program named $1 that this script started
# last with e2e_launch: never another run's program of the same name.
bench_find_launched() {
  launched_pid=${_e2e_pids[-1]}
  [ "$(cut -d' ' -f2 "/proc/$launched_pid/stat" 2>/dev/null)" = "($1)" ] ||
    e2e_fail "cannot find $1's process"
}
