#!/usr/bin/env bash
# The Debian packages as a classroom administrator and a candidate use them: install with dpkg (and apt
# for missing dependencies), put the sample exam into the template as the exam's publisher would, start
# /usr/bin/examhost under Xvfb as a fresh user, check that the start page comes from that user's own copy
# of the install and that nothing was written below /usr, hand in once, end the host, remove the packages
# and check that nothing of them is left. Needs root (dpkg, useradd); skipped (77) otherwise, and when the
# package is installed already (a real install is not ours to replace).
#   package_test.sh <source dir>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root"; exit 77; }
if dpkg-query -W -f='${Status}' examhost 2>/dev/null | grep -q installed; then
  echo "SKIP: examhost is installed on this machine"
  exit 77
fi

work=$(mktemp -d /tmp/examhost-package.XXXXXX)
chmod 755 "$work"
user=exhtest$$
xvfb=
host=
fail() { echo "FAIL: $*" >&2; exit 1; }
wait_for() {
  local until=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -lt $until ] || return 1; sleep 0.2; done
}
cleanup() {
  local status=$?
  if id "$user" >/dev/null 2>&1; then
    for pid in $(pgrep -u "$user" || true); do kill -9 "$pid" 2>/dev/null || true; done
    sleep 0.5
    userdel "$user" >/dev/null 2>&1 || true  # the home folder lies in the work folder
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf /usr/share/examhost/server/nginx/html /usr/share/examhost/server/lib /usr/share/examhost/server/data
  dpkg --purge examhost-office examhost >/dev/null 2>&1 || true
  if [ $status -ne 0 ]; then echo "kept for inspection: $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

"$source_dir/scripts/make-deb" "$work/packages" >/dev/null
dpkg -i "$work"/packages/examhost_*.deb "$work"/packages/examhost-office_*.deb >"$work/dpkg.log" 2>&1 ||
  DEBIAN_FRONTEND=noninteractive apt-get install -f -y -q >>"$work/dpkg.log" 2>&1 </dev/null ||
  fail "the packages did not install: $(tail -5 "$work/dpkg.log")"
dpkg-query -W -f='${Status}\n' examhost examhost-office | grep -vq 'install ok installed' &&
  fail "not installed: $(dpkg-query -W -f='${Package} ${Status}\n' examhost examhost-office)"
desktop-file-validate /usr/share/applications/io.examhost.ExamHost.desktop || fail "desktop entry"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net /usr/share/metainfo/io.examhost.ExamHost.metainfo.xml >/dev/null || fail "AppStream"
fi
for program in /usr/lib/examhost/examhost /usr/lib/examhost/examscore /usr/lib/examhost/update; do
  file "$program" | grep -q 'not stripped' && fail "$program is not stripped"
done

# The publisher's exam site in the template, as an administrator installs it.
cp -R "$source_dir/site/server/nginx/html" /usr/share/examhost/server/nginx/
cp -R "$source_dir/site/server/lib" /usr/share/examhost/server/
mkdir -p /usr/share/examhost/server/data

useradd -m -d "$work/home" -s /bin/sh "$user"
home=$work/home
runtime=$work/runtime
install -d -o "$user" -m 700 "$runtime"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
display=:$(cat "$work/display")
touch "$work/before-start"
sleep 1  # file times below /usr written from now on are newer than the mark

runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/bin:/bin DISPLAY="$display" \
  XDG_RUNTIME_DIR="$runtime" /usr/bin/examhost >"$work/host.log" 2>&1 &
host=$!
tree=$home/.local/share/examhost
log=$home/.local/state/examhost/nginx/access.log
requested() { grep -qF "\"$1 HTTP/" "$log" 2>/dev/null; }
wait_for 60 requested "GET /exam/height/700" || fail "no start page in the user's log: $(cat "$work/host.log")"
nginx_folder=$(for pid in $(pgrep -u "$user" -x nginx); do readlink "/proc/$pid/cwd"; done | sort -u)
[ "$nginx_folder" = "$tree/server/nginx" ] || fail "nginx runs in '$nginx_folder', not in the user's tree"
[ "$(readlink "$tree/server/nginx/temp")" = "$runtime/examhost/nginx-temp" ] || fail "temporary files not in the runtime folder"

sleep 2
DISPLAY=$display xdotool mousemove 500 650 click 1 sleep 0.3 key Tab Tab Tab Tab Return
wait_for 120 requested "GET /handin/exam/" || fail "the hand-in page was not requested: $(cat "$log")"
reports=$(sqlite3 "$tree/server/data/exam.sqlite" "SELECT group_concat(CAST(type AS TEXT), ',') FROM reports")
[ "$reports" = "word,excel,windows" ] || fail "reports: $reports"

written=$(find /usr -xdev -newer "$work/before-start" | head)
[ -z "$written" ] || fail "written below /usr: $written"

kill "$host"
wait "$host" || true
host=
wait_for 10 eval '[ -z "$(pgrep -u "$user" -x nginx)" ]' || fail "nginx still runs after the host ended"

packaged=$(dpkg -L examhost examhost-office | grep -v '^/usr$\|^/usr/share$\|^/usr/lib$\|^/usr/bin$\|^/usr/share/[a-z]*$')
rm -rf /usr/share/examhost/server/nginx/html /usr/share/examhost/server/lib /usr/share/examhost/server/data
dpkg --purge examhost-office examhost >"$work/purge.log" 2>&1 || fail "purge: $(cat "$work/purge.log")"
left=$(for path in $packaged; do [ -e "$path" ] || [ -L "$path" ] && echo "$path"; done | grep -v '^/usr/share/icons/hicolor\|^/usr/share/man' || true)
[ -z "$left" ] || fail "left after removal: $left"
echo "PASS"
