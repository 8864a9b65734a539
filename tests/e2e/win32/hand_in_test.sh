#!/usr/bin/env bash
# BeforeNavigate2 reaches the hand-in without any page being drawn: the start page itself is the hand-in
# URL ([server] check_url = index), so the first navigation scores. The six requests of the run (each
# type's question, then its report) arrive in order, before the page itself is requested.
source "$(dirname "$0")/wine_lib.sh"
start_x
make_install 10720
configure server check_url exam
start_host
wait_for 60 requested "GET /exam/height/700" || fail "start page not requested after the hand-in"
expected="GET /question/height/type/word
POST /report.php bid=&msg=&rid=&rs=2&score=0&type=word
GET /question/height/type/excel
POST /report.php bid=&msg=&rid=&rs=2&score=0&type=excel
GET /question/height/type/windows
POST /report.php bid=&msg=&rid=&rs=2&score=0&type=windows
GET /exam/height/700"
got=$(requests | head -n 7 | sed -E 's/(report\.php) .*(type=[a-z]+)$/\1 \2/')
want=$(sed -E 's/(report\.php) .*(type=[a-z]+)$/\1 \2/' <<<"$expected")
[ "$got" = "$want" ] || fail "requests of the hand-in:
$(requests)"
[ "$(requests | grep -c '^POST /report.php')" = 3 ] || fail "reports duplicated: $(requests)"
window_shown || fail "no window after the hand-in"
echo "hand-in: ok"
