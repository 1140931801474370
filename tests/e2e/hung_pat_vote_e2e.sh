#!/usr/bin/env bash
# A PAT that hangs in the middle of a purchase: Pat98.exe stops answering for good once
# it has shown its vote window ("投票"), before anything is keyed. Velmora's main window
# keeps answering and its clock keeps running while the purchase waits; the user
# presses "停止", and the run ends stopped at once, without waiting for PAT. No ticket
# was sold. The answer times, each with the clock text, are kept in answer-times.txt.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678
printf '[買い目]\r\n1Race=2\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[その他]\r\n獲得時刻=9\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
export VELMORA_STANDIN_HANG=投票
export VELMORA_CLOCK=09:34@10
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

vote=$(wt wait --class ThunderRT6FormDC --caption "投票" --timeout 240) ||
  e2e_fail "PAT's vote window did not come"
times=$E2E_ARTIFACTS/answer-times.txt
: >"$times"
# Five seconds of a hung purchase, the main window answering throughout.
for _ in $(seq 1 8); do
  e2e_check_answers "$times"
  sleep 0.5
done
[ "$(cut -d' ' -f2 "$times" | sort -u | wc -l)" -gt 1 ] || e2e_fail "the clock stood still"
wt box --caption Velmora --timeout 0 >/dev/null && e2e_fail "a message came before the stop"

pressed_at=$(date +%s%N)
wt click "$button"
wt wait-text "$button" --text "AUTO実行" --timeout 10 || e2e_fail "the run did not stop"
stopped_ms=$((($(date +%s%N) - pressed_at) / 1000000))
e2e_check_answers "$times"
e2e_screenshot stopped
wt answer "$vote" --timeout 1 >/dev/null && e2e_fail "PAT answered: it was not hung"
grep -q ' ticket course=' "$E2E_PAT/standin-ledger.txt" 2>/dev/null &&
  e2e_fail "PAT sold a ticket: $(grep ' ticket course=' "$E2E_PAT/standin-ledger.txt")"

echo "answers: $(wc -l <"$times"), slowest $(sort -n "$times" | tail -1 | cut -d' ' -f1) ms;" \
  "the run stopped ${stopped_ms} ms after 停止 was pressed" | tee -a "$times"
echo "PASS"
