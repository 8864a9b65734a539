#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine world of its own (a fresh prefix each run):
# - a silent install into a folder whose name holds a space and Chinese characters puts the programs, the
#   configuration (GBK), the site and the servers' empty folders there, Start-menu and desktop shortcuts to
#   examhost.exe, and the uninstall entry into the registry;
# - after the host has written its data, logs and an update there, the silent uninstaller leaves the C:
#   drive and the registry as they were before the install;
# - a file the user put into the install folder is never removed, and keeps the folder;
# - while the exam runs from the install folder (a stand-in holds the host's instance channel there), a
#   silent install ends with a non-zero exit status and the uninstaller removes nothing.
#   installer_test.sh <source dir> <mingw build dir> <examhost-setup.exe> <instance_holder.exe>
set -euo pipefail
source_dir=$1
build=$2
setup=$3
holder=$4
state="$build/installer-wine"
prefix="$state/prefix"
wineserver=/usr/lib/wine/wineserver
product="中级职称无纸化考试模拟系统"
install_windows='C:\中级 考试'
install="$prefix/drive_c/中级 考试"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\examhost'

fail() { echo "FAIL: $*" >&2; exit 1; }
wine_run() { "$source_dir/scripts/wine-run" "$state" "$@"; }
# Waits until every Windows process of the prefix has ended (the uninstaller runs on from a copy of itself).
wait_for_wine() { WINEPREFIX="$prefix" "$wineserver" -w; }
trap 'WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true' EXIT
# Every file and folder of the C: drive but Wine's temporary folders.
snapshot() { (cd "$prefix/drive_c" && find . -name Temp -prune -o -print | sort); }
registry_has() { wine_run reg query "$1" >/dev/null 2>&1; }
# The setup takes /D= unquoted and last, as typed at a command prompt; Wine would quote an argument with a
# space, so the command line goes through cmd.
install_silently() { wine_run cmd /c "Z:${setup//\//\\} /S /D=$install_windows"; }

rm -rf "$prefix" "$state/home"
wine_run cmd /c exit 0
wait_for_wine
before=$(snapshot)

install_silently || fail "the silent install exited with $?"
wait_for_wine
expected_programs=(update.exe)
[ -f "$build/src/programs/examhost/examhost.exe" ] && expected_programs+=(examhost.exe)
[ -f "$build/src/programs/examscore/examscore.exe" ] && expected_programs+=(examscore.exe)
for file in "${expected_programs[@]}" uninstall.exe server/nginx/html/index.php server/nginx/conf/nginx.conf; do
  [ -f "$install/$file" ] || fail "$file was not installed"
done
cmp -s "$install/update.exe" "$build/src/programs/update/update.exe" || fail "update.exe differs from the built one"
iconv -f UTF-8 -t GBK "$source_dir/site/conf/global.ini" | cmp -s - "$install/conf/global.ini" ||
  fail "conf/global.ini is not the site's configuration in GBK"
for folder in server/nginx/logs server/nginx/temp server/data updates; do
  [ -d "$install/$folder" ] || fail "the empty folder $folder was not created"
done
mapfile -t shortcuts < <(find "$prefix/drive_c/users" "$state/home" -name "$product.lnk" 2>/dev/null)
[ ${#shortcuts[@]} -eq 2 ] || fail "expected a desktop and a Start-menu shortcut, found: ${shortcuts[*]:-none}"
for shortcut in "${shortcuts[@]}"; do
  { strings -a "$shortcut"; strings -a -el "$shortcut"; } | grep 'examhost.exe' >/dev/null ||
    fail "$shortcut does not lead to examhost.exe"
done
registry_has "$uninstall_key" || fail "no uninstall entry in the registry"

# What the host and the updater write beside the installed files while it is used.
echo "2.0.0" >"$install/updates/version"
echo "package" >"$install/updates/2.0.0.zip"
echo "data" >"$install/server/data/exam.sqlite"
echo "log" >"$install/server/nginx/logs/error.log"
echo "updater" >"$install/update.exe_2.0.0"
echo "old updater" >"$install/update.exe.bak"
printf '[version]\r\nversion=2.0.0\r\n' >>"$install/conf/global.ini"

wine_run "$install/uninstall.exe" /S || fail "the silent uninstall exited with $?"
wait_for_wine
[ ! -e "$install" ] || fail "the install folder is left: $(cd "$install" && find . | head)"
after=$(snapshot)
[ "$before" = "$after" ] || fail "the uninstaller left files behind: $(diff <(echo "$before") <(echo "$after"))"
if registry_has "$uninstall_key" || registry_has 'HKCU\Software\examhost'; then fail "registry keys are left"; fi

# The user's own file stays, and so does the folder that holds it.
install_silently || fail "the second install exited with $?"
wait_for_wine

# While the exam runs there, installing over it and removing it are refused.
cp "$holder" "$install/instance_holder.exe"
wine_run "$install_windows\\instance_holder.exe" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -f "$install/held" ] && break; sleep 0.2; done
[ -f "$install/held" ] || fail "the stand-in exam did not start"
installed=$(cd "$install" && find . -type f -printf '%p %s %T@\n' | sort)
code=0; install_silently || code=$?
[ $code -ne 0 ] || fail "a silent install over a running exam exited 0"
# The uninstaller runs on from a copy of itself (~nsuN.tmp\Un.exe): waited for until it has come and gone.
wine_run "$install/uninstall.exe" /S || true
uninstaller_copy() { pgrep -f 'nsu[^ ]*\.tmp.Un\.exe' >/dev/null; }
for _ in $(seq 50); do uninstaller_copy && break; sleep 0.2; done
for _ in $(seq 300); do uninstaller_copy || break; sleep 0.2; done
[ "$(cd "$install" && find . -type f -printf '%p %s %T@\n' | sort)" = "$installed" ] ||
  fail "files changed while the exam ran"
touch "$install/release"
wait_for_wine
rm "$install/instance_holder.exe" "$install/held" "$install/release"
echo "mine" >"$install/notes.txt"
wine_run "$install/uninstall.exe" /S || fail "the second uninstall exited with $?"
wait_for_wine
left=$(cd "$install" && find . -mindepth 1)
[ "$left" = "./notes.txt" ] || fail "expected only the user's notes.txt in the install folder, found: $left"
echo "installer test passed"
