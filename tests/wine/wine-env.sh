# Sourced by the scripts that run Windows programs under Wine.
# Safe to source from scripts that run with "set -e": nothing here ends the caller.
# Gives them a private Wine prefix with a Japanese locale and Japanese fonts under
# the names the designs use, a display (Xvfb with a window manager when there is no
# display), and one wineserver for the whole session.
#
# Sessions share nothing, so several can run side by side (the end-to-end tests do): each
# takes a prefix no other session holds, the first free one of out/wineprefix,
# out/wineprefix-2, ... (VELMORA_WINE_SLOTS of them, 2 by default; with all taken it waits
# for one), and its Xvfb takes a display number no other holds.
#
#   VELMORA_WINEPREFIX   prefix to use, this session's alone (default: a free one as above)
#   wine_env_start       prepare prefix, display and wineserver
#   wine_env_stop        end the wineserver and the display started here, free the prefix

VELMORA_ROOT=${VELMORA_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
# The default slot until wine_env_start takes one.
export WINEPREFIX=${VELMORA_WINEPREFIX:-$VELMORA_ROOT/out/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
export LANG=ja_JP.UTF-8

_wine_env_xvfb_pid=""
_wine_env_wm_pid=""
_wine_env_slot_watcher=""

# Font replacements: the designs ask for Japanese Windows fonts by name.
_wine_env_fonts() {
  local key='HKCU\Software\Wine\Fonts\Replacements'
  local face
  for face in "ＭＳ Ｐゴシック" "MS PGothic" "HG創英角ﾎﾟｯﾌﾟ体" "MS UI Gothic"; do
    wine reg add "$key" /v "$face" /d "IPAPGothic" /f >/dev/null 2>&1 || true
  done
  for face in "ＭＳ ゴシック" "MS Gothic" "ＭＳ 明朝" "MS Mincho"; do
    wine reg add "$key" /v "$face" /d "IPAGothic" /f >/dev/null 2>&1 || true
  done
}

# Holds the lock file $1 for as long as this script's process lives, through a watcher
# of its own rather than an open descriptor: the programs the session starts do not
# inherit the lock, so a session that is killed frees it within a second, whatever it
# leaves running. True when the lock was free and is now held.
_wine_env_hold() {
  local taken watcher
  taken=$(mktemp -u "${TMPDIR:-/tmp}/velmora-slot.XXXXXX")
  flock -n -o "$1" sh -c 'touch "$1"; while kill -0 "$2" 2>/dev/null; do sleep 1; done' \
    sh "$taken" "$$" </dev/null >/dev/null 2>&1 &
  watcher=$!
  while kill -0 "$watcher" 2>/dev/null && [ ! -e "$taken" ]; do sleep 0.05; done
  [ -e "$taken" ] || return 1
  rm -f "$taken"
  _wine_env_slot_watcher=$watcher
}

# Sets WINEPREFIX to the first free prefix slot and holds it; a prefix the caller named
# is used as it is.
_wine_env_take_slot() {
  [ -n "${VELMORA_WINEPREFIX:-}" ] && return 0
  local base=$VELMORA_ROOT/out/wineprefix slot prefix
  mkdir -p "$VELMORA_ROOT/out"
  while :; do
    for slot in $(seq 1 "${VELMORA_WINE_SLOTS:-2}"); do
      prefix=$base
      [ "$slot" = 1 ] || prefix=$base-$slot
      if _wine_env_hold "$prefix.lock"; then
        export WINEPREFIX=$prefix
        return 0
      fi
    done
    sleep 1
  done
}

wine_env_start() {
  _wine_env_take_slot
  if [ -z "${DISPLAY:-}" ]; then
    # Xvfb takes the first display number that is free and says which: sessions
    # starting together cannot pick the same.
    local numbers n="" i
    numbers=$(mktemp "${TMPDIR:-/tmp}/velmora-display.XXXXXX")
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
    _wine_env_xvfb_pid=$!
    for i in $(seq 1 100); do
      n=$(head -n 1 "$numbers")
      [ -n "$n" ] && [ -e "/tmp/.X11-unix/X$n" ] && break
      sleep 0.1
    done
    rm -f "$numbers"
    export DISPLAY=":$n"
    if command -v openbox >/dev/null 2>&1; then
      openbox >/dev/null 2>&1 &
      _wine_env_wm_pid=$!
    fi
  fi
  mkdir -p "$(dirname "$WINEPREFIX")"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
    _wine_env_fonts
    # Let the new prefix settle (its registry written out, its first server gone)
    # before anything is measured in it.
    wineserver -w >/dev/null 2>&1 || true
  fi
  wineserver -p >/dev/null 2>&1 || true
  # Start Wine's own background processes (services, the desktop) now, with nothing
  # of ours as their standard streams: they outlive the program that starts them and
  # would otherwise keep a caller's pipe open.
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  if [ -n "$_wine_env_wm_pid" ]; then kill "$_wine_env_wm_pid" 2>/dev/null || true; fi
  if [ -n "$_wine_env_xvfb_pid" ]; then kill "$_wine_env_xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$_wine_env_slot_watcher" ]; then kill "$_wine_env_slot_watcher" 2>/dev/null || true; fi
  _wine_env_xvfb_pid=""
  _wine_env_wm_pid=""
  _wine_env_slot_watcher=""
}

# Screenshot of the whole display into $1 (PNG).
wine_env_screenshot() {
  import -display "$DISPLAY" -window root "$1" >/dev/null 2>&1 ||
    xwd -root -display "$DISPLAY" -silent | convert xwd:- "$1"
}
