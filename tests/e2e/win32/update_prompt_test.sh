#!/usr/bin/env bash
# The update prompt under Wine: the update check finds version 2.0.0 on the site, the package is
# downloaded and the prompt (135) asks; No leaves the window running and starts nothing, Yes starts
# update.exe from the install folder and ends the host with its servers.
source "$(dirname "$0")/wine_lib.sh"
start_x

run_until_prompt() {
  rm -rf "$INSTALL"; make_install 10780
  configure server max_port 10780
  configure download url "http://127.0.0.1:10780/mkauth/checkupdate.php"
  mkdir -p "$INSTALL/server/nginx/html/mkauth" "$INSTALL/server/nginx/html/packages"
  printf '2.0.0|http://127.0.0.1:10780/packages/2.0.0.zip\n' >"$INSTALL/server/nginx/html/mkauth/checkupdate.php"
  head -c 5000 /dev/urandom >"$INSTALL/server/nginx/html/packages/2.0.0.zip"
  cp "$STAND_INS/nginx.exe" "$INSTALL/update.exe"  # notes its start in update.exe.started
  # The prompt may come before Wine's browser has asked for the start page.
  start_host
  wait_for 60 has_host_window || fail "no exam window"
  local text
  text=$(probe box "升级到新版本") || fail "no update prompt"
  [ "$text" = "已下载了模考系统最新版本的程序，是否更新当前版本？" ] || fail "update prompt: '$text'"
  cmp -s "$INSTALL/update/2.0.0.zip" "$INSTALL/server/nginx/html/packages/2.0.0.zip" || fail "package not downloaded"
}

run_until_prompt
probe answer "升级到新版本" no
sleep 2
! host_ended || fail "the host ended after No"
window_shown || fail "no window after No"
[ ! -e "$INSTALL/update.exe.started" ] || fail "update.exe started after No"
probe close "$TITLE"; probe box "$TITLE" >/dev/null; probe answer "$TITLE" yes
host_exit_code 30 >/dev/null
echo "update prompt, No: ok"

run_until_prompt
probe answer "升级到新版本" yes
[ "$(host_exit_code 30)" = 0 ] || fail "exit code after Yes: $(cat "$E2E_WORK/host.exit")"
wait_for 10 test -e "$INSTALL/update.exe.started" || fail "update.exe not started"
wait_for 5 no_servers || fail "servers still running after Yes"
! requested "GET /logout.php" || fail "logout requested on the way to the update"
echo "update prompt, Yes: ok"
