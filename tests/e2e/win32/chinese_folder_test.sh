#!/usr/bin/env bash
# examhost.exe installed below a folder with a Chinese name and a blank, as under a Chinese user name: the
# stand-in servers read their file names as the Windows nginx and php-cgi do (the prefix in the ANSI code
# page, files opened as UTF-8), so they find their files only when the host starts them with names the
# system resolves. A start-up failure there names the folder in UTF-8 on standard error.
source "$(dirname "$0")/wine_lib.sh"
INSTALL="$E2E_WORK/用户/考生 甲/examhost"
start_x
make_install
start_exam
probe close "$TITLE"
[ "$(probe box "$TITLE")" = "确定要退出模考系统？" ] || fail "no close question"
probe answer "$TITLE" yes
[ "$(host_exit_code 30)" = 0 ] || fail "host exit code $(cat "$E2E_WORK/host.exit")"
requested "GET /logout.php" || fail "logout.php not requested"
echo "start and close in a Chinese folder: ok"

rm -rf "$INSTALL/server/nginx/conf"
start_host
text=$(probe box "$TITLE") || fail "no message box for the missing server folder"
probe answer "$TITLE" ok
[ "$(host_exit_code 30)" = 255 ] || fail "exit code $(cat "$E2E_WORK/host.exit")"
folder="Z:${INSTALL//\//\\}\\server\\nginx\\conf"
grep -qF "($folder" "$E2E_WORK/host.log" || fail "standard error does not name $folder: $(cat "$E2E_WORK/host.log")"
echo "the start-up line names the Chinese folder: ok"
