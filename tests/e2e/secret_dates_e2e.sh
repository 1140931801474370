#!/usr/bin/env bash
# Secrets that look like the day, under Wine: the PIN is this year and the subscriber
# number today's date. PAT hangs at its information window; the run stops with its
# numbered time-out. The stop record's name, as the message gives it, and its dates read
# as they are (a mask of the PIN would turn them into "<PIN>-..."), the record holds
# neither secret where PAT's windows and words are, and the screen's picture beside it is
# a PNG of the screen.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

year=$(date +%Y)
today=$(date +%Y%m%d)
scenario=$E2E_WORK/secret-dates.scn
sed "s/^account subscriber=12345678 pin=8147/account subscriber=$today pin=$year/" \
  "$VELMORA_ROOT/standin/scenarios/demo.scn" >"$scenario"
grep -q "^account subscriber=$today pin=$year" "$scenario" || e2e_fail "the account was not set"

folder=$(e2e_stage_velmora)
e2e_stage_pat "$scenario" "$folder" "Pat98_ID=$today" "Pat98_PW=$year"
export VELMORA_STANDIN_HANG=パドック
export VELMORA_CLOCK=09:34@10
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting
wt wait --class ThunderRT6FormDC --caption "パドック" --timeout 60 >/dev/null ||
  e2e_fail "PAT's information window did not come"

box=$(wt box --caption Velmora --timeout 120) || e2e_fail "no message while PAT hangs"
e2e_screenshot timeout-message
record=$(ls "$folder"/Velmora-stop-*.txt 2>/dev/null | head -1)
[ -n "$record" ] || e2e_fail "no stop record beside the settings"
cp "$record" "$E2E_ARTIFACTS/"
name=$(basename "$record")
case "$name" in
  "Velmora-stop-$today-"*.txt) ;;
  *) e2e_fail "the record's name is $name" ;;
esac
case "$box" in
  *"ウインドウ間通信異常(エラーコードNo.0011)"*"停止の記録: "*"\\$name"*) ;;
  *) e2e_fail "the message does not name the record as it is: $box" ;;
esac
case "$box" in *"<PIN>"* | *"<subscriber number>"*) e2e_fail "the message points at a secret: $box" ;; esac
grep -q "^記録した時刻: ${year}-" "$record" || e2e_fail "the record's time is not as it is"
if grep -qE '<PIN>-|<subscriber number>[-0-9]|<PIN>[0-9]' "$record"; then
  e2e_fail "a mask in the record points at a secret: $(grep -E '<PIN>|<subscriber number>' "$record")"
fi
# PAT's windows and words: neither secret, in either width.
wide_year=$(echo "$year" | sed 'y/0123456789/０１２３４５６７８９/')
if grep -E "「[^」]*(\b$today\b|\b$year\b|$wide_year)[^」]*」" "$record" | grep -v '^記録した時刻'; then
  e2e_fail "a caption or PAT's words in the record hold a secret"
fi
picture=${record%.txt}.png
[ -s "$picture" ] || e2e_fail "no picture of the screen beside the record"
read -r format width height < <(identify -format '%m %w %h\n' "$picture" 2>/dev/null | head -1)
[ "$format" = PNG ] && [ "$width" = 1280 ] && [ "$height" = 1024 ] ||
  e2e_fail "the picture is '$format' ${width}x$height, not a PNG of the 1280x1024 screen"
echo "picture: $(stat -c %s "$picture") bytes, ${width}x$height"
wt click "$(wt find "${box%% *}" --class Button --timeout 5)"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the run did not end stopped"
echo "PASS"
