#!/usr/bin/env bash
# Notifications through WinHTTP under Wine: a small HTTP server on 127.0.0.1, started
# here, is named by "[通知] URL=" in Velmora.set. On the demo day Velmora.exe buys race 1
# (horse 2, which wins) and reads its result; the result is told while the hit message
# still waits for its OK; then the user stops the run. The server must have received,
# in this order and as valid JSON, the purchase, the result and the user's stop, and no
# body may hold the subscriber number or the PIN.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
e2e_start

received=$E2E_WORK/received.jsonl
port_file=$E2E_WORK/port
cat >"$E2E_WORK/server.py" <<'PY'
import http.server, json, sys

received, port_file = sys.argv[1], sys.argv[2]

class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with open(received, "a", encoding="utf-8") as out:
            out.write(json.dumps({"path": self.path,
                                  "content_type": self.headers.get("Content-Type", ""),
                                  "body": body.decode("utf-8", "replace")},
                                 ensure_ascii=False) + "\n")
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
e2e_stage_pat "$VELMORA_ROOT/standin/scenarios/demo.scn" "$folder" Pat98_ID=12345678
printf '[買い目]\r\n1Race=2\r\n[買い方]\r\n方法=1\r\n購入勝式=1\r\n[その他]\r\n獲得時刻=9\r\n[通知]\r\nURL=http://127.0.0.1:%s/velmora/notify?day=demo\r\n' "$port" |
  iconv -f UTF-8 -t CP932 >>"$folder/Velmora.set"
# Fifteen times real speed: race 1 goes at 10:09, its result comes at 10:24.
export VELMORA_CLOCK=09:34@15
e2e_launch "$folder" Velmora.exe
e2e_press_start
e2e_confirm_demo_meeting

# How many bodies the server has received of event $1.
received_count() {
  [ -f "$received" ] || { echo 0; return; }
  python3 -c 'import json,sys; print(sum(json.loads(json.loads(l)["body"]).get("event") == sys.argv[2] for l in open(sys.argv[1], encoding="utf-8")))' "$received" "$1" 2>/dev/null || echo 0
}

box=$(wt box --caption Velmora --timeout 600) || e2e_fail "no message after race 1"
read -r handle text <<<"$box"
[ "$text" = "★購入馬券的中！！★回収：240円／投資：100円" ] || e2e_fail "the message after race 1 reads: $text"
# The result is told while the message waits for the user.
for _ in $(seq 1 40); do [ "$(received_count result)" = 1 ] && break; sleep 0.5; done
[ "$(received_count result)" = 1 ] || e2e_fail "the result was not told while the hit message was up"
wt click "$(wt find "$handle" --class Button --caption OK --timeout 5)"

# The user stops the run.
wt click "$button"
wt wait-text "$button" --text "AUTO実行" --timeout 30 || e2e_fail "the run did not stop"
for _ in $(seq 1 40); do [ "$(received_count stop)" = 1 ] && break; sleep 0.5; done
cp "$received" "$E2E_ARTIFACTS/received.jsonl" 2>/dev/null || e2e_fail "the server received nothing"

python3 - "$received" <<'PY' || e2e_fail "the bodies received: $(cat "$received")"
import json, sys
requests = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
problems = []
for r in requests:
    if r["path"] != "/velmora/notify?day=demo":
        problems.append("path " + r["path"])
    if not r["content_type"].startswith("application/json"):
        problems.append("content type " + r["content_type"])
    for secret in ("12345678", "8147"):
        if secret in r["body"]:
            problems.append("a secret in " + r["body"])
bodies = [json.loads(r["body"]) for r in requests]
events = [b["event"] for b in bodies]
if events != ["purchase", "result", "stop"]:
    problems.append("events %s" % events)
else:
    purchase, result, stop = bodies
    expect = [(purchase, "race", 1), (purchase, "horse", 2), (purchase, "bet_type", "win"),
              (purchase, "stake_yen", 100), (purchase, "meeting", "阪神 第02回06日"),
              (result, "race", 1), (result, "hit", True), (result, "return_yen", 240),
              (stop, "by_user", True)]
    for body, key, value in expect:
        if body.get(key) != value:
            problems.append("%s %s=%r, not %r" % (body["event"], key, body.get(key), value))
for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "PASS"
