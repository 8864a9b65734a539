#!/usr/bin/env bash
# examhost.exe's window under Wine: caption, 1000 x 700 at the top-left corner, icon, the start page, the
# watchdog relaunching a killed server, a second start activating the first, and the close sequence.
source "$(dirname "$0")/wine_lib.sh"
start_x
make_install
start_exam

# The X window is the client area; Wine draws the frame around it inside the 1000 x 700 window.
info=$(DISPLAY=$WINE_RUN_DISPLAY xwininfo -id "$(host_window)")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info"); y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
w=$(awk '/Width:/ {print $2}' <<<"$info"); h=$(awk '/Height:/ {print $2}' <<<"$info")
[ $((w + 2 * x)) -eq 1000 ] && [ $((h + y + x)) -eq 700 ] || fail "window is not 1000 x 700 at 0,0: client ${w}x${h}+${x}+${y}"
DISPLAY=$WINE_RUN_DISPLAY xprop -id "$(host_window)" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no window icon"

# The newest document mode is set for the program's file name before the control is made.
wine_run reg query 'HKCU\Software\Microsoft\Internet Explorer\Main\FeatureControl\FEATURE_BROWSER_EMULATION' \
  /v examhost.exe 2>/dev/null | grep -qi 'REG_DWORD.*0x2af9' || fail "FEATURE_BROWSER_EMULATION not set"

# The watchdog relaunches a killed server within about a second.
old=$(server_pids nginx.exe)
[ -n "$old" ] || fail "nginx.exe not running"
kill -9 $old
relaunched() { local now; now=$(server_pids nginx.exe); [ -n "$now" ] && [ "$now" != "$old" ]; }
wait_for 10 relaunched || fail "nginx.exe not relaunched"

# A second start brings the minimised first window back and ends with 0.
probe minimize "$TITLE"
[ "$(probe state "$TITLE")" = "iconic=1 foreground=0" ] || probe state "$TITLE" | grep -q 'iconic=1' || fail "not minimised"
code=0; timeout 60 "$E2E_SOURCE/scripts/wine-run" "$WINE_STATE" "$INSTALL/examhost.exe" >/dev/null 2>&1 || code=$?
[ $code -eq 0 ] || fail "second start ended with $code"
restored() { probe state "$TITLE" | grep -q 'iconic=0'; }
wait_for 10 restored || fail "first window not restored: $(probe state "$TITLE")"

# Close, No: the window stays and the site is not logged out of.
probe close "$TITLE"
text=$(probe box "$TITLE") || fail "no close question"
[ "$text" = "确定要退出模考系统？" ] || fail "close question: '$text'"
probe answer "$TITLE" no
sleep 1
window_shown || fail "window closed after No"
! requested "GET /logout.php" || fail "logout after No"
! host_ended || fail "host ended after No"

# Close, Yes: logout.php is requested, the servers are stopped and the host ends with 0.
probe close "$TITLE"
[ "$(probe box "$TITLE")" = "确定要退出模考系统？" ] || fail "second close question"
probe answer "$TITLE" yes
[ "$(host_exit_code 30)" = 0 ] || fail "host exit code $(cat "$E2E_WORK/host.exit")"
requested "GET /logout.php" || fail "logout.php not requested"
wait_for 5 no_servers || fail "servers still running"
echo "exam window: ok"
