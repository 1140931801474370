#!/usr/bin/env bash
# A PAT whose ticket log is slow, against a full log and a vote form kept after a sale, so
# that any second vote would sell a second ticket. Race 1's entry lands twenty real
# seconds after the sale: the program keeps reading the log, proves the ticket and judges
# it (a hit). Race 4's entry never lands while the step waits: the ticket stays unknown
# and the run goes on (the status line says so, no box); the user then stops it, and the
# stop names the ticket that may have been sold; the day's report shows it open.
# The stand-in's ledger holds exactly one ticket for each race.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
scenario=$E2E_WORK/silent-log.scn
{
  cat "$VELMORA_ROOT/standin/scenarios/demo.scn"
  printf '%s\n' 'behaviour vote-form=kept' 'ticket-log entries=99' \
    'fault missing-file file=ticket-log race=1 count=1 delay=20s' \
    'fault missing-file file=ticket-log race=4 count=1 delay=10m'
} >"$scenario"
e2e_stage_pat "$scenario" "$folder" Pat98_ID=12345678
printf '[買い目]\r\n1Race=2\r\n4Race=5\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[その他]\r\n獲得時刻=9\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
# Fifteen times real speed: race 1 goes at 10:09, race 4 at 10:39. The step that reads the
# log waits two minutes (its ticks, like the stand-in's delays, run in real time); race 1's
# entry comes after twenty seconds, twice the wait after which the program once voted
# again, race 4's after ten minutes.
export VELMORA_CLOCK=09:34@15
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

# Race 1: proved late, judged, a hit.
box=$(wt box --caption Velmora --timeout 600) || e2e_fail "no message after race 1"
read -r handle text <<<"$box"
[ "$text" = "★購入馬券的中！！★回収：240円／投資：100円" ] || e2e_fail "race 1 ended with: $text"
wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"

# Race 4: nothing in the log while the step waits. The run goes on, the ticket unknown;
# the user stops it.
wt find "$main" --caption "4レースの馬券は購入未確認です" --timeout 400 >/dev/null ||
  e2e_fail "the status line never said race 4's ticket is unknown"
wt box --caption Velmora --timeout 1 >/dev/null && e2e_fail "a box came while the ticket was unknown"
wt click "$button"
box=$(wt box --caption Velmora --timeout 60) || e2e_fail "no message at the user's stop"
read -r handle text <<<"$box"
expected="阪神 4R 単勝 5番 100円の馬券は、PATの投票履歴から購入されたか確かめられませんでした。"
case "$text" in
  "$expected"*) ;;
  *) e2e_fail "race 4 ended with: $text" ;;
esac
e2e_screenshot unknown-ticket
wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the run did not stop"

ledger=$E2E_PAT/standin-ledger.txt
cp "$ledger" "$E2E_ARTIFACTS/standin-ledger.txt" 2>/dev/null || e2e_fail "the stand-in kept no ledger"
tickets=$(grep ' ticket course=' "$ledger")
[ "$(grep -c ' ticket course=' "$ledger")" = 2 ] || e2e_fail "tickets in the ledger: $tickets"
grep -q 'race=1 type=win horse=2 units=1 amount=100 status=0000' <<<"$tickets" &&
  grep -q 'race=4 type=win horse=5 units=1 amount=100 status=0000' <<<"$tickets" ||
  e2e_fail "the ledger's tickets: $tickets"

report=$folder/Velmora-report.html
for _ in $(seq 1 20); do [ -s "$report" ] && break; sleep 0.5; done
cp "$report" "$E2E_ARTIFACTS/" 2>/dev/null || e2e_fail "no day's report"
grep -A1 'id="open-tickets"' "$report" | grep -q '<li>4R 単勝 5番 100円' ||
  e2e_fail "the report does not show race 4's ticket open: $(grep -A2 'id="open-tickets"' "$report")"
# The report's investment counts proved tickets; the open one stands apart, above.
grep -q 'id="invested">100円' "$report" ||
  e2e_fail "the report's investment: $(grep -o 'id="invested">[^<]*' "$report")"
echo "PASS"
