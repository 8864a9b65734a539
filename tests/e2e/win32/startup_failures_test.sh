#!/usr/bin/env bash
# Start-up failures of examhost.exe under Wine: each shows its message from the string table in front of
# the splash, ends with -1 (255) once the message was acknowledged and leaves no server running. The last
# case hides the WebBrowser control (ieframe off), so the window cannot be made after the servers were
# started.
source "$(dirname "$0")/wine_lib.sh"
start_x

# The splash picture (664 x 265, with or without its border) is on screen.
splash_shown() {
  local id
  for id in $(DISPLAY=$WINE_RUN_DISPLAY xwininfo -root -tree | awk '/ 66[46]x26[57]\+/ {print $1}'); do
    DISPLAY=$WINE_RUN_DISPLAY xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}

# expect_failure NAME TEXT [SECONDS]: starts the host and checks the message box (shown within SECONDS),
# exit code and servers.
expect_failure() {
  start_host
  local text
  text=$(probe box "$TITLE" "${3:-60}") || fail "$1: no message box"
  [ "$text" = "$2" ] || fail "$1: message '$text', expected '$2'"
  splash_shown || fail "$1: no splash behind the message"
  probe answer "$TITLE" ok
  [ "$(host_exit_code 30)" = 255 ] || fail "$1: exit code $(cat "$E2E_WORK/host.exit")"
  wait_for 5 no_servers || fail "$1: servers left running"
  echo "$1: ok"
}

make_install
rm "$INSTALL/conf/global.ini"
expect_failure "no configuration (137)" "程序找不到配制文件(错误代码:-1)"

rm -rf "$INSTALL"; make_install
rm -rf "$INSTALL/server/nginx/conf"
folder="Z:${INSTALL//\//\\}\\server\\nginx\\conf\\"
expect_failure "no server folder (136)" "程序找不到服务器目录(错误代码:-3)：$folder"

rm -rf "$INSTALL"; make_install 10740
configure server max_port 10739  # a web port range that holds no port
expect_failure "no free port (131)" "程序所需使用端口被占用，请停止使用端口后再启动本程序(错误代码:-2)！"

rm -rf "$INSTALL"; make_install 10740
WINE_RUN_DLLOVERRIDES="ieframe=d;$WINE_RUN_DLLOVERRIDES" expect_failure "no browser control" \
  "无法创建网页浏览控件（WebBrowser），程序无法显示考试页面，即将退出。"

# Last, as it waits for a minute: php-cgi.exe cannot be started, nginx.exe is stopped at the end.
rm -rf "$INSTALL"; make_install 10740
rm "$INSTALL/server/php/php-cgi.exe"
expect_failure "servers not started (138)" "服务器未能启动(错误代码:-4)" 120
