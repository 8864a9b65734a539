#!/usr/bin/env bash
# Asked to end (SIGTERM) during a hand-in while its office hangs, the program ends at once and leaves
# nothing behind: no office, no server, no office profile.
source "$(dirname "$0")/lib.sh" "$1"
start_x
make_install
# The offices keep their profiles in the test's folder, so that they count among the program's processes.
export TMPDIR=$E2E_WORK/tmp
mkdir -p "$TMPDIR"
start_exam "GET /exam/height/700"
focus_host
xdotool mousemove 500 650 click 1
xdotool key Tab Tab Tab Tab Return

office_pid() { pgrep -f "UserInstallation=file://$TMPDIR" | head -n 1; }
office_started() { [ -n "$(office_pid)" ]; }
wait_for 30 office_started || fail "no office was started for the hand-in"
office=$(office_pid)
kill -STOP "$office"
host=$(pgrep -f "^$INSTALL/examhost" | head -n 1)
kill -TERM "$host"
wait_for 10 host_ended || fail "the host did not end on SIGTERM during the hand-in"
[ "$(cat "$E2E_WORK/host.exit")" = 0 ] || fail "the host ended with $(cat "$E2E_WORK/host.exit")"
left=$(program_pids)
[ -z "$left" ] || fail "left running: $(ps -o pid=,args= -p "$(echo $left | tr ' ' ',')")"
profiles=$(find "$TMPDIR" -maxdepth 1 -name 'examhost-office-*')
[ -z "$profiles" ] || fail "office profiles left: $profiles"
echo "PASS"
