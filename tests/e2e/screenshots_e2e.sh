#!/usr/bin/env bash
# The look of every view of the main window, compared with the reference pictures in
# tests/e2e/reference/: the splash, the main window at rest, the four settings panels,
# the meeting panel, the race-card board with odds and the purchase mark, the ticket in
# its one-number and pair layouts and with the longest texts a ticket file gives, and the
# result board at frames 0, 20 and 60.
# view_screenshots.exe shows each view with the program's own windows and handlers from
# the stand-in's files of the demo day, under a clock held still, and shoots it.
#
# A view passes when at most $SCREENSHOT_MAX_PIXELS pixels differ by more than
# $SCREENSHOT_FUZZ: text antialiasing and a blinking caret pass, a control moved, resized,
# recoloured or missing does not. The new shots, and a picture of the differences of a
# view that failed, are kept in out/artifacts/screenshots_e2e/.
#
# To renew the references on purpose (after a deliberate change of the look), run
#   VELMORA_RENEW_REFERENCES=1 ctest --test-dir build -R screenshots_e2e
# and commit tests/e2e/reference/*.png with the change that explains them.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"

reference=$VELMORA_ROOT/tests/e2e/reference
fuzz=${SCREENSHOT_FUZZ:-12%}
max_pixels=${SCREENSHOT_MAX_PIXELS:-10}
views="splash main-at-rest directory-panel login-panel bet-registration-panel resume-and-limits-panel
  meeting-panel race-card-with-odds ticket-single ticket-pair ticket-longest result-board-frame-0 result-board-frame-20
  result-board-frame-60"

e2e_start
mkdir -p "$E2E_WORK/shots" "$E2E_WORK/tool" "$E2E_PAT"
cp "$E2E_BIN/view_screenshots.exe" "$E2E_WORK/tool/"
# 9:34:00 for the whole run: the clock moves one second in about three real hours.
export VELMORA_CLOCK=09:34@0.0001
(cd "$E2E_WORK/tool" && wine view_screenshots.exe "$(e2e_winpath "$E2E_WORK/shots")" \
  "$(e2e_winpath "$E2E_PAT")" "$(e2e_winpath "$VELMORA_ROOT/standin/scenarios/demo.scn")") \
  </dev/null >"$E2E_ARTIFACTS/view_screenshots.log" 2>&1 ||
  e2e_fail "view_screenshots failed: $(tail -3 "$E2E_ARTIFACTS/view_screenshots.log")"

failed=()
for view in $views; do
  shot=$E2E_ARTIFACTS/$view.png
  convert "$E2E_WORK/shots/$view.bmp" "$shot" 2>/dev/null || e2e_fail "no shot of $view"
  if [ -n "${VELMORA_RENEW_REFERENCES:-}" ]; then
    mkdir -p "$reference"
    cp "$shot" "$reference/$view.png"
    echo "renewed $view"
    continue
  fi
  [ -f "$reference/$view.png" ] || { failed+=("$view (no reference)"); continue; }
  # AE: the number of pixels that differ by more than the fuzz; a size that differs fails.
  differing=$(compare -metric AE -fuzz "$fuzz" "$reference/$view.png" "$shot" \
    "$E2E_ARTIFACTS/$view-differences.png" 2>&1 >/dev/null)
  if [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -le "$max_pixels" ]; then
    rm -f "$E2E_ARTIFACTS/$view-differences.png"
    echo "$view: $differing pixels differ"
  else
    failed+=("$view ($differing pixels differ)")
  fi
done
[ ${#failed[@]} = 0 ] || e2e_fail "views unlike their references: ${failed[*]}"
echo "PASS"
