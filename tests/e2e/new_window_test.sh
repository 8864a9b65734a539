#!/usr/bin/env bash
# Pages the site opens in new windows (a link with target="_blank", window.open() with a size) come up in
# windows of the program's own above the exam window, with the exam page's guards: F5 and right-button
# presses never reach them, other input does. They go when the exam window closes.
source "$(dirname "$0")/lib.sh" "$1"
start_x
make_install
sed -i 's|^index=exam$|index=test/new-window.html?|' "$INSTALL/conf/global.ini"
start_exam "GET /test/new-window.html?/height/700"
focus_host
exam=$(host_window)
page_windows() { xdotool search --onlyvisible --name '^events$' 2>/dev/null || true; }
events() { requests | grep '^GET /events/' || true; }

xdotool mousemove --window "$exam" 30 28 click 1  # the target="_blank" link
wait_for 10 requested "GET /test/events.html?blank" || fail "the new window's page was not requested"
wait_for 10 sh -c "[ -n \"\$(xdotool search --onlyvisible --name '^events\$' 2>/dev/null)\" ]" || fail "no page window"
page=$(page_windows | head -n 1)
xprop -id "$page" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$exam")" || fail "the page window does not belong to the exam window"

xdotool windowactivate --sync "$page" >/dev/null 2>&1 || true
sleep 0.5
xdotool mousemove --window "$page" 500 400 click 3 click 1
xdotool key F5 a
key_seen() { events | grep -qx 'GET /events/keydown/a'; }
wait_for 5 key_seen || fail "keys do not reach the page window"
sleep 1
[ "$(requests | grep -c '^GET /test/events.html?blank$')" = 1 ] || fail "F5 reloaded the page window"
events | grep -q 'F5\|mousedown/2\|contextmenu' && fail "guarded input reached the page window: $(events | tr '\n' ' ')"
events | grep -qx 'GET /events/mousedown/0' || fail "the left button did not reach the page window"

# The page window stays above the exam window until it is closed.
xdotool windowactivate --sync "$page" key alt+F4 >/dev/null 2>&1 || true
wait_for 5 sh -c "! xwininfo -id $page >/dev/null 2>&1" || fail "the page window did not close"
focus_host
xdotool mousemove --window "$exam" 210 30 click 1  # window.open() of a 400 x 300 window
wait_for 10 requested "GET /test/events.html?opened" || fail "window.open() opened nothing"
sized() {
  for window in $(page_windows); do
    xwininfo -id "$window" | grep -q 'Width: 400' && xwininfo -id "$window" | grep -q 'Height: 300' && return 0
  done
  return 1
}
wait_for 10 sized || fail "the window.open() window is not 400 x 300"
[ "$(page_windows | wc -l)" = 1 ] || fail "not one page window: $(page_windows | wc -l)"

# Closing the exam window (Yes) ends the program with its page windows.
focus_host
xdotool key alt+F4
sleep 1
xdotool key Return
[ "$(host_exit_code 30)" = 0 ] || fail "host exit code $(cat "$E2E_WORK/host.exit")"
[ -z "$(page_windows)" ] || fail "page windows left"
echo "PASS"
