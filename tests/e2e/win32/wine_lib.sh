# Shared by the end-to-end tests of examhost.exe under Wine: each test lays out an install tree with the
# stand-in servers in its own folder, runs its own X server (no window manager: Wine draws the frames) and
# ends its Wine processes and X server whatever happens.
#   source wine_lib.sh <build dir> <examhost.exe> <stand-in folder> <window_probe.exe>
set -euo pipefail
E2E_BUILD=$(cd "$1" && pwd)
EXAMHOST_EXE=$2
STAND_INS=$3
PROBE_EXE=$4
E2E_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
WINE_STATE=$E2E_BUILD/wine-e2e
E2E_WORK=$(mktemp -d /tmp/examhost-wine-e2e.XXXXXX)
INSTALL=$E2E_WORK/install
TITLE='中级职称无纸化考试模拟系统 －Brenvale'
X_PID=
# The browser engine library stays on (pages are requested, never drawn: there is no Gecko here); the
# add-on installer is off, so Wine never offers to download one.
export WINE_RUN_DLLOVERRIDES="mshtml=b;appwiz.cpl=d"

fail() { echo "FAIL: $*" >&2; exit 1; }
wine_run() { "$E2E_SOURCE/scripts/wine-run" "$WINE_STATE" "$@"; }

e2e_teardown() {
  local status=$?
  wine_run --stop-server >/dev/null 2>&1 || true
  [ -z "$X_PID" ] || kill "$X_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ $status -ne 0 ]; then echo "kept for inspection: $E2E_WORK" >&2; else rm -rf "$E2E_WORK"; fi
}
trap e2e_teardown EXIT

source "$E2E_SOURCE/tests/e2e/wait_for.sh"

# An X server on a free display for the Wine programs of this test, with a screen of `size` (default
# 1280x800).
start_x() {
  for tool in Xvfb xwininfo xprop xdotool; do command -v $tool >/dev/null || { echo "SKIP: $tool missing"; exit 77; }; done
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp 3>"$E2E_WORK/display" >/dev/null 2>&1 &
  X_PID=$!
  wait_for 10 test -s "$E2E_WORK/display" || fail "Xvfb did not start"
  export WINE_RUN_DISPLAY=:$(cat "$E2E_WORK/display")
  # wine-run makes its prefix with the browser engine library off, so its classes are not registered: they
  # are, once, by updating the prefix with it on (without a display). A previous test's Wine processes
  # would keep their own display.
  if [ ! -f "$WINE_STATE/browser-registered" ]; then
    env -u WINE_RUN_DISPLAY "$E2E_SOURCE/scripts/wine-run" "$WINE_STATE" wineboot -u >/dev/null 2>&1 </dev/null
    wine_run --stop-server >/dev/null 2>&1 || true
    touch "$WINE_STATE/browser-registered"
  fi
  wine_run --stop-server >/dev/null 2>&1 || true
}

# The install tree: examhost.exe, the stand-in servers and a configuration (ASCII, so the same in GBK)
# whose web port is `port` (default 10700); more lines can be added with configure.
make_install() {
  local port=${1:-10700}
  mkdir -p "$INSTALL/conf" "$INSTALL/server/nginx/conf" "$INSTALL/server/nginx/html" "$INSTALL/server/php"
  cp "$EXAMHOST_EXE" "$INSTALL/examhost.exe"
  cp "$STAND_INS/nginx.exe" "$INSTALL/server/nginx/"
  cp "$STAND_INS/php-cgi.exe" "$INSTALL/server/php/"
  : >"$INSTALL/server/php/php.ini"
  cat >"$INSTALL/conf/global.ini" <<INI
[server]
port=$port
max_port=$((port + 20))
php_port=$((port + 20000))
max_php_port=$((port + 20020))
index=exam
check_url=handin
interface_url=127.0.0.1
interface_type=question/
interface_score=/report.php
[webserver]
path=server
webserver=nginx
webroot=html
[personal_exam]
path=C:\\examhost-e2e
[version]
version=1.0.0
[download]
url=http://127.0.0.1:1/none
INI
}

# Sets `key` of `section` to `value` in the configuration.
configure() {
  sed -i "/^\[$1\]/,/^\[/ s|^$2=.*|$2=$3|" "$INSTALL/conf/global.ini"
  grep -q "^$2=$3\$" "$INSTALL/conf/global.ini" || fail "cannot set [$1] $2"
}

# Starts the host; its exit code lands in host.exit when it ends.
start_host() {
  rm -f "$E2E_WORK/host.exit"
  ( code=0; wine_run "$INSTALL/examhost.exe" >"$E2E_WORK/host.log" 2>&1 || code=$?; echo $code >"$E2E_WORK/host.exit" ) &
}
host_ended() { [ -s "$E2E_WORK/host.exit" ]; }
host_exit_code() {
  wait_for "$1" host_ended || fail "the host did not end"
  cat "$E2E_WORK/host.exit"
}

probe() { wine_run "$PROBE_EXE" "$@" 2>/dev/null | tr -d '\r'; }

# The window as Windows sees it (shown, not a message box).
window_shown() { probe state "$TITLE" >/dev/null; }
host_window() { DISPLAY=$WINE_RUN_DISPLAY xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1; }
has_host_window() { [ -n "$(host_window)" ]; }

# Every request the stand-in web server received, oldest first, as "METHOD target[ body]".
requests() { cat "$INSTALL/server/nginx/logs/requests.log" 2>/dev/null || true; }
requested() { requests | grep -qxF "$1"; }

start_exam() {
  start_host
  wait_for 60 has_host_window || fail "no exam window"
  wait_for 30 requested "GET /exam/height/700" || fail "start page not requested"
}

# Linux process ids of the tree's stand-in server `name` (nginx.exe or php-cgi.exe).
server_pids() { pgrep -f "${E2E_WORK##*/}.install.server.*$1" || true; }
no_servers() { [ -z "$(server_pids nginx.exe)$(server_pids php-cgi.exe)" ]; }
