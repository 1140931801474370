# Sourced by the scripts that run Windows programs under Wine.
# Safe to source from scripts that run with "set -e": nothing here ends the caller.
# Gives them a private Wine prefix with a Japanese locale and Japanese fonts under
# the names the designs use, a display (Xvfb with a window manager when there is no
# display), and one wineserver for the whole session.
#
#   VELMORA_WINEPREFIX   prefix to use (default: <repo>/out/wineprefix)
#   wine_env_start       prepare prefix, display and wineserver
#   wine_env_stop        end the wineserver and the display started here

VELMORA_ROOT=${VELMORA_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
export WINEPREFIX=${VELMORA_WINEPREFIX:-$VELMORA_ROOT/out/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
export LANG=ja_JP.UTF-8

_wine_env_xvfb_pid=""
_wine_env_wm_pid=""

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

wine_env_start() {
  if [ -z "${DISPLAY:-}" ]; then
    local n
    for n in $(seq 90 140); do
      if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then break; fi
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    _wine_env_xvfb_pid=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      sleep 0.1
    done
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
  _wine_env_xvfb_pid=""
  _wine_env_wm_pid=""
}

# Screenshot of the whole display into $1 (PNG).
wine_env_screenshot() {
  import -display "$DISPLAY" -window root "$1" >/dev/null 2>&1 ||
    xwd -root -display "$DISPLAY" -silent | convert xwd:- "$1"
}
