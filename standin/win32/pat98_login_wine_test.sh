#!/usr/bin/env bash
# Pat98.exe under Wine: it shows the log-in window with its nested controls; a driver
# pastes the subscriber number and the PIN through the clipboard and clicks "ＯＫ" as
# Velmora's log-in step does. A wrong PIN gets "ｴﾗｰﾒｯｾｰｼﾞ"; after its "OK", the right
# PIN gets the meeting-data question.
#
#   standin/win32/pat98_login_wine_test.sh [WINDOWS_BIN]
#
# WINDOWS_BIN (or VELMORA_WINDOWS_BIN) holds VelmoraStandIn.exe and pat98_login_driver.exe
# (default build/windows/bin). Without a DISPLAY it runs under its own Xvfb with a window
# manager; the Wine prefix is the project's own (VELMORA_WINEPREFIX, default a free one
# of out/wineprefix...), and its wineserver is ended at the end. Screenshots go to
# out/artifacts/pat98_login/ (or VELMORA_ARTIFACTS).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-${VELMORA_WINDOWS_BIN:-$root/build/windows/bin}}
artifacts=${VELMORA_ARTIFACTS:-$root/out/artifacts}/pat98_login
mkdir -p "$artifacts"
for exe in VelmoraStandIn.exe pat98_login_driver.exe; do
  [ -f "$bin/$exe" ] || { echo "FAIL: $bin/$exe is missing (build the Windows flavour)" >&2; exit 1; }
done

export VELMORA_ROOT=$root
source "$root/tests/wine/wine-env.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/pat98-login.XXXXXX")
pat_pid=""
finish() {
  if [ -n "$pat_pid" ]; then kill "$pat_pid" 2>/dev/null || true; fi
  wine_env_stop
  rm -rf "$work"
}
trap finish EXIT
wine_env_start

cp "$bin/VelmoraStandIn.exe" "$work/Pat98.exe"
cp "$bin/pat98_login_driver.exe" "$work/"
cat >"$work/standin.scn" <<'SCN'
date 2026-04-12
account subscriber=12345678 pin=8147 balance=100000
timing communication=2s window=300ms
meeting 京都 kai=3 nichi=4
  fill races=12 seed=7 first-post=+30m
SCN

fail() {
  echo "FAIL: $*" >&2
  wine_env_screenshot "$artifacts/failure.png" 2>/dev/null || true
  echo "0 passed, 1 failed"
  exit 1
}
# Output through a file, not a pipe: Wine's helper processes may inherit the driver's
# standard output and would keep a pipe open.
driver() {
  local rc=0
  (cd "$work" && wine pat98_login_driver.exe "$@") >"$work/driver.out" 2>&1 || rc=$?
  tr -d '\r' <"$work/driver.out"
  return "$rc"
}

# The day's twelve races from half an hour on must end before midnight, whenever the
# test runs: the stand-in's clock starts at 9:30.
(cd "$work" && VELMORA_CLOCK=09:30 exec wine Pat98.exe) >"$artifacts/pat98.log" 2>&1 &
pat_pid=$!

driver check-login || fail "the log-in window and its controls"
[ -f "$work/patwin.def" ] || fail "patwin.def was not written at start"
wine_env_screenshot "$artifacts/1-login.png" || true

driver login 12345678 0000 || fail "keying a wrong PIN"
driver expect-error || fail "a wrong PIN must get ｴﾗｰﾒｯｾｰｼﾞ"
wine_env_screenshot "$artifacts/2-wrong-pin.png" || true
driver dismiss-error || fail "the error box's OK"

driver login 12345678 8147 || fail "keying the right PIN"
driver expect-question || fail "the right PIN must get the meeting-data question"
wine_env_screenshot "$artifacts/3-question.png" || true

echo "1 passed, 0 failed"
