#!/usr/bin/env bash
# The four settings panels, each opened from its menu with the keyboard and filled and
# saved through its own controls (the mouse on buttons, the tree and the lists, the
# keyboard in the edits, Tab, arrows and Enter): the settings file then holds the keys in
# code page 932 with the PIN protected, and after a restart the panels show them again.
# On the way: the panels exclude each other, Esc closes one, the pick-only lists ignore
# typing, the version box comes and goes, and readme.wri opens in the word processor.
# Screenshots of each panel, filled and after the restart, are kept.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
settings=$folder/Velmora.set
# PAT's folder below the program's, and a hidden folder the tree must leave out.
mkdir -p "$folder/Pat98" "$folder/Old"
(cd "$folder" && wine cmd /c attrib +h Old) >/dev/null 2>&1 || e2e_fail "attrib +h failed"
pat_dir="$(e2e_winpath "$folder")\\Pat98"

start_velmora() {
  e2e_launch "$folder" Velmora.exe
  main=$(wt wait --class TMainForm --caption "Velmora Ver1.0d" --timeout 60) ||
    e2e_fail "no main window"
}
# A menu command by the keyboard: F10, the arrows given, Enter.
menu() { wt keys "$main" F10 "$@" RETURN || e2e_fail "keys to the menu failed"; }
open_opt() { menu RIGHT RIGHT DOWN; }
open_id_pass() { menu RIGHT RIGHT DOWN DOWN; }
open_tan_kai() { menu RIGHT RIGHT DOWN DOWN DOWN; }
open_unattended() { menu RIGHT RIGHT DOWN DOWN DOWN DOWN; }
# The panel whose title bar reads $1.
panel_titled() {
  local title
  title=$(wt find "$main" --class Static --caption "$1" --timeout 5) || e2e_fail "no panel $1"
  wt parent "$title"
}
shown() { ! wt tree "$1" | head -1 | grep -q ' hidden'; }
wait_shown() {
  local _
  for _ in $(seq 1 25); do shown "$1" && return 0; sleep 0.2; done
  return 1
}
wait_hidden() {
  local _
  for _ in $(seq 1 25); do shown "$1" || return 0; sleep 0.2; done
  return 1
}
# The $3-th (from 1) window of class $2 inside $1, in reading order (top, then left).
nth() {
  wt tree "$1" | awk -v class="$2" '$2 == class {
      match($0, /\[-?[0-9]+,-?[0-9]+/); split(substr($0, RSTART + 1, RLENGTH - 1), at, ",")
      print at[2], at[1], $1 }' | sort -n -k1,1 -k2,2 | sed -n "${3}p" | cut -d' ' -f3
}
# A value of the settings file, read as code page 932.
ini() {
  iconv -f CP932 -t UTF-8 "$settings" | tr -d '\r' | awk -v section="[$1]" -v key="$2" '
    $0 == section { inside = 1; next }
    /^\[/ { inside = 0 }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }'
}
expect_text() {
  local got
  got=$(wt get-text "$1")
  [ "$got" = "$2" ] || e2e_fail "$3: \"$got\", not \"$2\""
}

start_velmora

# --- the directory panel
open_opt
opt=$(panel_titled "Pat98 for Win 起動ﾃﾞｨﾚｸﾄﾘ")
wait_shown "$opt" || e2e_fail "the directory panel did not open"
dir_edit=$(wt find "$opt" --class Edit)
expect_text "$dir_edit" 'C:\Progra~1\Pat98' "the directory panel opened with"
wt click "$(wt find "$opt" --class Button --caption ディレクトリ)"
tree=$(wt find "$opt" --class SysTreeView32)
wait_shown "$tree" || e2e_fail "the tree did not show"
[ "$(wt count "$tree")" = 2 ] || e2e_fail "the tree holds $(wt count "$tree") nodes, not the root and Pat98"
row=$(wt item-height "$tree")
wt mouse "$tree" 48 $((row + row / 2))  # the second row: Pat98
expect_text "$dir_edit" "$pat_dir" "a click on Pat98 showed"
sleep 0.5
e2e_screenshot_window directory-panel "$main"
# Tab leaves the tree for "設定". (Under Wine the menu keys are not taken while the
# tree has the focus.)
wt keys "$main" TAB
[ "$(wt focus "$main")" = "$(wt find "$opt" --class Button --caption 設定)" ] ||
  e2e_fail "Tab did not go from the tree to 設定"

# The panels exclude each other; Esc closes; the directory clicked stays in force.
open_id_pass
id_pass=$(panel_titled "Pat98 for Win 初期設定")
wait_shown "$id_pass" || e2e_fail "the login panel did not open"
shown "$opt" && e2e_fail "the directory panel stayed open beside the login panel"
wt keys "$main" ESCAPE
wait_hidden "$id_pass" || e2e_fail "Esc did not close the login panel"
open_opt
wait_shown "$opt" || e2e_fail "the directory panel did not open again"
[ "$(wt count "$tree")" = 2 ] || e2e_fail "the tree was not as the last listing left it"
expect_text "$dir_edit" "$pat_dir" "the directory panel reopened with"
wt click "$(wt find "$opt" --class Button --caption 設定)"
wait_hidden "$opt" || e2e_fail "設定 did not close the directory panel"
[ "$(ini Option Pat98_Dir)" = "$pat_dir" ] || e2e_fail "Pat98_Dir is \"$(ini Option Pat98_Dir)\""

# --- the login panel, by the keyboard alone: the edits refuse a ninth and a fifth
# character, Tab goes on to the speed buttons, an arrow picks "4", Enter saves.
open_id_pass
wait_shown "$id_pass" || e2e_fail "the login panel did not open"
id_edit=$(nth "$id_pass" Edit 1)
pin_edit=$(nth "$id_pass" Edit 2)
[ "$(wt focus "$main")" = "$id_edit" ] || e2e_fail "the keyboard did not start on the number"
wt keys "$main" END BACK BACK BACK BACK BACK BACK BACK BACK text:123456789 \
  TAB END BACK BACK BACK BACK text:24680 TAB TAB TAB RIGHT
expect_text "$id_edit" 12345678 "the subscriber number"
[ "$(wt focus "$main")" = "$(wt find "$id_pass" --class Button --caption 4)" ] ||
  e2e_fail "Tab and the arrow did not reach speed 4"
[ "$(wt checked "$(wt find "$id_pass" --class Button --caption 4)")" = 1 ] ||
  e2e_fail "the arrow did not choose speed 4"
e2e_screenshot_window login-panel "$main"
wt keys "$main" RETURN
wait_hidden "$id_pass" || e2e_fail "Enter did not save the login panel"
[ "$(ini Option Pat98_ID)" = 12345678 ] || e2e_fail "Pat98_ID is \"$(ini Option Pat98_ID)\""
[ "$(ini Option PatControlSpeed)" = 4 ] || e2e_fail "PatControlSpeed is not 4"
pin=$(ini Option Pat98_PW)
case "$pin" in
  protected:*) ;;
  *) e2e_fail "the PIN is stored as \"$pin\"" ;;
esac
grep -q 2468 "$settings" && e2e_fail "the PIN is in the settings file in the clear"

# --- the bet registration panel: place tickets, the designated chase, horse 9 in race 2,
# a stake of 200 yen on the first step, the odds nine minutes ahead.
open_tan_kai
tan_kai=$(panel_titled "単複勝 買い目登録")
wait_shown "$tan_kai" || e2e_fail "the bet registration panel did not open"
wt click "$(wt find "$tan_kai" --class Button --caption 複勝式)"
wt click "$(wt find "$tan_kai" --class Button --caption 指定追い上げ型)"
rows=$(wt find "$tan_kai" --class VelmoraPanel --caption "単複勝 買い目")
horse_1=$(nth "$rows" ComboBox 1)
horse_2=$(nth "$rows" ComboBox 2)
lead=$(wt find "$(wt find "$tan_kai" --class VelmoraPanel --caption オッズ取得)" --class ComboBox)
wt pick "$horse_2" 9 || e2e_fail "horse 9 could not be picked for race 2"
wt pick "$lead" 6 || e2e_fail "9 minutes could not be picked"
stake_1=$(nth "$rows" Edit 1)
wt mouse "$stake_1" 30 8
wt keys "$main" END BACK BACK BACK text:200 SHIFT+TAB text:5 DOWN UP
[ "$(wt focus "$main")" = "$horse_1" ] || e2e_fail "Shift+Tab did not reach race 1's list"
[ "$(wt selected "$horse_1")" = 0 ] || e2e_fail "typing into race 1's list changed it"
expect_text "$stake_1" 200 "the first stake"
e2e_screenshot_window bet-registration-panel "$main"
wt click "$(wt find "$tan_kai" --class Button --caption 設定)"
wait_hidden "$tan_kai" || e2e_fail "設定 did not close the bet registration panel"
for check in "買い方 購入勝式 2" "買い方 方法 1" "買い目 1Race 0" "買い目 2Race 9" \
  "掛け金 1Race 200" "掛け金 12Race 1600" "買い方 条件倍率 2" "その他 獲得時刻 9"; do
  set -- $check
  [ "$(ini "$1" "$2")" = "$3" ] || e2e_fail "[$1] $2 is \"$(ini "$1" "$2")\", not $3"
done
# Written in code page 932: the section names' bytes are Shift-JIS, not UTF-8.
grep -qF "$(printf '[買い目]' | iconv -f UTF-8 -t CP932)" "$settings" ||
  e2e_fail "the settings file is not in code page 932"
grep -qF '[買い目]' "$settings" && e2e_fail "the settings file holds UTF-8"

# --- the resume and limits panel: Space ticks the resume, the count is picked, a wrong
# amount is refused with its box and the focus, Enter saves.
open_unattended
unattended=$(panel_titled "自動再開・本日の上限")
wait_shown "$unattended" || e2e_fail "the resume and limits panel did not open"
resume_check=$(wt find "$unattended" --class Button --caption "PAT の障害で止まったとき、自動で再開する")
[ "$(wt focus "$main")" = "$resume_check" ] || e2e_fail "the keyboard did not start on the resume"
wt keys "$main" SPACE
[ "$(wt checked "$resume_check")" = 1 ] || e2e_fail "Space did not tick the resume"
wt pick "$(wt find "$unattended" --class ComboBox)" 4 || e2e_fail "5 resumes could not be picked"
limits=$(wt find "$unattended" --class VelmoraPanel --caption "本日の上限（0 は上限なし）")
invest_edit=$(nth "$limits" Edit 1)
loss_edit=$(nth "$limits" Edit 2)
wt mouse "$invest_edit" 30 8
wt keys "$main" END BACK text:30000 TAB END BACK text:1.5 RETURN
box=$(wt box --caption Velmora --timeout 10) || e2e_fail "no box for a wrong limit"
read -r handle text <<<"$box"
[ "$text" = "入力上限額データが間違っています。(円単位の数字を入力してください。上限なしは0です。)" ] ||
  e2e_fail "a wrong limit gave: $text"
wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"
wait_shown "$unattended" || e2e_fail "the panel closed on a wrong limit"
[ "$(wt focus "$main")" = "$loss_edit" ] || e2e_fail "the wrong limit did not get the focus"
[ "$(ini 自動再開 有効)" = "" ] || e2e_fail "a wrong limit saved the resume"
wt keys "$main" END BACK BACK BACK text:10000
e2e_screenshot_window resume-and-limits-panel "$main"
wt keys "$main" RETURN
wait_hidden "$unattended" || e2e_fail "Enter did not save the resume and limits panel"
for check in "自動再開 有効 1" "自動再開 回数 5" "上限 投資 30000" "上限 損失 10000"; do
  set -- $check
  [ "$(ini "$1" "$2")" = "$3" ] || e2e_fail "[$1] $2 is \"$(ini "$1" "$2")\", not $3"
done
cp "$settings" "$E2E_ARTIFACTS/Velmora.set"

# --- the version box, and readme.wri in the word processor
menu RIGHT RIGHT RIGHT DOWN DOWN DOWN
box=$(wt wait --class TTitleForm --caption Velmora --timeout 10) || e2e_fail "no version box"
e2e_screenshot version-box
wt wait-gone "$box" --timeout 10 || e2e_fail "the version box stayed"
menu DOWN
wordpad=$(wt wait --class WORDPADTOP --timeout 30) || e2e_fail "readme.wri did not open"
document=$(wt find "$wordpad" --class RichEdit20W --timeout 10) || e2e_fail "no document window"
wt get-text "$document" | grep -q "暗証番号" || e2e_fail "readme.wri does not read as Japanese"
sleep 1
e2e_screenshot_window readme "$wordpad"
wt close "$wordpad"

# --- after a restart, the panels show what was saved
wt close "$main"
wt wait-gone "$main" --timeout 20 || e2e_fail "the program did not end"
start_velmora
open_opt
opt=$(panel_titled "Pat98 for Win 起動ﾃﾞｨﾚｸﾄﾘ")
wait_shown "$opt" || e2e_fail "the directory panel did not open after the restart"
expect_text "$(wt find "$opt" --class Edit)" "$pat_dir" "after the restart the directory"
e2e_screenshot_window directory-panel-restarted "$main"
open_id_pass
id_pass=$(panel_titled "Pat98 for Win 初期設定")
wait_shown "$id_pass" || e2e_fail "the login panel did not open after the restart"
expect_text "$(nth "$id_pass" Edit 1)" 12345678 "after the restart the subscriber number"
[ "$(wt checked "$(wt find "$id_pass" --class Button --caption 4)")" = 1 ] ||
  e2e_fail "after the restart speed 4 is not chosen"
e2e_screenshot_window login-panel-restarted "$main"
open_tan_kai
tan_kai=$(panel_titled "単複勝 買い目登録")
wait_shown "$tan_kai" || e2e_fail "the bet registration panel did not open after the restart"
rows=$(wt find "$tan_kai" --class VelmoraPanel --caption "単複勝 買い目")
[ "$(wt selected "$(nth "$rows" ComboBox 2)")" = 9 ] || e2e_fail "after the restart race 2 is not 9"
expect_text "$(nth "$rows" Edit 1)" 200 "after the restart the first stake"
[ "$(wt checked "$(wt find "$tan_kai" --class Button --caption 複勝式)")" = 1 ] ||
  e2e_fail "after the restart place tickets are not chosen"
[ "$(wt checked "$(wt find "$tan_kai" --class Button --caption 指定追い上げ型)")" = 1 ] ||
  e2e_fail "after the restart the designated chase is not chosen"
e2e_screenshot_window bet-registration-panel-restarted "$main"
open_unattended
unattended=$(panel_titled "自動再開・本日の上限")
wait_shown "$unattended" || e2e_fail "the resume and limits panel did not open after the restart"
[ "$(wt checked "$(wt find "$unattended" --class Button --caption "PAT の障害で止まったとき、自動で再開する")")" = 1 ] ||
  e2e_fail "after the restart the resume is off"
[ "$(wt selected "$(wt find "$unattended" --class ComboBox)")" = 4 ] ||
  e2e_fail "after the restart the count is not 5"
limits=$(wt find "$unattended" --class VelmoraPanel --caption "本日の上限（0 は上限なし）")
expect_text "$(nth "$limits" Edit 1)" 30000 "after the restart the investment limit"
expect_text "$(nth "$limits" Edit 2)" 10000 "after the restart the loss limit"
e2e_screenshot_window resume-and-limits-panel-restarted "$main"
echo "PASS"
