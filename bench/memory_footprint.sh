#!/usr/bin/env bash
# Benchmark: Velmora.exe's resident memory under Wine against the floor, a bare Win32
# window (bench/bare_window.cc) linked the same way. Each runs alone, at rest with its
# window shown, for a few seconds; the report gives both peaks (VmHWM) and where the
# difference goes, mapping by mapping (from /proc/PID/smaps).
#
#   bench/memory_footprint.sh [--seconds N]     (build first: scripts/build.sh)
set -uo pipefail
seconds=15
[ "${1:-}" = --seconds ] && seconds=$2
source "$(dirname "$0")/bench-lib.sh"
e2e_start

# Runs `exe` from `folder` for $seconds, writes its resident memory by mapping (KiB) to
# $E2E_WORK/<name>.rss and prints its peak in KiB.
measure() {
  local folder=$1 exe=$2 name=$3 pid=""
  e2e_launch "$folder" "$exe"
  sleep "$seconds"
  bench_find_launched "$exe"
  pid=$launched_pid
  awk '/^[0-9a-f]+-[0-9a-f]+ / {name = $6 == "" ? "[anonymous]" : $6}
       /^Rss:/ {rss[name] += $2}
       END {for (n in rss) print rss[n], n}' "/proc/$pid/smaps" >"$E2E_WORK/$name.rss"
  awk '/VmHWM/ {print $2}' "/proc/$pid/status"
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
}

bare=$(measure "$VELMORA_WINDOWS_BIN" bare_window.exe bare)
folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678
velmora=$(measure "$folder" Velmora.exe velmora)

echo "bare window: peak ${bare} KiB"
echo "Velmora.exe: peak ${velmora} KiB, $(((velmora - bare) / 1024)) MiB above the floor (goal: within 10 MiB)"
echo "where the difference goes (KiB of resident memory, mappings that differ by 64 KiB or more):"
awk 'FNR == NR {bare[$2] = $1; next} {velmora[$2] = $1}
     END {for (n in velmora) bare[n] += 0
          for (n in bare) {d = velmora[n] - bare[n]; if (d >= 64 || d <= -64) printf "%8d  %s\n", d, n}}' \
  "$E2E_WORK/bare.rss" "$E2E_WORK/velmora.rss" | sort -rn
