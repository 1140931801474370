#!/usr/bin/env bash
# A PAT that stops answering: Pat98.exe hangs for good once it has shown its information
# window ("パドック"). While Velmora.exe works that window, its main window keeps
# answering (a WM_NULL sent from outside comes back within a second, every time) and
# its clock keeps running; the step that waits for PAT's answer then times out with
# its numbered message, and the run ends stopped. The stop record beside the settings names
# the step that waited in vain and the window it waited for, and step 10, whose messages
# to "パドック" PAT no longer answered. The answer times, each with the clock text read just
# after it, are kept in answer-times.txt.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678
# Velmora starts PAT itself; the stand-in inherits the environment.
export VELMORA_STANDIN_HANG=パドック
export VELMORA_CLOCK=09:34@10
e2e_launch "$folder" Velmora.exe
e2e_press_start

e2e_confirm_demo_meeting
information=$(wt wait --class ThunderRT6FormDC --caption "パドック" --timeout 60) ||
  e2e_fail "PAT's information window did not come"
hung_at=$(date +%s)

clock_text() { wt tree "$main" | grep -oE '"[0-9]{1,2}:[0-9]{2}:[0-9]{2}"' | head -1; }
times=$E2E_ARTIFACTS/answer-times.txt
: >"$times"
first_clock=$(clock_text)
box=""
# Until Velmora gives up on PAT: its main window must answer within a second each time.
for _ in $(seq 1 120); do
  if box=$(wt box --caption Velmora --timeout 0); then break; fi
  e2e_check_answers "$times"
  sleep 0.5
done
[ -n "$box" ] || e2e_fail "no message while PAT hangs"
gave_up_after=$(($(date +%s) - hung_at))
last_clock=$(clock_text)
[ -n "$first_clock" ] && [ "$first_clock" != "$last_clock" ] ||
  e2e_fail "the clock stood still at $first_clock while PAT hung"
e2e_screenshot timeout-message

case "$box" in
  *"ウインドウ間通信異常(エラーコードNo.0011)"*"停止の記録: "*) ;;
  *) e2e_fail "unexpected message: $box" ;;
esac
record=$(ls "$folder"/Velmora-stop-*.txt 2>/dev/null | head -1)
[ -n "$record" ] || e2e_fail "no stop record beside the settings"
cp "$record" "$E2E_ARTIFACTS/"
grep -q "手順 11 (Mtrix_PadocDataGet)" "$record" || e2e_fail "the record does not name step 11"
grep -q "find ThunderRT6FormDC「通信」 → なし" "$record" || e2e_fail "the record lacks the window waited for"
grep -q "PATが応答しなくなったところ: 手順 10 (Mtrix_PadocGet)、ウインドウ「パドック」" "$record" ||
  e2e_fail "the record does not name step 10 and パドック, which stopped answering"
box_window=${box%% *}
box_ok=$(wt find "$box_window" --class Button --timeout 5) || e2e_fail "no OK in the message box"
wt click "$box_ok"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the run did not end stopped"
# PAT is still hung: the information window is there, unanswered.
wt answer "$information" --timeout 1 >/dev/null && e2e_fail "PAT answered: it was not hung"

echo "answers: $(wc -l <"$times"), slowest $(sort -n "$times" | tail -1 | cut -d' ' -f1) ms;" \
  "clock texts seen: $(cut -d' ' -f2 "$times" | sort -u | wc -l);" \
  "the step gave up ${gave_up_after} s after PAT hung" | tee -a "$times"
echo "PASS"
