#!/usr/bin/env bash
# Benchmark: a whole racing day at real speed under Wine (bench/long-day.scn: the demo
# day packed into about an hour, with the same steps: log-in, race cards, two purchases,
# two results, the day's end). Velmora.exe logs its GDI and USER objects, kernel handles,
# heap and memory every few seconds (VELMORA_RESOURCE_LOG); the script answers the run's
# messages until the day ends and reports the counts at the start of the run, after the
# first result and at the end, with the highest of each and Velmora's peak resident memory.
#
#   bench/long_day.sh [--clock HH:MM@RATE] [--control-speed 1-5] [--sample SECONDS]
#
# Build first (scripts/build.sh). --clock 09:34@10 runs the same day ten times faster.
set -uo pipefail
clock=09:34@1
speed=3
sample=10
while [ $# -gt 0 ]; do
  case $1 in
    --clock) clock=$2; shift 2 ;;
    --control-speed) speed=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    *) echo "usage: $0 [--clock HH:MM@RATE] [--control-speed 1-5] [--sample SECONDS]" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/bench-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/bench/long-day.scn" "$folder" Pat98_ID=12345678 PatControlSpeed="$speed"
printf '[買い目]\r\n1Race=2\r\n6Race=5\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[その他]\r\n獲得時刻=9\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
log=$E2E_ARTIFACTS/resources.log
rm -f "$log"
export VELMORA_CLOCK=$clock VELMORA_RESOURCE_LOG=$(e2e_winpath "$log")
export VELMORA_RESOURCE_LOG_SECONDS=$sample
started=$(date +%s)
e2e_launch "$folder" Velmora.exe
e2e_press_start
wt wait-text "$button" --text "停止" --timeout 10 || e2e_fail "the run did not start"
# The newest line of the log once a sample taken from now on is in it.
sample_from_now() { sleep $((sample + 1)); tail -1 "$log"; }
run_started=$(sample_from_now)
e2e_confirm_demo_meeting

# Answer every message of the run until the day ends.
results=0
while true; do
  box=$(wt box --caption Velmora --timeout 3600) || e2e_fail "no message from the run in an hour"
  read -r handle text <<<"$box"
  wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"
  echo "$(date +%T) message: $text"
  case $text in
    ★購入馬券的中*)
      results=$((results + 1))
      [ "$results" = 1 ] && after_first_result=$(sample_from_now) ;;
    本日は終了しました。) break ;;
    *) e2e_fail "the run ended with: $text" ;;
  esac
done
at_end=$(sample_from_now)
bench_find_launched Velmora.exe
pid=$launched_pid
peak_kib=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null)
cp "$E2E_PAT/standin-ledger.txt" "$E2E_ARTIFACTS/" 2>/dev/null

echo "day: $(($(date +%s) - started)) s at clock $clock, control speed $speed"
echo "samples: $(grep -c . "$log"), every $sample s, in $log"
echo "program started:    $(head -1 "$log")"
echo "run started:        $run_started"
echo "after first result: ${after_first_result:-none}"
echo "end of the day:     $at_end"
echo "highest:            $(awk '{for (i = 3; i <= NF; i++) {split($i, kv, "="); if (kv[2] + 0 > max[kv[1]]) max[kv[1]] = kv[2] + 0}}
  END {printf "gdi=%d user=%d handles=%d heap_kib=%d ws_kib=%d", max["gdi"], max["user"], max["handles"], max["heap_kib"], max["ws_kib"]}' "$log")"
echo "Velmora.exe peak resident memory: ${peak_kib:-?} KiB (VmHWM, under Wine)"
