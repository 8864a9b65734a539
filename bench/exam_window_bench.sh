#!/usr/bin/env bash
# Start-up and memory of the exam host under Xvfb, side by side with the floor of its stack, each round:
#   - host: from starting examhost until the start page has finished loading in the exam window (a test
#     page holds the real start page in a frame and reports its load event to the web server's log);
#   - floor: the same nginx and php-cgi started by hand until the start page answers, then, with those
#     servers running, bench's minimal_web_window (a bare WebKitGTK window) from its start until the same
#     page has loaded, plus the host's fixed 500 ms pause between stopping stale servers and starting them;
#   - the resident memory (VmRSS) of the host alone and of the host with its WebKit processes, a second
#     after the page has loaded (the servers the host starts are its children too; they are listed apart).
#   bench/exam_window_bench.sh [build dir] [rounds]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build/default}" && pwd)
rounds=${2:-5}
minimal=$build/bench/minimal_web_window
[ -x "$minimal" ] || { echo "build bench/minimal_web_window first" >&2; exit 2; }
work=$(mktemp -d /tmp/examhost-bench.XXXXXX)
install=$work/install
export HOME=$work/home  # WebKit's caches of the minimal window stay in the benchmark's folder
mkdir -p "$HOME"
xvfb=
finish() {
  for pid in $({ find /proc/[0-9]*/cwd /proc/[0-9]*/exe -maxdepth 0 -lname "$work*" 2>/dev/null || true; } |
               cut -d/ -f3 | sort -un); do kill -9 "$pid" 2>/dev/null || true; done
  [ -n "$minimal_pid" ] && kill -9 "$minimal_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
minimal_pid=
trap finish EXIT
now_ms() { echo $(($(date +%s%N) / 1000000)); }
log=$install/server/nginx/logs/access.log
logged() { grep -qF "\"$1 HTTP/" "$log" 2>/dev/null; }
# Waits for a request in this install's log; a minute without it ends the benchmark.
wait_logged() {
  local until=$((SECONDS + 60))
  until logged "$1"; do
    [ $SECONDS -lt $until ] || { echo "no \"$1\" in $log after a minute" >&2; exit 1; }
    sleep 0.005
  done
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# A process and all its descendants.
tree_pids() {
  local pids=$1 all=$1 next
  while [ -n "$pids" ]; do
    next=$(for p in $pids; do cat /proc/$p/task/*/children 2>/dev/null; done | tr ' ' '\n' | grep . || true)
    all="$all $next"; pids=$next
  done
  echo $all
}
# Resident memory in MB of the processes given whose program name matches the pattern.
rss_mb() {
  local pattern=$1; shift
  for p in "$@"; do
    if grep -qE "$pattern" /proc/$p/comm 2>/dev/null; then grep VmRSS /proc/$p/status 2>/dev/null || true; fi
  done | awk '{ kb += $2 } END { printf "%.0f", kb / 1024 }'
}
kill_servers() {
  for pid in $({ find /proc/[0-9]*/cwd -maxdepth 0 -lname "$install/server*" 2>/dev/null || true; } | cut -d/ -f3); do
    kill -9 "$pid" 2>/dev/null || true
  done
}

"$source_dir/scripts/make-install-tree" "$build" "$install" >/dev/null
sed -i 's|^index=exam$|index=test/startup.html?|' "$install/conf/global.ini"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")

host_ms=() bare_ms=() minimal_ms=() host_rss=() webkit_rss=() server_rss=() minimal_rss=()
for round in $(seq "$rounds"); do
  : > "$log" 2>/dev/null || true
  start=$(now_ms)
  "$install/examhost" >/dev/null 2>&1 &
  host=$!
  wait_logged "GET /events/loaded"
  host_ms+=($(($(now_ms) - start)))
  sleep 1
  pids=$(tree_pids $host)
  host_rss+=($(rss_mb . $host))
  webkit_rss+=($(rss_mb '^WebKit' $pids))
  server_rss+=($(rss_mb '^(nginx|php-cgi)' $pids))
  kill $host; wait $host || true
  sleep 0.5

  # The same servers by hand, on the ports the host chose, then the bare window on them.
  port=$(grep -o '[0-9]*;' "$install/server/nginx/conf/port.conf" | tr -d ';')
  php_port=$(grep -o ':[0-9]*;' "$install/server/nginx/conf/php_port.conf" | tr -d ':;')
  url="http://127.0.0.1:$port/test/startup.html?/height/700"
  : > "$log"
  start=$(now_ms)
  ( (cd "$install/server/nginx" && exec nginx -p "$install/server/nginx/" -c ./conf/nginx.conf) >/dev/null 2>&1 & )
  ( (cd "$install/server/php" && PHP_FCGI_CHILDREN=2 PHP_FCGI_MAX_REQUESTS=0 exec php-cgi -b 127.0.0.1:$php_port -c php.ini) >/dev/null 2>&1 & )
  until curl -fso /dev/null "http://127.0.0.1:$port/exam/height/700"; do sleep 0.005; done
  bare_ms+=($(($(now_ms) - start)))
  # The answer must come from these servers: on a shared machine another program may have taken the port
  # since the host chose it.
  logged "GET /exam/height/700" || { echo "port $port answers for another program; run again" >&2; exit 1; }
  : > "$log"
  start=$(now_ms)
  "$minimal" "$url" >/dev/null 2>&1 &
  minimal_pid=$!
  wait_logged "GET /events/loaded"
  minimal_ms+=($(($(now_ms) - start)))
  sleep 1
  minimal_rss+=($(rss_mb . $(tree_pids $minimal_pid)))
  kill $minimal_pid; wait $minimal_pid || true
  minimal_pid=
  kill_servers
  sleep 0.5
done

h=$(median "${host_ms[@]}") b=$(median "${bare_ms[@]}") m=$(median "${minimal_ms[@]}")
hr=$(median "${host_rss[@]}")
tr=$(median $(for i in "${!host_rss[@]}"; do echo $((host_rss[i] + webkit_rss[i])); done))
echo "rounds: $rounds (medians, then every round)"
echo "host start until the start page has loaded: $h ms (${host_ms[*]})"
echo "floor: bare servers until the start page answers: $b ms (${bare_ms[*]})"
echo "       minimal WebKitGTK window until the page has loaded: $m ms (${minimal_ms[*]})"
awk -v h="$h" -v b="$b" -v m="$m" 'BEGIN {
  f = b + m + 500
  printf "host / floor (servers + minimal window + the fixed 500 ms = %d ms): %.2f x (goal <= 0.8 x)\n", f, h / f }'
echo "resident memory, page loaded: host $hr MB (goal <= 120; ${host_rss[*]}), host with its WebKit processes $tr MB (goal <= 350; WebKit ${webkit_rss[*]})"
echo "  beside them: the host's servers $(median "${server_rss[@]}") MB; the minimal window with its WebKit processes $(median "${minimal_rss[@]}") MB"
