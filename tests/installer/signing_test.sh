#!/usr/bin/env bash
# A publisher's signed build: given a code-signing certificate (made here for the test with openssl), the
# installer build signs examhost.exe, update.exe and examscore.exe before packing them and the installer
# itself, and `osslsigncode verify` accepts each of them against that certificate.
#   signing_test.sh <source dir> <mingw build dir>
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d /tmp/examhost-signing.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "test password" >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=examhost test publisher" \
  -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" \
  -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -passout "file:$work/password" \
  -out "$work/publisher.p12"

EXAMHOST_SIGNING_CERTIFICATE="$work/publisher.p12" EXAMHOST_SIGNING_PASSWORD_FILE="$work/password" \
  "$source_dir/scripts/make-windows-setup" "$build" "$work/examhost-setup.exe" 1.0.0 >"$work/build.log" 2>&1 ||
  fail "the signed installer was not built: $(cat "$work/build.log")"
tree="$work/examhost-setup.work/tree"
for file in "$tree/examhost.exe" "$tree/update.exe" "$tree/examscore.exe" "$work/examhost-setup.exe"; do
  [ -f "$file" ] || fail "${file##*/} is missing"
  osslsigncode verify -CAfile "$work/certificate.pem" -in "$file" >"$work/verify.log" 2>&1 ||
    fail "${file##*/} is not signed with the certificate: $(tail -5 "$work/verify.log")"
done

# A wrong password stops the build instead of packing unsigned programs.
echo "wrong" >"$work/wrong"
if EXAMHOST_SIGNING_CERTIFICATE="$work/publisher.p12" EXAMHOST_SIGNING_PASSWORD_FILE="$work/wrong" \
  "$source_dir/scripts/make-windows-setup" "$build" "$work/wrong-setup.exe" 1.0.0 >/dev/null 2>&1; then
  fail "built with a wrong password"
fi
echo "signing test passed"
