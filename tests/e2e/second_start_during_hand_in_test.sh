#!/usr/bin/env bash
# A second start never disturbs the running instance: one during the first one's start-up and one during
# a long hand-in (each list request answered after 3 s) both end with 0 at once, touching neither the
# servers nor global.ini; the hand-in posts its three reports and there is one exam window.
source "$(dirname "$0")/lib.sh" "$1"
start_x
make_install
sed -i 's|^interface_type=.*|interface_type=slow/3/question/|' "$INSTALL/conf/global.ini"

second_start() {
  local code=0 began=$SECONDS
  timeout 10 "$INSTALL/examhost" >>"$E2E_WORK/second.log" 2>&1 || code=$?
  [ "$code" = 0 ] || fail "a second start ended with $code: $(cat "$E2E_WORK/second.log")"
  [ $((SECONDS - began)) -le 3 ] || fail "a second start took $((SECONDS - began)) s"
}
servers_running() { [ -n "$(server_pids)" ]; }
windows() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | wc -l; }

start_host
# The first start has launched its servers and is waiting for them.
wait_for 30 servers_running || fail "the first start launched no servers"
second_start
wait_for 30 has_host_window || fail "no exam window"
wait_for 30 requested "GET /exam/height/700" || fail "start page not requested"
sleep 1
servers=$(server_pids)
ini=$(md5sum <"$INSTALL/conf/global.ini")

focus_host
xdotool mousemove 500 650 click 1
xdotool key Tab Tab Tab Tab Return
sleep 1
second_start
wait_for 60 requested "GET /handin/exam/" || fail "the hand-in page was not loaded"
reports=$(sqlite3 -separator '|' "$INSTALL/server/data/exam.sqlite" "SELECT type, rid FROM reports ORDER BY id")
[ "$reports" = "word|101
excel|102
windows|103" ] || fail "reports: $reports"
[ "$(windows)" = 1 ] || fail "$(windows) exam windows"
[ "$(server_pids)" = "$servers" ] || fail "the servers were touched"
[ "$(md5sum <"$INSTALL/conf/global.ini")" = "$ini" ] || fail "global.ini was changed"
host_ended && fail "the first instance ended"
echo "PASS"
