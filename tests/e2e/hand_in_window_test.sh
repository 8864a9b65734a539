#!/usr/bin/env bash
# During a long hand-in (each list request answered after 4 s) the window lives on: it answers the
# desktop's ping, while no key or click reaches the page and closing it does nothing; the hand-in page
# loads only once the three reports were posted.
source "$(dirname "$0")/lib.sh" "$1"
start_x
make_install
sed -i 's|^index=exam$|index=test/events.html?|; s|^interface_type=.*|interface_type=slow/4/question/|' \
  "$INSTALL/conf/global.ini"
start_exam "GET /test/events.html?/height/700"
focus_host
window=$(host_window)
events() { requests | grep '^GET /events/' || true; }

xdotool mousemove --window "$window" 410 30 click 1  # the page's hand-in link
# The site records a request when it begins; the access log when it has been answered.
handing_in() { [ "$(sqlite3 "$INSTALL/server/data/exam.sqlite" "SELECT COUNT(*) FROM requests WHERE CAST(line AS TEXT) = 'GET /slow/4/question/exam/type/word'")" = 1 ]; }
wait_for 5 handing_in || fail "the hand-in link did not start a hand-in"
began=$SECONDS
seen=$(events | wc -l)
sleep 1
for round in 1 2 3; do
  "$E2E_BUILD/tests/e2e/x11_ping" "$window" 1000 || fail "no answer to the ping during the hand-in (round $round)"
  xdotool key BackSpace a Return
  xdotool mousemove 500 400 click 1 click 3
  xdotool key alt+F4
  sleep 2
done
requested "GET /handin/exam/" && fail "the hand-in page loaded before the run ended"
wait_for 60 requested "GET /handin/exam/" || fail "the hand-in page was not loaded"
[ $((SECONDS - began)) -ge 10 ] || fail "the hand-in took only $((SECONDS - began)) s"
[ "$(sqlite3 "$INSTALL/server/data/exam.sqlite" "SELECT COUNT(*) FROM reports")" = 3 ] || fail "not three reports"
[ "$(events | wc -l)" = "$seen" ] || fail "input reached the page during the hand-in: $(events | tail -n +$((seen + 1)) | tr '\n' ' ')"
[ "$(xdotool search --onlyvisible --name "^$TITLE\$" | wc -l)" = 1 ] || fail "a message box was opened"
host_ended && fail "the window closed during the hand-in"
"$E2E_BUILD/tests/e2e/x11_ping" "$window" 1000 || fail "no answer to the ping after the hand-in"
echo "PASS"
