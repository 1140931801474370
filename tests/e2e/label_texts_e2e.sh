#!/usr/bin/env bash
# Every text of every view whole: view_screenshots.exe shows the same views as for
# screenshots_e2e.sh (the splash, the main window at rest, the four settings panels,
# the meeting panel, the race card, the ticket in both layouts, the result board) and
# measures each label's text in the label's own font, under the Japanese fonts the
# prefix maps the designs' faces to: the text it shows, and the longest texts it can be
# given (race numbers 01-12, two-digit days and months, six-digit amounts, the longest
# course names, titles, names and status lines). A label too small for a text fails,
# named with its view, the text and both sizes. Every measure, with the room to spare,
# is kept in out/artifacts/label_texts_e2e/texts.txt.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"

e2e_start
mkdir -p "$E2E_WORK/tool" "$E2E_PAT"
cp "$E2E_BIN/view_screenshots.exe" "$E2E_WORK/tool/"
export VELMORA_CLOCK=09:34@0.0001
(cd "$E2E_WORK/tool" && wine view_screenshots.exe --check-texts "$(e2e_winpath "$E2E_ARTIFACTS")" \
  "$(e2e_winpath "$E2E_PAT")" "$(e2e_winpath "$VELMORA_ROOT/standin/scenarios/demo.scn")") \
  </dev/null >"$E2E_ARTIFACTS/view_screenshots.log" 2>&1
status=$?
tr -d '\r' <"$E2E_ARTIFACTS/view_screenshots.log" | grep -E '^(TOO SMALL|view_screenshots)' >&2
[ "$status" = 0 ] || e2e_fail "texts cut off by their labels (status $status); see texts.txt"
echo "PASS"
