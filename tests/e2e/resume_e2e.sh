#!/usr/bin/env bash
# The unattended day under Wine: the demo day with PAT closing once halfway through race
# 1's odds download, and "[自動再開] 有効=1". Velmora.exe says on its status line that it resumes
# instead of a box, closes what is left of PAT, starts the run again by itself and still
# buys race 1 (horse 2), then race 4 (horse 5): the tickets of the day without the fault
# (day_e2e.sh). The stand-in's ledger holds exactly one ticket per bought race, no box but
# the hit message ever comes up, and the day's report shows the resume and its reason.
#
# Pat98.exe reads its scenario at every start, and relative times count from that start:
# the scenario is given absolute times, so that the restarted PAT keeps the day's clock,
# and loses its fault once the fault has acted, as PAT closing does not repeat by itself.
# The resumed run must reach race 1's odds while three minutes are left before its post:
# the demo clock runs four times real speed only, since PAT's windows, its communications
# and the ten-second wait of the resume all run in real time.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

# The demo day's "+N m" times counted from 9:14: race 1 goes at 9:49 (its odds at 9:40,
# soon after the log-in), race 4 at 10:19.
base_minutes=$((9 * 60 + 14))
scenario=$E2E_WORK/resume.scn
{
  perl -pe 's/\+(\d+)m\b/sprintf("%02d:%02d", int(('"$base_minutes"' + $1) \/ 60), ('"$base_minutes"' + $1) % 60)/ge' \
    "$VELMORA_ROOT/standin/scenarios/demo.scn"
  printf '%s\n' 'fault pat-closes phase=odds count=1'
} >"$scenario"
grep -v '^ *#' "$scenario" | grep -q '+[0-9]' && e2e_fail "a relative time is left in the scenario"

folder=$(e2e_stage_velmora)
e2e_stage_pat "$scenario" "$folder" Pat98_ID=12345678
printf '[買い目]\r\n1Race=2\r\n4Race=5\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[その他]\r\n獲得時刻=9\r\n[自動再開]\r\n有効=1\r\n回数=3\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
export VELMORA_CLOCK=09:34:55@4
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

ledger=$E2E_PAT/standin-ledger.txt
tickets() { grep ' ticket course=' "$ledger" 2>/dev/null; }
resumed=0
# Until race 4's ticket is in the ledger: the resume on the status line, and no box but
# the hit message of race 1, which is answered as its reader would.
for _ in $(seq 1 900); do
  if [ "$resumed" = 0 ] && wt tree "$main" | grep -q '自動再開します（1/3回目）'; then
    resumed=1
    echo "$(date +%T) resume on the status line: $(wt tree "$main" | grep -o '"[^"]*自動再開します（1/3回目）[^"]*"')"
    e2e_screenshot_window resume-on-status-line "$main"
    grep -v '^fault pat-closes' "$scenario" >"$E2E_PAT/standin.scn"
  fi
  if box=$(wt box --caption Velmora --timeout 1); then
    read -r handle text <<<"$box"
    case "$text" in
      ★購入馬券的中！！★*) wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)" ;;
      *) e2e_fail "a box came up: $text" ;;
    esac
  fi
  tickets | grep -q 'race=4 ' && break
done
[ "$resumed" = 1 ] || e2e_fail "the resume never showed on the status line"
tickets | grep -q 'race=4 ' || e2e_fail "race 4 was not bought: $(tickets)"
cp "$ledger" "$E2E_ARTIFACTS/standin-ledger.txt"

# Exactly the two tickets of the day without the fault, each once.
[ "$(tickets | wc -l)" = 2 ] || e2e_fail "tickets in the ledger: $(tickets)"
tickets | grep -q 'race=1 type=win horse=2 units=1 amount=100 status=0000' ||
  e2e_fail "no accepted 100-yen ticket on race 1, horse 2: $(tickets)"
tickets | grep -q 'race=4 type=win horse=5 units=1 amount=100 status=0000' ||
  e2e_fail "no accepted 100-yen ticket on race 4, horse 5: $(tickets)"

# The user stops the run: the report written then shows the day with its one resume.
report=$folder/Velmora-report.html
rm -f "$report"
wt click "$button"
wt wait-text "$button" --text "AUTO実行" --timeout 30 || e2e_fail "the run did not stop"
for _ in $(seq 1 20); do [ -s "$report" ] && break; sleep 0.5; done
cp "$report" "$E2E_ARTIFACTS/" 2>/dev/null || e2e_fail "no day's report"
resumes=$(sed -n '/<table id="resumes">/,/<\/table>/p' "$report")
[ -n "$resumes" ] || e2e_fail "the report has no resume table"
[ "$(grep -c '<td class="n">' <<<"$resumes")" = 1 ] || e2e_fail "resumes in the report: $resumes"
echo "resume in the report: $(grep '<td class="n">' <<<"$resumes" | sed -e 's/<[^>]*>/ /g')"
grep -q 'id="invested">200円' "$report" || e2e_fail "the report's investment: $(grep -o 'id="invested">[^<]*' "$report")"
wt box --caption Velmora --timeout 1 >/dev/null && e2e_fail "a box is on the screen at the end"
echo "PASS"
