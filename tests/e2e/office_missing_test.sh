#!/usr/bin/env bash
# A machine without LibreOffice: its folder is hidden in a mount namespace of the test's own, so loading
# the Office module fails as it would there. The host still starts; an open-file link whose file no
# program can open shows a message box instead of nothing; the hand-in scores the Windows question and
# reports Word and Excel as not started; standard error names what is missing, once.
# Needs root for the mount namespace; skipped (77) otherwise.
if [ -z "${E2E_OFFICE_HIDDEN:-}" ]; then
  [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null || { echo "SKIP: needs root and unshare"; exit 77; }
  E2E_OFFICE_HIDDEN=1 exec unshare --mount bash "$0" "$@"
fi
mount -t tmpfs none /usr/lib/libreoffice
source "$(dirname "$0")/lib.sh" "$1"
start_x
make_install
# The desktop's opener finds no program for the file (xdg-open's status 3).
mkdir -p "$E2E_WORK/bin"
printf '#!/bin/sh\nexit 3\n' > "$E2E_WORK/bin/xdg-open"
chmod +x "$E2E_WORK/bin/xdg-open"
export PATH=$E2E_WORK/bin:$PATH
start_exam "GET /exam/height/700"
focus_host
xdotool mousemove 500 650 click 1

windows_titled() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | wc -l; }
message_shown() { [ "$(windows_titled)" -ge 2 ]; }
xdotool key Tab Return
wait_for 10 message_shown || fail "no message box for a file nothing can open"
grep -q "no program could open .*/operation/101/word/1001.doc" "$E2E_WORK/host.log" || fail "no diagnostic line"
xdotool key Return
wait_for 10 eval '! message_shown' || fail "the message box did not close"

focus_host
xdotool mousemove 500 650 click 1
xdotool key Tab Tab Tab Tab Return
wait_for 120 requested "GET /handin/exam/" || fail "the hand-in page was not loaded"
database=$INSTALL/server/data/exam.sqlite
reports=$(sqlite3 -separator '|' "$database" "SELECT type, rs, score, hex(msg) FROM reports ORDER BY id")
gbk_hex() { printf '%s' "$1" | iconv -f UTF-8 -t GBK | od -An -tx1 | tr -d ' \n' | tr a-f A-F; }
[ "$reports" = "word|2|0|$(gbk_hex '未能启动word<br>')
excel|2|0|$(gbk_hex '未能启动excel<br>')
windows|2|0|$(sqlite3 "$database" "SELECT hex(msg) FROM reports WHERE CAST(type AS TEXT) = 'windows'")" ] ||
  fail "reports: $reports"
[ "$(sqlite3 "$database" "SELECT length(msg) > 0 FROM reports WHERE CAST(type AS TEXT) = 'windows'")" = 1 ] ||
  fail "the Windows question was not scored"
[ "$(grep -c 'Word and Excel questions cannot be scored: .*cannot open shared object' "$E2E_WORK/host.log")" = 1 ] ||
  fail "standard error: $(cat "$E2E_WORK/host.log")"
echo "PASS"
