#!/usr/bin/env bash
# Start-up failures: without a display a message on stderr; with a missing configuration, no free port, a
# missing server folder or servers that do not start, the message box with its text, byte for byte, in
# front of the splash, then exit code -1 (255) with no server left running. The boxes' texts are read
# through the accessibility bus of a D-Bus session of the test's own.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -n "${EXAMHOST_E2E_SESSION:-}" ] ||
  EXAMHOST_E2E_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh" "$1"
make_install

code=0
env -u DISPLAY -u WAYLAND_DISPLAY "$INSTALL/examhost" 2>"$E2E_WORK/stderr" || code=$?
[ "$code" = 255 ] || fail "exit code $code without a display"
grep -q "display" "$E2E_WORK/stderr" || fail "no message on stderr: $(cat "$E2E_WORK/stderr")"

start_x
message_box() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1; }
box_text() { "$E2E_SOURCE/tests/e2e/message_text.py" examhost; }
# Starts the host, waits for its message box, checks its text and the splash behind it, screenshots it,
# answers OK and checks the end.
expect_failure() {
  local name=$1 text=$2
  start_host
  wait_for "${3:-30}" sh -c "[ -n \"\$(xdotool search --onlyvisible --name '^$TITLE\$' 2>/dev/null)\" ]" ||
    fail "$name: no message box"
  wait_for 10 box_text >/dev/null || fail "$name: the box's text cannot be read"
  [ "$(box_text)" = "$text" ] || fail "$name: message '$(box_text)', expected '$text'"
  splash_shown || fail "$name: no splash behind the message"
  screenshot "$E2E_WORK/$name.png"
  xdotool windowactivate --sync "$(message_box)" key Return
  local code
  code=$(host_exit_code 10)
  [ "$code" = 255 ] || fail "$name: exit code $code"
  [ -z "$(server_pids)" ] || fail "$name: servers left running"
  nothing_left() { [ -z "$(program_pids)" ]; }
  wait_for 5 nothing_left || fail "$name: processes left running: $(program_pids)"
}

conf=$INSTALL/conf/global.ini
mv "$conf" "$conf.saved"
expect_failure config-missing "程序找不到配制文件(错误代码:-1)"

cp "$conf.saved" "$conf"
sed -i 's/^max_port=10200$/max_port=9000/' "$conf"
expect_failure ports-busy "程序所需使用端口被占用，请停止使用端口后再启动本程序(错误代码:-2)！"

cp "$conf.saved" "$conf"
mv "$INSTALL/server/nginx/conf" "$INSTALL/server/nginx/conf.away"
expect_failure server-folder-missing "程序找不到服务器目录(错误代码:-3)：${INSTALL//\//\\}\\server\\nginx\\conf\\"
mv "$INSTALL/server/nginx/conf.away" "$INSTALL/server/nginx/conf"

# Last, as it waits for its 300 attempts (a minute, several under load): a php-cgi that ends at once never
# answers.
printf '#!/bin/sh\nexit 1\n' >"$INSTALL/server/php/php-cgi"
chmod +x "$INSTALL/server/php/php-cgi"
expect_failure servers-not-started "服务器未能启动(错误代码:-4)" 360
echo "PASS"
