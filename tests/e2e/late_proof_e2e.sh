#!/usr/bin/env bash
# A proof that comes late does not end the day. Race 11's ticket is sold, but its entry
# lands in PAT's ticket log five minutes after the sale, long after the vote's check
# (two minutes of ticks) has given up: the ticket stays unknown and the run goes on,
# reading the log, never voting again. When the entry comes, race 11 is proved and judged
# (a miss), and race 12 is bought once at the ladder's second stake (200 yen), and the day
# ends by itself. The stand-in's ledger holds exactly one ticket for each race.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
scenario=$E2E_WORK/late-proof.scn
cat >"$scenario" <<'SCN'
title 遅れて届く投票履歴
date 2026-04-12
account subscriber=12345678 pin=8147 balance=100000 second=0
timing communication=3s window=300ms
meeting 阪神 kai=2 nichi=6 open=000000000011
  fill races=12 seed=2026 first-post=08:00 every=5m
  race 11 post=10:09
    horse 1 ハヤテノキセキ 岩田亮
    horse 2 ソラノツバサ   北村友一
    horse 3 ミライスター   坂井翔太
    horse 4 カゼノロマン   松本大輔
    horse 5 サクラダンス   鮫島健一
    odds 08:00 4.8 3.1 12.5 25.0 7.4
    result order=1,3,2,4,5 win=480
  race 12 post=11:40
    horse 1 スズカゼ       北村友一
    horse 2 アマノガワ     坂井翔太
    horse 3 ヒノデボシ     岩田亮
    horse 4 シラユキ       松本大輔
    horse 5 コハルビヨリ   鮫島健一
    odds 08:00 2.2 5.5 9.0 14.0 30.0
    result order=4,1,3,5,2 win=1400
fault missing-file file=ticket-log race=11 count=1 delay=5m
SCN
e2e_stage_pat "$scenario" "$folder" Pat98_ID=12345678
printf '[買い目]\r\n11Race=2\r\n12Race=2\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[その他]\r\n獲得時刻=9\r\n[掛け金]\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
for step in $(seq 1 12); do printf '%dRace=%d\r\n' "$step" $((100 * step)); done >>"$folder/Velmora.set"
# Fifteen times real speed: race 11's odds at 10:00 (under two minutes after the start), its
# entry five real minutes (75 minutes of the day) after the sale, race 12 at 11:40.
export VELMORA_CLOCK=09:34@15
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

# The vote's check gives up: the status line names the ticket, and no box stops the run.
wt find "$main" --caption "11レースの馬券は購入未確認です" --timeout 300 >/dev/null ||
  e2e_fail "the status line never said race 11's ticket is unknown"
e2e_screenshot unknown-ticket
wt box --caption Velmora --timeout 1 >/dev/null && e2e_fail "a box came while the ticket was unknown"

# The day runs to its end by itself.
box=$(wt box --caption Velmora --timeout 540) || e2e_fail "the day did not end"
read -r handle text <<<"$box"
[ "$text" = "本日は終了しました。" ] || e2e_fail "the day ended with: $text"
e2e_screenshot day-end
wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the run did not stop"

ledger=$E2E_PAT/standin-ledger.txt
cp "$ledger" "$E2E_ARTIFACTS/standin-ledger.txt" 2>/dev/null || e2e_fail "the stand-in kept no ledger"
tickets=$(grep ' ticket course=' "$ledger")
[ "$(grep -c ' ticket course=' "$ledger")" = 2 ] || e2e_fail "tickets in the ledger: $tickets"
grep -q 'race=11 type=win horse=2 units=1 amount=100 status=0000' <<<"$tickets" &&
  grep -q 'race=12 type=win horse=2 units=2 amount=200 status=0000' <<<"$tickets" ||
  e2e_fail "the ledger's tickets: $tickets"

report=$folder/Velmora-report.html
for _ in $(seq 1 20); do [ -s "$report" ] && break; sleep 0.5; done
cp "$report" "$E2E_ARTIFACTS/" 2>/dev/null || e2e_fail "no day's report"
grep -q '11R</td><td>未確認 11R 単勝 2番 100円（1段目）' "$report" ||
  e2e_fail "the report does not show race 11's ticket left unknown"
grep -q '12R</td><td>購入 12R 単勝 2番 200円（2段目）' "$report" ||
  e2e_fail "the report does not show race 12 bought at the second stake"
grep -q 'id="open-ticket"' "$report" && e2e_fail "the report still shows a ticket open"
echo "PASS"
