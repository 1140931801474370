#!/usr/bin/env bash
# AUTO実行 with the stand-in's demo day under the demo clock: after the log-in PAT
# downloads every race card, the run waits for race 1's odds time, has PAT download its
# odds, and the board shows race 1's card with the odds and the purchase mark on the
# horse registered for race 1 (screenshot kept).
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678
# The designated rule, with horse 2 (ソラノツバサ) registered for race 1.
printf '[買い目]\r\n1Race=2\r\n[買い方]\r\n方法=1\r\n' | iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
# One minute before the morning gate, twenty times real speed: race 1 goes at 10:09 and
# its odds are due at 10:03.
export VELMORA_CLOCK=09:34@20
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

# PAT's information window is worked off-screen from step 10 on.
info=$(wt wait --class ThunderRT6FormDC --caption "パドック" --timeout 60) ||
  e2e_fail "PAT's information window did not open"
e2e_wait_off_screen "$info" || e2e_fail "パドック at $left,$top, not off-screen"

# Race 1's card is on the board as soon as the race cards are in; its odds come in its
# minute.
wt find "$main" --caption "01レース" --timeout 120 >/dev/null || e2e_fail "race 1's card not shown"
wt find "$main" --caption "オッズデータ取得完了" --timeout 240 >/dev/null ||
  e2e_fail "race 1's odds were not taken"
wt find "$main" --caption "01レース" --timeout 5 >/dev/null || e2e_fail "the board left race 1"
# Names are shown as PAT stores them, blank-padded to their field.
horse2="ソラノツバサ      "
row=$(wt find "$main" --caption "$horse2" --timeout 5) || e2e_fail "no horse names"
wt find "$main" --caption "  2.4" --timeout 5 >/dev/null || e2e_fail "race 1's last odds not shown"

# The mark: its caption 18 pixels below the top of horse 2's row.
mark=$(wt find "$main" --caption "購入 単勝馬券" --timeout 5) || e2e_fail "no purchase mark"
wt tree "$mark" | head -1 | grep -q hidden && e2e_fail "the purchase mark is hidden"
read -r _ mark_top _ < <(wt rect "$mark")
read -r _ row_top _ < <(wt rect "$row")
[ $((mark_top - row_top)) = 18 ] || e2e_fail "the mark at $mark_top, horse 2's row at $row_top"
sleep 1
e2e_screenshot_window race-card-with-odds "$main"
echo "PASS"
