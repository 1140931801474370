#!/usr/bin/env bash
# Last year's files of the day's names lie in PAT's folder (the names hold no year): race
# cards with other post times, and a race 11 result won by horse 1. Today horse 1 comes
# second in race 11 and today's result comes late. The race cards are downloaded again,
# the ticket is judged by today's result when it comes, and no hit is shown.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
scenario=$E2E_WORK/stale-result.scn
cat >"$scenario" <<'SCN'
title 去年のファイルが残る開催日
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
    odds 08:00 2.0 3.1 12.5 25.0 7.4
    result order=3,1,2,4,5 win=1250
  race 12 post=10:19
    horse 1 スズカゼ       北村友一
    horse 2 アマノガワ     坂井翔太
    horse 3 ヒノデボシ     岩田亮
    odds 08:00 2.2 5.5 9.0
    result order=2,1,3 win=550
stale-files
fault missing-file file=result race=11 count=1 delay=20s
SCN
e2e_stage_pat "$scenario" "$folder" Pat98_ID=12345678
printf '[買い目]\r\n11Race=1\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[その他]\r\n獲得時刻=9\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
export VELMORA_CLOCK=09:34@15
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

# Last year's card says 10:04; today's says 10:09.
wt find "$main" --caption "10時09分 発走" --timeout 180 >/dev/null ||
  e2e_fail "race 11's card is not today's"

box=$(wt box --caption Velmora --timeout 420) || e2e_fail "the day did not end"
read -r handle text <<<"$box"
[ "$text" = "本日は終了しました。" ] || e2e_fail "a box other than the day's end: $text"
e2e_screenshot day-end
wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the run did not stop"

ledger=$E2E_PAT/standin-ledger.txt
cp "$ledger" "$E2E_ARTIFACTS/standin-ledger.txt" 2>/dev/null || e2e_fail "the stand-in kept no ledger"
grep -q ' ticket course=9 race=11 type=win horse=1 units=1 amount=100 status=0000' "$ledger" ||
  e2e_fail "the ledger: $(cat "$ledger")"
grep -q ' payout course=' "$ledger" && e2e_fail "PAT paid out: $(cat "$ledger")"
report=$folder/Velmora-report.html
for _ in $(seq 1 20); do [ -s "$report" ] && break; sleep 0.5; done
cp "$report" "$E2E_ARTIFACTS/" 2>/dev/null || e2e_fail "no day's report"
grep -q '11R</td><td>不的中' "$report" || e2e_fail "the report does not show race 11 missed"
echo "PASS"
