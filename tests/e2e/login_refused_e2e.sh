#!/usr/bin/env bash
# Before the real PAT, under Wine. The check before the day ("メニュー" → "PAT接続チェック")
# finds the stand-in in PAT's folder by its version resource and says what to mend. Then a
# PAT that refuses the PIN: the run ends with PAT's own words in Velmora's message, which
# names the stop record; the record names step 0 and PAT's windows and holds neither the
# subscriber number nor the PIN; the day's report leads to it.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
scenario=$E2E_WORK/refused.scn
{
  cat "$VELMORA_ROOT/standin/scenarios/demo.scn"
  printf '%s\n' 'fault login-refused count=9 text="暗証番号が違います。(E0102)"'
} >"$scenario"
e2e_stage_pat "$scenario" "$folder" Pat98_ID=12345678
# One second before the morning gate, sixty times real speed.
export VELMORA_CLOCK=09:34:59@60
e2e_launch "$folder" Velmora.exe
main=$(wt wait --class TMainForm --caption "Velmora Ver1.0d" --timeout 60) || e2e_fail "no main window"

# --- the check before the day
wt keys "$main" F10 DOWN DOWN DOWN DOWN RETURN || e2e_fail "keys to the menu failed"
box=$(wt box --caption Velmora --timeout 15) || e2e_fail "no check after PAT接続チェック"
e2e_screenshot pre-day-check
for line in "× $(e2e_winpath "$E2E_PAT")\\Pat98.Exe は Velmora の練習用プログラム" \
  "○ 暗証番号が入っています。" "○ PAT は起動していません。" "△ PAT のフォルダーに patwin.def がありません"; do
  case "$box" in
    *"$line"*) ;;
    *) e2e_fail "the check lacks \"$line\": $box" ;;
  esac
done
case "$box" in *12345678* | *8147*) e2e_fail "the check shows the account: $box" ;; esac
ok=$(wt find "${box%% *}" --class Button --timeout 5) || e2e_fail "no OK in the check"
wt click "$ok"
wt wait-gone "${box%% *}" --timeout 10 || e2e_fail "the check stayed"

# --- PAT refuses the PIN
button=$(wt find "$main" --caption "AUTO実行" --timeout 10) || e2e_fail "no AUTO実行 button"
wt click "$button"
box=$(wt box --caption Velmora --timeout 90) || e2e_fail "no message after PAT's refusal"
e2e_screenshot refused-message
case "$box" in
  *"PATがログインを受け付けませんでした。"*"PATの表示：「暗証番号が違います。(E0102)」"*"停止の記録: "*) ;;
  *) e2e_fail "unexpected message: $box" ;;
esac
record=$(ls "$folder"/Velmora-stop-*.txt 2>/dev/null | head -1)
[ -n "$record" ] || e2e_fail "no stop record beside the settings"
cp "$record" "$E2E_ARTIFACTS/"
case "$box" in *"$(basename "$record")"*) ;; *) e2e_fail "the message does not name $(basename "$record")" ;; esac
grep -q "手順 0 (Mtrix_InputIDPW)" "$record" || e2e_fail "the record does not name step 0"
grep -q "ThunderRT6FormDC「JRA PAT  for  Win 98/95」" "$record" || e2e_fail "the record lacks PAT's log-in window"
grep -q "WM_PASTE <PIN>" "$record" || e2e_fail "the record lacks the PIN's paste by name"
grep -q "暗証番号が違います。(E0102)" "$record" || e2e_fail "the record lacks PAT's words"
if grep -qE '12345678|8147|１２３４５６７８|８１４７' "$record"; then
  e2e_fail "the record holds the account"
fi
[ "$(identify -format %m "${record%.txt}.png" 2>/dev/null)" = PNG ] || e2e_fail "no PNG of the screen beside the record"
wt click "$(wt find "${box%% *}" --class Button --timeout 5)"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the run did not end stopped"
grep -q "href=\"$(basename "$record")\"" "$folder/Velmora-report.html" ||
  e2e_fail "the day's report does not lead to the record"
echo "PASS"
