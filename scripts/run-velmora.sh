#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine if needed, builds everything, and runs Velmora's
# main job against the bundled PAT stand-in: Velmora.exe under Wine, with PAT's
# directory pointing at a folder that holds Pat98.exe and a demo racing day.
#
#   scripts/run-velmora.sh [--scenario FILE] [--clock HH:MM@RATE] [--seconds N]
#
#   --scenario FILE   the racing day the stand-in plays (default: standin/scenarios/demo.scn)
#   --clock T@RATE    the demo clock (default 09:30@10: the day starts at 9:30 and runs at
#                     10 times real speed; "real" uses the real time of day)
#   --seconds N       without a display: how long to let the day run (default 1800)
#
# With a display, Velmora's window opens on it and you press "AUTO実行" yourself.
# Without one (DISPLAY unset), it runs under Xvfb, presses "AUTO実行" for you, and keeps
# a screenshot every 15 seconds in out/demo/screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scenario=$root/standin/scenarios/demo.scn
clock=09:30@10
seconds=1800
while [ $# -gt 0 ]; do
  case $1 in
    --scenario) scenario=$(realpath "$2"); shift 2 ;;
    --clock) clock=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) echo "usage: $0 [--scenario FILE] [--clock HH:MM@RATE] [--seconds N]" >&2; exit 2 ;;
  esac
done

"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh"
bin=${VELMORA_BUILD_DIR:-$root/build}/windows/bin

# The program's folder, with PAT's folder below it (where the directory panel looks).
demo=$root/out/demo
app=$demo/Velmora
pat=$app/Pat98
mkdir -p "$pat" "$demo/screenshots"
cp "$bin/Velmora.exe" "$bin/readme.wri" "$bin/readme.html" "$bin/help.html" "$bin/index.html" "$app/"
# The stand-in plays PAT under PAT's own name in PAT's folder; beside Velmora.exe it keeps
# its own name, for the rehearsal command.
cp "$bin/VelmoraStandIn.exe" "$pat/Pat98.exe"
cp "$bin/VelmoraStandIn.exe" "$app/"
cp "$scenario" "$pat/standin.scn"
# A new racing day: forget what the stand-in saved on an earlier one.
rm -f "$pat"/*.jra "$pat"/*.JRA "$pat"/patwin.def "$pat"/standin-ledger.txt
headless=0
[ -z "${DISPLAY:-}" ] && headless=1
source "$root/tests/wine/wine-env.sh"
wine_env_start
trap wine_env_stop EXIT
# As an installed PAT would, leave patwin.def behind: Velmora takes the subscriber
# number from it at start-up.
(cd "$pat" && wine Pat98.exe --install standin.scn </dev/null >/dev/null 2>&1) ||
  { echo "run-velmora: Pat98.exe --install failed" >&2; exit 1; }
if [ ! -f "$app/Velmora.set" ]; then
  # Settings of a first start: PAT is the stand-in below; the designated rule with horse
  # 2 registered for race 1 (it wins) and horse 5 for race 4 (it does not), win tickets
  # at the ladder's stakes; the odds nine minutes before the post, since the demo clock
  # turns the purchase's real seconds into minutes. The rest are the defaults.
  {
    printf '[Option]\r\nPat98_Dir=%s\r\n' "Z:${pat//\//\\}"
    printf '[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n1Race=2\r\n4Race=5\r\n[その他]\r\n獲得時刻=9\r\n' |
      iconv -f UTF-8 -t CP932
  } >"$app/Velmora.set"
fi

if [ "$clock" != real ]; then export VELMORA_CLOCK=$clock; fi

cd "$app"
if [ "$headless" = 0 ]; then
  echo "Velmora is starting on $DISPLAY; press AUTO実行 to begin the day (clock: ${VELMORA_CLOCK:-real})."
  wine Velmora.exe
  exit 0
fi

wt() {
  wine "$bin/wintool.exe" "$@" </dev/null >"$demo/wintool.out" 2>/dev/null
  local status=$?
  tr -d '\r' <"$demo/wintool.out"
  return "$status"
}
echo "Velmora is running under Xvfb ($DISPLAY), clock ${VELMORA_CLOCK:-real}; screenshots in $demo/screenshots"
wine Velmora.exe >"$demo/velmora.log" 2>&1 &
velmora=$!
main=$(wt wait --class TMainForm --caption "Velmora Ver1.0d" --timeout 60)
button=$(wt find "$main" --caption "AUTO実行" --timeout 10)
wt click "$button"
start=$SECONDS
shot=0
screenshot() {
  shot=$((shot + 1))
  wine_env_screenshot "$(printf '%s/screenshots/%04d.png' "$demo" "$shot")"
}
# Every 15 s a screenshot; Velmora's message boxes (a hit, the day's end) are answered as
# a user would, after a screenshot of the board behind them. The day's end ends the demo.
last_shot=-15
day_over=0
while kill -0 "$velmora" 2>/dev/null && [ $((SECONDS - start)) -lt "$seconds" ]; do
  if [ $((SECONDS - last_shot)) -ge 15 ]; then
    screenshot
    last_shot=$SECONDS
  fi
  if box=$(wt box --caption Velmora --timeout 0.2); then
    read -r handle text <<<"$box"
    echo "$(printf '%3d' $((SECONDS - start))) s: Velmora: $text"
    sleep 5  # the result board animates behind the box
    screenshot
    ok=$(wt find "$handle" --class Button --caption OK --timeout 2) && wt click "$ok" >/dev/null
    if [ "$text" = "本日は終了しました。" ]; then
      day_over=1
      break
    fi
  fi
  sleep 1
done
[ "$day_over" = 1 ] && echo "The racing day is over after $((SECONDS - start)) s."
echo "Done: $shot screenshots in $demo/screenshots."
if [ -f "$pat/standin-ledger.txt" ]; then echo "The stand-in's ledger: $pat/standin-ledger.txt"; fi
