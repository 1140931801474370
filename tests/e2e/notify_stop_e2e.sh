#!/usr/bin/env bash
# A stop that nobody answers, under Wine: PAT refuses the log-in, and its box quotes the
# subscriber number and the PIN back. Velmora's message box stays up, unanswered; while
# it is up, the listener on 127.0.0.1 named by "[通知] URL=" has already received the stop,
# as valid JSON, with PAT's words masked and nothing of the account in the body.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

received=$E2E_WORK/received.jsonl
port_file=$E2E_WORK/port
cat >"$E2E_WORK/server.py" <<'PY'
import http.server, sys

received, port_file = sys.argv[1], sys.argv[2]

class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with open(received, "a", encoding="utf-8") as out:
            out.write(body.decode("utf-8", "replace") + "\n")
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass

server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(port_file, "w") as out:
    out.write(str(server.server_address[1]))
server.serve_forever()
PY
python3 "$E2E_WORK/server.py" "$received" "$port_file" >"$E2E_ARTIFACTS/server.log" 2>&1 &
_e2e_pids+=($!)
for _ in $(seq 1 50); do [ -s "$port_file" ] && break; sleep 0.1; done
[ -s "$port_file" ] || e2e_fail "the HTTP server did not start"
port=$(cat "$port_file")

folder=$(e2e_stage_velmora)
scenario=$E2E_WORK/refused.scn
{
  cat "$VELMORA_ROOT/standin/scenarios/demo.scn"
  printf '%s\n' 'fault login-refused count=9 text="加入者番号 12345678 または暗証番号 8147 が違います。"'
} >"$scenario"
e2e_stage_pat "$scenario" "$folder" Pat98_ID=12345678
printf '[通知]\r\nURL=http://127.0.0.1:%s/velmora/notify\r\n' "$port" | iconv -f UTF-8 -t CP932 \
  >>"$folder/Velmora.set"
# One second before the morning gate, sixty times real speed.
export VELMORA_CLOCK=09:34:59@60
e2e_launch "$folder" Velmora.exe
e2e_press_start

box=$(wt box --caption Velmora --timeout 90) || e2e_fail "no message after PAT's refusal"
box_window=${box%% *}
case "$box" in
  *"PATがログインを受け付けませんでした。"*) ;;
  *) e2e_fail "unexpected message: $box" ;;
esac
# Nobody answers the box: the stop must arrive all the same, while it is up.
for _ in $(seq 1 40); do grep -q '"event":"stop"' "$received" 2>/dev/null && break; sleep 0.5; done
grep -q '"event":"stop"' "$received" 2>/dev/null || e2e_fail "no stop arrived while its box was up"
wt find "$box_window" --class Button --timeout 1 >/dev/null || e2e_fail "the box is no longer up"
e2e_screenshot box-up-stop-told
cp "$received" "$E2E_ARTIFACTS/received.jsonl"

python3 - "$received" <<'PY' || e2e_fail "the bodies received: $(cat "$received")"
import json, sys
problems = []
bodies = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
stops = [b for b in bodies if b.get("event") == "stop"]
if len(stops) != 1:
    problems.append("%d stops" % len(stops))
else:
    stop = stops[0]
    if not stop.get("message", "").startswith("PATがログインを受け付けませんでした。"):
        problems.append("message " + stop.get("message", ""))
    if stop.get("by_user") is not False:
        problems.append("by_user %r" % stop.get("by_user"))
    words = stop.get("pat_words", "")
    if "<subscriber number>" not in words or "<PIN>" not in words:
        problems.append("pat_words " + words)
    if not stop.get("stop_record", "").startswith("Velmora-stop-"):
        problems.append("stop_record %r" % stop.get("stop_record"))
for line in open(sys.argv[1], encoding="utf-8"):
    for secret in ("12345678", "8147"):
        if secret in line:
            problems.append("a secret in " + line)
for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
wt click "$(wt find "$box_window" --class Button --timeout 5)"
wt wait-text "$button" --text "AUTO実行" --timeout 20 || e2e_fail "the run did not end stopped"
echo "PASS"
