# Helpers for the end-to-end tests: stage Velmora.exe (and the stand-in as Pat98.exe with a
# scenario)
# in a fresh folder, start them under Wine, and look at their windows from outside
# with wintool.exe. Sourced by the *_e2e.sh scripts.

source "$(dirname "${BASH_SOURCE[0]}")/../wine/wine-env.sh"

E2E_BIN=${VELMORA_WINDOWS_BIN:?VELMORA_WINDOWS_BIN must name the Windows binaries}
E2E_ARTIFACTS=${VELMORA_ARTIFACTS:-$VELMORA_ROOT/out/artifacts}/$(basename "$0" .sh)
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
mkdir -p "$E2E_ARTIFACTS"
_e2e_pids=()

e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_screenshot failure
  wt tree >"$E2E_ARTIFACTS/windows-at-failure.txt" 2>&1 || true
  # What the stand-in recorded: its ledger and PAT's ticket log.
  cp "$E2E_PAT"/standin-ledger.txt "$E2E_PAT"/Lg-File.jra "$E2E_ARTIFACTS/" 2>/dev/null || true
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "${_e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wine_env_stop
  rm -rf "$E2E_WORK"
}

e2e_start() {
  wine_env_start
  trap e2e_cleanup EXIT
}

# wintool.exe with UTF-8 output; prints what it prints. Through a file, not a pipe:
# a process Wine starts on the side may inherit a pipe and keep it open.
wt() {
  local out="$E2E_WORK/wintool.out" status
  wine "$E2E_BIN/wintool.exe" "$@" </dev/null >"$out" 2>/dev/null
  status=$?
  tr -d '\r' <"$out"
  return "$status"
}

# Stages Velmora.exe and the documents its menus open into $E2E_WORK/Velmora and
# prints the folder.
e2e_stage_velmora() {
  mkdir -p "$E2E_WORK/Velmora"
  cp "$E2E_BIN/Velmora.exe" "$E2E_BIN/readme.wri" "$E2E_BIN/readme.html" "$E2E_BIN/help.html" \
    "$E2E_BIN/index.html" "$E2E_WORK/Velmora/"
  echo "$E2E_WORK/Velmora"
}

# PAT's stand-in (built as VelmoraStandIn.exe) as Pat98.exe playing `scenario` in $E2E_PAT,
# and Velmora.set beside
# Velmora.exe (in `folder`) with [Option] lines: the given ones, then Pat98_Dir
# pointing at the stand-in unless one of them sets it.
E2E_PAT=$E2E_WORK/Pat98
e2e_stage_pat() {
  local scenario=$1 folder=$2 line
  shift 2
  mkdir -p "$E2E_PAT"
  cp "$E2E_BIN/VelmoraStandIn.exe" "$E2E_PAT/Pat98.exe"
  cp "$scenario" "$E2E_PAT/standin.scn"
  {
    printf '[Option]\r\n'
    for line in "$@"; do printf '%s\r\n' "$line"; done
    case " $* " in
      *" Pat98_Dir="*) ;;
      *) printf 'Pat98_Dir=%s\r\n' "$(e2e_winpath "$E2E_PAT")" ;;
    esac
  } >"$folder/Velmora.set"
}

# Waits for Velmora's main window and presses "AUTO実行"; sets $main and $button.
e2e_press_start() {
  main=$(wt wait --class TMainForm --caption "Velmora Ver1.0d" --timeout 60) ||
    e2e_fail "no main window"
  button=$(wt find "$main" --caption "AUTO実行" --timeout 10) || e2e_fail "no AUTO実行 button"
  wt click "$button"
}

# Waits for the demo day's meeting panel (阪神) after e2e_press_start and presses its
# "確       認", as a user reading it would.
e2e_confirm_demo_meeting() {
  local ok
  wt find "$main" --caption "阪神競馬 2026年 第02回06日" --timeout 120 >/dev/null ||
    e2e_fail "the meeting panel did not show 阪神"
  ok=$(wt find "$main" --caption "確       認" --timeout 5) || e2e_fail "no 確認 button"
  sleep 1
  wt click "$ok"
}

# Waits up to 20 s for window $1 to be at (-600, -600), where the program works PAT's
# windows; leaves its last position in $left and $top.
e2e_wait_off_screen() {
  local _
  for _ in $(seq 1 100); do
    read -r left top _ < <(wt rect "$1")
    [ "$left" = -600 ] && [ "$top" = -600 ] && return 0
    sleep 0.2
  done
  return 1
}

# One look at Velmora's main window ($main) while PAT hangs: it must answer a WM_NULL
# within a second. Appends the answer time (ms) and the clock text read after it to $1.
e2e_check_answers() {
  local ms clock
  ms=$(wt answer "$main" --timeout 1) || e2e_fail "Velmora's main window did not answer within 1 s"
  clock=$(wt tree "$main" | grep -oE '"[0-9]{1,2}:[0-9]{2}:[0-9]{2}"' | head -1)
  echo "$ms $clock" >>"$1"
}

# Has the program started next log its resource counts every 2 s (VELMORA_RESOURCE_LOG)
# to $E2E_ARTIFACTS/resources.log.
E2E_RESOURCES=$E2E_ARTIFACTS/resources.log
e2e_log_resources() {
  rm -f "$E2E_RESOURCES"
  export VELMORA_RESOURCE_LOG=$(e2e_winpath "$E2E_RESOURCES") VELMORA_RESOURCE_LOG_SECONDS=2
}

# The newest line of the resource log, once a sample newer than now is in it.
e2e_resources_now() {
  sleep 3
  tail -1 "$E2E_RESOURCES"
}

# Fails unless the counts of resource-log line $2 have not grown past those of line $1:
# USER objects not at all, kernel handles by at most 2, GDI objects by at most 8 (a
# picture being drawn when a line was taken) and the heap by at most 256 KiB.
e2e_expect_flat() {
  local grown
  grown=$(awk -v from="$1" -v to="$2" '
    function count(line, key,   n, i, parts, kv) {
      n = split(line, parts, " ")
      for (i = 1; i <= n; i++) { split(parts[i], kv, "="); if (kv[1] == key) return kv[2] + 0 }
      return -1
    }
    BEGIN {
      split("user=0 handles=2 gdi=8 heap_kib=256", limits, " ")
      for (i in limits) {
        split(limits[i], kv, "=")
        a = count(from, kv[1]); b = count(to, kv[1])
        if (a < 0 || b < 0 || b - a > kv[2] + 0) printf "%s %d -> %d; ", kv[1], a, b
      }
    }')
  [ -z "$grown" ] || e2e_fail "resources grew: $grown(from: $1; to: $2)"
}

# Windows path of a host path (Wine maps / to Z:).
e2e_winpath() { echo "Z:${1//\//\\}"; }

# Starts a Windows program in the background from its folder; logs to artifacts.
e2e_launch() {
  local folder=$1 exe=$2
  (cd "$folder" && exec wine "$exe") >"$E2E_ARTIFACTS/$(basename "$exe" .exe).log" 2>&1 &
  _e2e_pids+=($!)
}

e2e_screenshot() {
  wine_env_screenshot "$E2E_ARTIFACTS/$1.png" 2>/dev/null || true
}

# Screenshot cropped to one window.
e2e_screenshot_window() {
  local name=$1 window=$2 rect
  rect=$(wt rect "$window") || return 0
  set -- $rect
  e2e_screenshot "$name-full"
  convert "$E2E_ARTIFACTS/$name-full.png" -crop "$(($3 - $1))x$(($4 - $2))+$1+$2" +repage \
    "$E2E_ARTIFACTS/$name.png" 2>/dev/null && rm -f "$E2E_ARTIFACTS/$name-full.png"
}
