#!/usr/bin/env bash
# examhost.exe as the installer installs it: an installer built with the stand-in servers as its servers
# folder installs silently; the installed host starts on the sample site's configuration, shows its window
# and has its start page requested from the installed nginx.exe, closes with Yes; the uninstaller then
# removes the install folder.
source "$(dirname "$0")/wine_lib.sh"
command -v makensis >/dev/null || { echo "SKIP: makensis missing"; exit 77; }
start_x

servers=$E2E_WORK/servers
mkdir -p "$servers/nginx" "$servers/php"
cp "$STAND_INS/nginx.exe" "$servers/nginx/"
cp "$STAND_INS/php-cgi.exe" "$servers/php/"
"$E2E_SOURCE/scripts/make-windows-setup" "$E2E_BUILD" "$E2E_WORK/setup.exe" 1.0.0 "$servers" >"$E2E_WORK/setup.log" 2>&1 ||
  fail "cannot build the installer: $(cat "$E2E_WORK/setup.log")"
! grep -q "without the Windows nginx" "$E2E_WORK/setup.log" || fail "built as if without servers"

windows_path() { echo "Z:${1//\//\\}"; }
# The setup takes /D= unquoted and last; Wine would quote an argument, so the command line goes through cmd.
wine_run cmd /c "$(windows_path "$E2E_WORK/setup.exe") /S /D=$(windows_path "$INSTALL")" ||
  fail "the silent install exited with $?"
wait_for 60 test -f "$INSTALL/uninstall.exe" || fail "nothing installed"
for file in examhost.exe update.exe server/nginx/nginx.exe server/php/php-cgi.exe conf/global.ini; do
  [ -f "$INSTALL/$file" ] || fail "$file was not installed"
done

start_exam
probe close "$TITLE"
[ "$(probe box "$TITLE")" = "确定要退出模考系统？" ] || fail "no close question"
probe answer "$TITLE" yes
[ "$(host_exit_code 60)" = 0 ] || fail "host exit code $(cat "$E2E_WORK/host.exit")"
wait_for 5 no_servers || fail "servers still running"

wine_run "$INSTALL/uninstall.exe" /S || fail "the silent uninstall exited with $?"
uninstalled() { [ ! -e "$INSTALL" ]; }
wait_for 60 uninstalled || fail "the install folder is left: $(cd "$INSTALL" && find . | head)"
echo "installed exam: ok"
