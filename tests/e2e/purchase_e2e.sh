#!/usr/bin/env bash
# AUTO実行 with the stand-in's demo day under the demo clock and horse 2 registered for
# race 1: in race 1's odds minute Velmora.exe buys the ticket through Pat98.exe's vote
# windows, proves it from PAT's ticket log and shows it on the ticket panel (screenshot
# kept); the stand-in's ledger holds exactly that one ticket.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678
# The odds nine minutes before the post: the purchase takes some twenty real seconds,
# which the demo clock makes minutes.
printf '[買い目]\r\n1Race=2\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[掛け金]\r\n1Race=100\r\n[その他]\r\n獲得時刻=9\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
# Ten times real speed: race 1 goes at 10:09, its odds and the purchase come at 10:00.
export VELMORA_CLOCK=09:34@10
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

# The ticket panel comes up with the ticket bought.
panel_title=$(wt find "$main" --caption "購入馬券" --timeout 5) || e2e_fail "no ticket panel"
shown=0
for _ in $(seq 1 300); do
  if ! wt tree "$panel_title" | head -1 | grep -q hidden; then shown=1; break; fi
  sleep 1
done
[ "$shown" = 1 ] || e2e_fail "the ticket panel was not shown"
wt find "$main" --caption "単勝式" --timeout 5 >/dev/null || e2e_fail "the ticket is not a win ticket"
wt find "$main" --caption "   100円" --timeout 5 >/dev/null || e2e_fail "the ticket's amount is not 100円"
sleep 1
e2e_screenshot_window ticket-view "$main"

# Exactly one ticket in PAT's ledger: race 1 at 阪神, horse 2, 100 yen, accepted.
ledger=$E2E_PAT/standin-ledger.txt
[ -f "$ledger" ] || e2e_fail "the stand-in kept no ledger"
cp "$ledger" "$E2E_ARTIFACTS/standin-ledger.txt"
tickets=$(grep -c ' ticket course=' "$ledger")
[ "$tickets" = 1 ] || e2e_fail "$tickets tickets in the ledger, not 1"
grep ' ticket course=' "$ledger" | grep -q 'course=9 race=1 type=win horse=2 units=1 amount=100 status=0000' ||
  e2e_fail "the ledger's ticket is not race 1, horse 2, 100 yen: $(grep ' ticket course=' "$ledger")"
echo "PASS"
