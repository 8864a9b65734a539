#!/usr/bin/env bash
# Start-up runs the window's toolkit while it waits for the servers, yet the exam window appears only once
# both servers answer: the moment the window is on screen the start page answers, and the start-up trace
# (EXAMHOST_TRACE) shows the splash painted before the ports are chosen, the servers answering before the
# window was shown and the start page loading after.
source "$(dirname "$0")/lib.sh" "$1"
start_x
make_install
export EXAMHOST_TRACE=1
start_host
port() { grep -o '[0-9]*;' "$INSTALL/server/nginx/conf/port.conf" 2>/dev/null | tr -d ';'; }
deadline=$((SECONDS + 60))
until has_host_window; do
  ! host_ended || fail "the host ended: $(cat "$E2E_WORK/host.log")"
  [ $SECONDS -lt $deadline ] || fail "no exam window after 60 s"
  sleep 0.02
done
curl -fso /dev/null "http://127.0.0.1:$(port)/exam/height/700" || fail "the window appeared before the start page answered"

wait_for 30 grep -q "page load finished: http" "$E2E_WORK/host.log" || fail "no load in the trace: $(cat "$E2E_WORK/host.log")"
steps=$(sed -n 's/^examhost trace: *[0-9.]* //p' "$E2E_WORK/host.log")
order=$(grep -nxE "splash window made|ports allocated|stale servers stopped|web view started|servers launched|servers answer|exam window shown|page load finished: http.*" <<<"$steps" |
        cut -d: -f2 | sed 's/: http.*//')
expected=$'splash window made\nports allocated\nstale servers stopped\nweb view started\nservers launched\nservers answer\nexam window shown\npage load finished'
[ "$order" = "$expected" ] || fail "start-up steps out of order: $order"
echo "PASS"
