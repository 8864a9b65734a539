#!/usr/bin/env bash
# A command the page gives during a hand-in (each list request answered after 2 s) is held, not lost: the
# page opens a question's file a second after its hand-in link was clicked, and the file is opened once the
# three reports were posted.
source "$(dirname "$0")/lib.sh" "$1"
start_x
make_install
db=$INSTALL/server/data/exam.sqlite
# A recording opener first on PATH stands in for the desktop's xdg-open; it notes how many reports the
# site had when it was started.
mkdir -p "$E2E_WORK/bin"
cat >"$E2E_WORK/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s %s\n' "\$1" "\$(sqlite3 '$db' 'SELECT COUNT(*) FROM reports')" >> "$E2E_WORK/opened"
OPENER
chmod +x "$E2E_WORK/bin/xdg-open"
export PATH=$E2E_WORK/bin:$PATH
sed -i 's|^index=exam$|index=test/late-command.html?|; s|^interface_type=.*|interface_type=slow/2/question/|' \
  "$INSTALL/conf/global.ini"
start_exam "GET /test/late-command.html?/height/700"
focus_host
xdotool mousemove --window "$(host_window)" 410 28 click 1  # the page's hand-in link

handing_in() { [ "$(sqlite3 "$db" "SELECT COUNT(*) FROM requests WHERE CAST(line AS TEXT) LIKE 'GET /slow/2/question/%'")" -ge 1 ]; }
wait_for 5 handing_in || fail "the hand-in link did not start a hand-in"
sleep 2  # the page gave its command a second after the click
[ ! -e "$E2E_WORK/opened" ] || fail "the command ran during the hand-in: $(cat "$E2E_WORK/opened")"
wait_for 60 requested "GET /handin/exam/" || fail "the hand-in page was not loaded"
wait_for 10 test -s "$E2E_WORK/opened" || fail "the command given during the hand-in was lost"
expected="$INSTALL/server/nginx/html/operation/101/word/1001.doc 3"
[ "$(cat "$E2E_WORK/opened")" = "$expected" ] || fail "opened '$(cat "$E2E_WORK/opened")', not '$expected'"
echo "PASS"
