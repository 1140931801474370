#!/usr/bin/env bash
# A day with 5000 yen in the PAT account: the meeting panel shows the balance, and its
# confirmation ends the run with the minimum-balance message; the button reads
# "AUTO実行" again.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/low-balance.scn" "$folder" Pat98_ID=12345678
export VELMORA_CLOCK=09:34@60
e2e_launch "$folder" Velmora.exe
e2e_press_start

wt find "$main" --caption "5000円(0円)" --timeout 120 >/dev/null ||
  e2e_fail "the meeting panel did not show 5000 yen"
e2e_screenshot_window meeting-panel "$main"
ok=$(wt find "$main" --caption "確       認" --timeout 5) || e2e_fail "no 確認 button"
wt click "$ok"

box=$(wt box --caption Velmora --timeout 30) || e2e_fail "no message after the confirmation"
case "$box" in
  *"最低金額6000円が必要です。PAT口座に振込んでください。"*) ;;
  *) e2e_fail "unexpected message: $box" ;;
esac
e2e_screenshot balance-message
box_window=${box%% *}
box_ok=$(wt find "$box_window" --class Button --timeout 5) || e2e_fail "no OK in the message box"
wt click "$box_ok"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the button did not read AUTO実行 again"
echo "PASS"
