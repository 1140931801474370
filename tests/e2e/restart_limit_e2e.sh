#!/usr/bin/env bash
# The day's journal across a crash, under Wine: a day's investment limit of 500 yen and
# every stake 300 yen, the favourite of every race. Race 1's ticket is bought and proved;
# ten seconds later Velmora.exe is killed, PAT closed as the help asks, and Velmora.exe
# started again on the same day. Its journal read back, the next race's 300 yen would make
# 600: it is not bought, the run ends naming the limit, the stand-in sold one ticket only,
# and the day's report still shows the first ticket.
#
# Both programs share one demo clock (the pinned form of VELMORA_CLOCK), and the scenario
# has absolute times, so that the PAT started again keeps the day's clock.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

# The demo day's "+N m" times counted from 9:22: race 1 goes at 9:57 (its odds at 9:48),
# race 2 at 10:07, race 3 at 10:17.
base_minutes=$((9 * 60 + 22))
scenario=$E2E_WORK/restart.scn
perl -pe 's/\+(\d+)m\b/sprintf("%02d:%02d", int(('"$base_minutes"' + $1) \/ 60), ('"$base_minutes"' + $1) % 60)/ge' \
  "$VELMORA_ROOT/standin/scenarios/demo.scn" >"$scenario"
grep -v '^ *#' "$scenario" | grep -q '+[0-9]' && e2e_fail "a relative time is left in the scenario"

folder=$(e2e_stage_velmora)
e2e_stage_pat "$scenario" "$folder" Pat98_ID=12345678
{
  printf '[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n[その他]\r\n獲得時刻=9\r\n'
  printf '[上限]\r\n投資=500\r\n[掛け金]\r\n'
  for step in $(seq 1 12); do printf '%dRace=300\r\n' "$step"; done
} | iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
# 9:34 at five times real speed, pinned now for both programs.
export VELMORA_CLOCK="09:34:00@5@$(date +%s%3N)"
e2e_launch "$folder" Velmora.exe
velmora_pid=${_e2e_pids[-1]}
e2e_press_start
e2e_confirm_demo_meeting

ledger=$E2E_PAT/standin-ledger.txt
sold() { grep ' ticket course=' "$ledger" 2>/dev/null | grep -c 'status=0000'; }
journal=$(ls "$folder"/Velmora-journal-*.txt 2>/dev/null | head -1)
[ -n "$journal" ] || e2e_fail "no day's journal beside the settings"
# Race 1's ticket proved: the journal holds it.
for _ in $(seq 1 300); do
  grep -qP '^[0-9a-f]{8}\tticket\t' "$journal" && break
  sleep 1
done
grep -qP '^[0-9a-f]{8}\tticket\t' "$journal" || e2e_fail "race 1 was not bought"
[ "$(sold)" = 1 ] || e2e_fail "the stand-in sold $(sold) tickets"
sleep 10
kill -9 "$velmora_pid"
wt wait-gone "$main" --timeout 20 || e2e_fail "Velmora.exe did not end"
cp "$journal" "$E2E_ARTIFACTS/journal-at-kill.txt"
# PAT closed before the start again, as the help asks: its main menu ends it.
menu=$(wt wait --class ThunderRT6FormDC --caption "JRA PAT for Win98/95" --timeout 10) ||
  e2e_fail "PAT's main menu is not up"
wt close "$menu"
wt wait-gone "$menu" --timeout 20 || e2e_fail "PAT did not close"

e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting
box=$(wt box --caption Velmora --timeout 400) || e2e_fail "no message after the start again"
e2e_screenshot limit-message
case "$box" in
  *"本日の投資額の上限 500円 を超えるため、"*"レースの馬券（300円）は購入しませんでした（本日の投資額 300円）。自動実行を終了しました。"*) ;;
  *) e2e_fail "unexpected message: $box" ;;
esac
[ "$(sold)" = 1 ] || e2e_fail "the stand-in sold $(sold) tickets"
wt click "$(wt find "${box%% *}" --class Button --timeout 5)"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the run did not end stopped"
cp "$folder/Velmora-report.html" "$journal" "$E2E_ARTIFACTS/"
grep -q "購入 [0-9]*R 単勝 [0-9]*番 300円（1段目）" "$folder/Velmora-report.html" ||
  e2e_fail "the day's report lost the first ticket"
grep -q "記録がここで途切れています" "$folder/Velmora-report.html" ||
  e2e_fail "the day's report does not show the killed run"
echo "PASS"
