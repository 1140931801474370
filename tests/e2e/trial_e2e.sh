#!/usr/bin/env bash
# "メニュー" → "PAT試走（購入しない）" under Wine, against the stand-in as Pat98.exe playing the
# demo day with all its races still to come: the trial ends with its box; its report
# (Velmora-trial-*.txt beside the settings) shows every step and file OK, names PAT's vote
# window among what it checked and holds neither the subscriber number nor the PIN (made
# easy to find, in half- and full-width digits); PAT's ticket log is unchanged byte for
# byte and the stand-in's ledger holds no ticket.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

subscriber=73519046
pin=9264
folder=$(e2e_stage_velmora)
scenario=$E2E_WORK/trial.scn
sed "s/^account .*/account subscriber=$subscriber pin=$pin balance=100000 second=0/" \
  "$VELMORA_ROOT/standin/scenarios/demo.scn" >"$scenario"
e2e_stage_pat "$scenario" "$folder" Pat98_ID=$subscriber Pat98_PW=$pin
printf '[買い目]\r\n1Race=2\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[掛け金]\r\n1Race=100\r\n' |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
# An empty ticket log of an earlier day (count 00), which the trial must leave as it is.
printf '%19s00%2603s' '' '' >"$E2E_PAT/Lg-File.jra"
cp "$E2E_PAT/Lg-File.jra" "$E2E_WORK/log-before"

# Real speed from 9:30: race 1 goes at 10:05, long after the trial.
export VELMORA_CLOCK=09:30
e2e_launch "$folder" Velmora.exe
main=$(wt wait --class TMainForm --caption "Velmora Ver1.0d" --timeout 60) || e2e_fail "no main window"
# The fifth item of "メニュー", after the check before the day.
wt keys "$main" F10 DOWN DOWN DOWN DOWN DOWN RETURN || e2e_fail "keys to the menu failed"
wt wait --class ThunderRT6FormDC --caption "投票" --timeout 240 >/dev/null ||
  e2e_fail "the trial never opened PAT's vote window"
box=$(wt box --caption Velmora --timeout 240) || e2e_fail "the trial did not end with its box"
e2e_screenshot trial-ended
case "$box" in
  *"PAT試走が終わりました。購入はしていません。"*"違い: 0件"*"Velmora-trial-"*) ;;
  *) e2e_fail "unexpected box: $box" ;;
esac
wt click "$(wt find "${box%% *}" --class Button --timeout 5)"

reports=("$folder"/Velmora-trial-*.txt)
[ -f "${reports[0]}" ] || e2e_fail "no Velmora-trial-*.txt beside the settings"
report=${reports[0]}
cp "$report" "$E2E_ARTIFACTS/"
grep -q '^結果: 違いはありませんでした。' "$report" || e2e_fail "the report found differences"
grep -q '^\[違い\]' "$report" && e2e_fail "a step or file differs: $(grep '^\[違い\]' "$report")"
grep -q '探したもの: ウインドウ ThunderRT6FormDC「投票」（投票） → ありました' "$report" ||
  e2e_fail "the report does not name PAT's vote window"
grep -q '^\[OK\] 馬券の入力（投票はしません）' "$report" || e2e_fail "the ticket was not keyed"
grep -q '阪神 1レース 単勝 2番 掛け金 100円（口数 001）' "$report" ||
  e2e_fail "the report does not give the ticket the settings key"
wide() { echo "$1" | sed 'y/0123456789/０１２３４５６７８９/'; }
for secret in "$subscriber" "$pin" "$(wide "$subscriber")" "$(wide "$pin")"; do
  grep -q "$secret" "$report" && e2e_fail "the report holds a secret ($secret)"
done

cmp -s "$E2E_PAT/Lg-File.jra" "$E2E_WORK/log-before" || e2e_fail "PAT's ticket log changed"
ledger=$E2E_PAT/standin-ledger.txt
if [ -f "$ledger" ]; then
  cp "$ledger" "$E2E_ARTIFACTS/"
  tickets=$(grep -c ' ticket course=' "$ledger")
  [ "$tickets" = 0 ] || e2e_fail "$tickets tickets in the stand-in's ledger"
fi
echo "PASS"
