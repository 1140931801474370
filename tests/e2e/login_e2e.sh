#!/usr/bin/env bash
# AUTO実行 with the PAT stand-in and its demo day: Velmora logs in, PAT fetches the
# meeting data, the meeting panel shows the day's meetings and the balance (screenshot
# kept), and once it is confirmed the run goes on to PAT's information window.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
# The trailing "\" of PAT's directory is dropped by the program.
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678 \
  "Pat98_Dir=$(e2e_winpath "$E2E_PAT")\\"
# One minute before the morning gate, sixty times real speed.
export VELMORA_CLOCK=09:34@60
e2e_launch "$folder" Velmora.exe
e2e_press_start
wt wait-text "$button" --text "停止" --timeout 10 || e2e_fail "the run did not start"

# The meeting panel: the demo day's two meetings and its balance.
wt find "$main" --caption "阪神競馬 2026年 第02回06日" --timeout 120 >/dev/null ||
  e2e_fail "the meeting panel did not show 阪神"
wt find "$main" --caption "中山競馬 2026年 第03回04日" --timeout 5 >/dev/null ||
  e2e_fail "the meeting panel did not show 中山"
wt find "$main" --caption "100000円(0円)" --timeout 5 >/dev/null ||
  e2e_fail "the meeting panel did not show the balance"
ok=$(wt find "$main" --caption "確       認" --timeout 5) || e2e_fail "no 確認 button"
wt tree "$ok" | head -1 | grep -q hidden && e2e_fail "the 確認 button is hidden"
sleep 1
e2e_screenshot_window meeting-panel "$main"

wt click "$ok"
wt wait-text "$button" --text "停止" --timeout 2 || e2e_fail "the confirmation ended the run"
# Confirmed: the run chooses 阪神 in PAT's meeting guide and opens PAT's information
# window from its main menu, which it works off-screen.
info=$(wt wait --class ThunderRT6FormDC --caption "パドック" --timeout 60) ||
  e2e_fail "PAT's information window did not open"
menu=$(wt wait --class ThunderRT6FormDC --caption "JRA PAT for Win98/95" --timeout 5) ||
  e2e_fail "no PAT main menu"
read -r left top _ < <(wt rect "$menu")
[ "$left" = -600 ] && [ "$top" = -600 ] || e2e_fail "PAT's main menu at $left,$top, not off-screen"
# The race-card step takes the information window off-screen too.
e2e_wait_off_screen "$info" || e2e_fail "パドック at $left,$top, not off-screen"
e2e_screenshot information-window
echo "PASS"
