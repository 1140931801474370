#!/usr/bin/env bash
# Benchmark: Velmora.exe with a run waiting at the 9:35 gate (the demo clock holds the
# time at 8:00), PAT's stand-in started. Reports Velmora's CPU use over a minute, as a
# share of one core, and its peak memory. Goal: under 1% of one core.
#
#   bench/gate_idle.sh [--seconds N]     (build first: scripts/build.sh)
set -uo pipefail
seconds=60
[ "${1:-}" = --seconds ] && seconds=$2
source "$(dirname "$0")/bench-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678
export VELMORA_CLOCK=08:00@0.001
e2e_launch "$folder" Velmora.exe
e2e_press_start
wt wait-text "$button" --text "停止" --timeout 10 || e2e_fail "the run did not start"
sleep 5  # let PAT's stand-in come up

bench_find_launched Velmora.exe
pid=$launched_pid
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
gate=$(wt tree "$main" | grep -c '９時３５分を待っています。')
peak_kib=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
rss_kib=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
cpu=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * t / hz / s}')
echo "waiting at the gate: $([ "$gate" -gt 0 ] && echo yes || echo NO)"
echo "Velmora.exe CPU over ${seconds} s: ${cpu}% of one core (goal: under 1%)"
echo "Velmora.exe memory: peak ${peak_kib} KiB, now ${rss_kib} KiB (resident, under Wine)"
