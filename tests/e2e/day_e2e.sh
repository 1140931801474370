#!/usr/bin/env bash
# A whole short racing day under the demo clock: Velmora.exe buys race 1 (horse 2, which
# wins) and race 4 (horse 5, which does not) from Pat98.exe, reads both results on the
# animated board (screenshots near frames 0, 20 and 60), shows the hit message, moves
# the ladder, and ends the day with "本日は終了しました。". The stand-in's ledger holds
# exactly the two tickets and the one payout. Velmora's GDI and USER objects, kernel
# handles and heap are no higher at the end of the day than after the first result.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678
printf '[買い目]\r\n1Race=2\r\n4Race=5\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[その他]\r\n獲得時刻=9\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
# Fifteen times real speed: race 1 goes at 10:09, race 4 at 10:39, the last race at 11:49.
export VELMORA_CLOCK=09:34@15
e2e_log_resources
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

# Race 1's result: the board comes up and animates; the hit message is up meanwhile.
board=$(wt find "$main" --caption "レース結果" --timeout 5) || e2e_fail "no result board"
shown=0
for _ in $(seq 1 600); do
  # A look that fails (wintool could not read the window) says nothing either way.
  if tree=$(wt tree "$board") && [ -n "$tree" ]; then
    head -1 <<<"$tree" | grep -q hidden || { shown=1; break; }
  else
    echo "$(date +%T) wintool tree failed" >>"$E2E_ARTIFACTS/failed-looks.txt"
  fi
  sleep 0.5
done
[ "$shown" = 1 ] || e2e_fail "the result board was not shown"
e2e_screenshot_window board-frame-0 "$main"
sleep 2
e2e_screenshot_window board-frame-20 "$main"
sleep 4
e2e_screenshot_window board-frame-60 "$main"
box=$(wt box --caption Velmora --timeout 10) || e2e_fail "no hit message"
read -r handle text <<<"$box"
[ "$text" = "★購入馬券的中！！★回収：240円／投資：100円" ] || e2e_fail "the hit message reads: $text"
wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"
after_first_result=$(e2e_resources_now)

# Race 4 is bought and missed; after the last race the day ends.
box=$(wt box --caption Velmora --timeout 600) || e2e_fail "the day did not end"
read -r handle text <<<"$box"
[ "$text" = "本日は終了しました。" ] || e2e_fail "the run ended with: $text"
e2e_screenshot_window day-over "$main"
wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"
wt wait-text "$button" --text "AUTO実行" --timeout 10 || e2e_fail "the run did not stop"
e2e_expect_flat "$after_first_result" "$(e2e_resources_now)"

ledger=$E2E_PAT/standin-ledger.txt
cp "$ledger" "$E2E_ARTIFACTS/standin-ledger.txt" 2>/dev/null || e2e_fail "the stand-in kept no ledger"
tickets=$(grep ' ticket course=' "$ledger")
[ "$(grep -c ' ticket course=' "$ledger")" = 2 ] || e2e_fail "tickets in the ledger: $tickets"
grep -q 'race=1 type=win horse=2 units=1 amount=100 status=0000' <<<"$tickets" ||
  e2e_fail "no accepted 100-yen ticket on race 1, horse 2: $tickets"
grep -q 'race=4 type=win horse=5 units=1 amount=100 status=0000' <<<"$tickets" ||
  e2e_fail "no accepted 100-yen ticket on race 4, horse 5 (the ladder back at its first step): $tickets"
payouts=$(grep ' payout course=' "$ledger" || true)
[ "$(grep -c ' payout course=' "$ledger")" = 1 ] && grep -q 'race=1 type=win horse=2 amount=240' <<<"$payouts" ||
  e2e_fail "payouts in the ledger: $payouts"

# The day's report beside the settings file: the two tickets, the one return, no account.
report=$folder/Velmora-report.html
for _ in $(seq 1 20); do [ -s "$report" ] && break; sleep 0.5; done
cp "$report" "$folder/Velmora-tickets.csv" "$E2E_ARTIFACTS/" 2>/dev/null || e2e_fail "no day's report"
grep -q 'id="invested">200円' "$report" && grep -q 'id="returned">240円' "$report" ||
  e2e_fail "the report's totals: $(grep -o 'id="[a-z]*">[^<]*' "$report" | tr '\n' ' ')"
[ "$(grep -c ',単勝,' "$folder/Velmora-tickets.csv")" = 2 ] || e2e_fail "tickets in the report's CSV"
grep -q 12345678 "$report" "$folder/Velmora-tickets.csv" && e2e_fail "the report holds the subscriber number"
echo "PASS"
