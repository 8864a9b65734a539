#!/usr/bin/env bash
# examhost.exe on a 150 % screen (144 DPI, as Windows' display setting writes it): the window is as large
# to the eye as 1000 x 700 on an ordinary screen, 1500 x 1050 pixels. The setting is the shared Wine
# world's, so it is taken back whatever happens.
source "$(dirname "$0")/wine_lib.sh"
DPI_KEY='HKCU\Control Panel\Desktop'
ordinary_dpi() {
  local status=$?
  set +e
  wine_run --stop-server >/dev/null 2>&1 || true
  env -u WINE_RUN_DISPLAY "$E2E_SOURCE/scripts/wine-run" "$WINE_STATE" reg delete "$DPI_KEY" /v LogPixels /f \
    >/dev/null 2>&1 || true
  (exit $status)  # the status the common teardown reads
  e2e_teardown
}
trap ordinary_dpi EXIT
# Set before the X server starts: set through a Wine desktop on the test's display, the next program found
# no desktop (Wine's explorer failed to start) and no window could be made.
wine_run reg add "$DPI_KEY" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 || fail "cannot set the DPI"
start_x 1600x1200
make_install
start_exam

# The X window is the client area; Wine draws the frame around it inside the window.
info=$(DISPLAY=$WINE_RUN_DISPLAY xwininfo -id "$(host_window)")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info"); y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
w=$(awk '/Width:/ {print $2}' <<<"$info"); h=$(awk '/Height:/ {print $2}' <<<"$info")
[ $((w + 2 * x)) -eq 1500 ] && [ $((h + y + x)) -eq 1050 ] ||
  fail "window is not 1500 x 1050 at 144 DPI: client ${w}x${h}+${x}+${y}"
echo "high DPI: ok"
