#!/usr/bin/env bash
# A rehearsal never starts a Pat98.exe that is not the stand-in, under Wine, both ways.
# With the bundled VelmoraStandIn.exe beside Velmora.exe, "リハーサル実行" starts a second
# Velmora in Rehearsal\, whose AUTO実行 starts the stand-in, copied there as Pat98.exe
# (its log-in window comes), and no Pat98.exe is ever put beside Velmora.exe. With another
# program in the stand-in's place, the command refuses with a message and prepares nothing;
# with another program as Rehearsal\Pat98\Pat98.exe, the rehearsing Velmora refuses to
# start it. The other program (the shell tests' probe) leaves probe.txt behind if started.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

folder=$(e2e_stage_velmora)
cp "$E2E_BIN/VelmoraStandIn.exe" "$folder/"
printf '[Option]\r\nPat98_ID=87654321\r\n[Rehearsal]\r\nClockRate=60\r\n' >"$folder/Velmora.set"
probe=$E2E_BIN/velmora_shell_probe.exe
[ -f "$probe" ] || e2e_fail "no velmora_shell_probe.exe to stand for another program"
e2e_launch "$folder" Velmora.exe
main=$(wt wait --class TMainForm --caption "Velmora Ver1.0d" --timeout 60) || e2e_fail "no main window"
rehearse() { wt keys "$main" F10 DOWN DOWN DOWN RETURN || e2e_fail "keys to the menu failed"; }

# --- the stand-in: proved, copied into Rehearsal\Pat98 and started there
rehearse
second=$(wt wait --class TMainForm --caption "Velmora Ver1.0d【リハーサル】" --timeout 60) ||
  e2e_fail "the rehearsal did not start"
[ -f "$folder/Rehearsal/Pat98/Pat98.exe" ] || e2e_fail "no stand-in in Rehearsal/Pat98"
[ -e "$folder/Pat98.exe" ] && e2e_fail "a Pat98.exe beside Velmora.exe"
start=$(wt find "$second" --caption "AUTO実行" --timeout 10) || e2e_fail "no AUTO実行 in the rehearsal"
wt click "$start"
login=$(wt wait --class ThunderRT6FormDC --caption "JRA PAT  for  Win 98/95" --timeout 60) ||
  e2e_fail "the rehearsal did not start its stand-in"
e2e_screenshot rehearsal-started
wt click "$start"  # 停止
wt wait-text "$start" --text "AUTO実行" --timeout 20 || e2e_fail "the rehearsal did not stop"
wt close "$login"
wt close "$second"
wt wait-gone "$second" --timeout 20 || e2e_fail "the rehearsing Velmora stayed"

# --- another program as the stand-in: refused, nothing copied or started
rm -rf "$folder/Rehearsal"
cp "$probe" "$folder/VelmoraStandIn.exe"
rehearse
box=$(wt box --caption Velmora --timeout 20) || e2e_fail "no refusal"
case "$box" in
  *"練習用プログラムではありません"*) ;;
  *) e2e_fail "unexpected message: $box" ;;
esac
e2e_screenshot bundled-refused
wt click "$(wt find "${box%% *}" --class Button --timeout 5)"
[ -e "$folder/Rehearsal/Pat98/Pat98.exe" ] && e2e_fail "another program was copied"
wt wait --class TMainForm --caption "Velmora Ver1.0d【リハーサル】" --timeout 3 >/dev/null &&
  e2e_fail "a rehearsal started"

# --- another program as the rehearsal's Pat98.exe: the rehearsing Velmora refuses it
mkdir -p "$folder/Rehearsal/Pat98"
cp "$probe" "$folder/Rehearsal/Pat98/Pat98.exe"
printf '[Option]\r\nPat98_ID=12345678\r\nPat98_PW=1234\r\nPat98_Dir=%s\r\n' \
  "$(e2e_winpath "$folder/Rehearsal/Pat98")" >"$folder/Rehearsal/Velmora.set"
(cd "$folder/Rehearsal" && VELMORA_REHEARSAL=1 VELMORA_CLOCK=09:30@60 exec wine "$folder/Velmora.exe") \
  >"$E2E_ARTIFACTS/rehearsal.log" 2>&1 &
_e2e_pids+=($!)
second=$(wt wait --class TMainForm --caption "Velmora Ver1.0d【リハーサル】" --timeout 60) ||
  e2e_fail "the rehearsing Velmora did not start"
wt click "$(wt find "$second" --caption "AUTO実行" --timeout 10)"
box=$(wt box --caption "Velmora【リハーサル】" --timeout 20) || e2e_fail "no refusal in the rehearsal"
case "$box" in
  *"リハーサルでは、Velmoraの練習用プログラムではないPat98.exeは起動しません。"*) ;;
  *) e2e_fail "unexpected message: $box" ;;
esac
e2e_screenshot rehearsal-refused
sleep 2
[ -e "$folder/Rehearsal/Pat98/probe.txt" ] && e2e_fail "the rehearsal started another program"
echo "PASS"
