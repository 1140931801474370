#!/usr/bin/env bash
# Velmora.exe starts with its splash, then its main window with the clock running;
# "AUTO実行" without PAT in the directory says so, and the button reads "AUTO実行" again.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
# PAT's directory points at an empty folder: no Pat98.Exe there.
mkdir -p "$folder/NoPat"
printf '[Option]\r\nPat98_Dir=%s\r\n' "$(e2e_winpath "$folder/NoPat")" >"$folder/Velmora.set"
e2e_launch "$folder" Velmora.exe

splash=$(wt wait --class TTitleForm --caption Velmora --timeout 30) || e2e_fail "no splash"
e2e_screenshot_window splash "$splash"
main=$(wt wait --class TMainForm --caption "Velmora Ver1.0d" --timeout 30) ||
  e2e_fail "no main window captioned Velmora Ver1.0d"
wt wait-gone "$splash" --timeout 5 || e2e_fail "the splash stayed after the main window came"

read -r width height < <(wt client "$main")
[ "$width" = 688 ] && [ "$height" = 401 ] || e2e_fail "client area is ${width}x$height, not 688x401"
read -r left top _ < <(wt rect "$main")
[ "$left" = 319 ] && [ "$top" = 191 ] || e2e_fail "main window at $left,$top, not 319,191"
# Fixed single border with a minimise box and no maximise box.
style=$((16#$(wt style "$main")))
((style & 0x20000)) || e2e_fail "no minimise box"
((style & 0x10000)) && e2e_fail "a maximise box"
((style & 0x40000)) && e2e_fail "a sizing border"

clock_text() { wt tree "$main" | grep -oE '"[0-9]{1,2}:[0-9]{2}:[0-9]{2}"' | head -1; }
first=$(clock_text)
[ -n "$first" ] || e2e_fail "no clock text in the main window"
sleep 2
second=$(clock_text)
[ "$first" != "$second" ] || e2e_fail "the clock stands still at $first"

button=$(wt find "$main" --caption "AUTO実行" --timeout 5) || e2e_fail "no AUTO実行 button"
e2e_screenshot_window main-window "$main"
wt click "$button"
box=$(wt box --caption Velmora --timeout 15) || e2e_fail "no message box after AUTO実行"
case "$box" in
  *"がありません"*) ;;
  *) e2e_fail "unexpected message: $box" ;;
esac
e2e_screenshot no-pat-message
box_window=${box%% *}
ok=$(wt find "$box_window" --class Button --timeout 5) || e2e_fail "no OK button in the box"
wt click "$ok"
wt wait-text "$button" --text "AUTO実行" --timeout 15 || e2e_fail "the button did not read AUTO実行 again"
echo "PASS"
