#!/usr/bin/env bash
# Installs the build into a temporary root and builds the Debian packages, then
# checks what a desktop user would get: the files, the desktop entry, the
# AppStream metainfo, the package's control fields and file list, and lintian;
# and what whoever audits the draws gets from the second package: the draw
# tools and the fairness report, run as installed.
# usage: check_package.sh BUILD_DIR        exit 77: skipped (a tool is missing)
set -euo pipefail
build=$(cd "${1:?usage: check_package.sh BUILD_DIR}" && pwd)
for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps lintian file objdump objcopy strings; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# 1. Install into a temporary root.
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root="$work/root/usr"
expected=(
  games/drawmate-zuvivad
  lib/drawmate-zuvivad/modules/libdrawmate-print.so
  share/applications/org.drawmate.Zuvivad.desktop
  share/metainfo/org.drawmate.Zuvivad.metainfo.xml
  share/man/man6/drawmate-zuvivad.6.gz
  share/doc/drawmate-zuvivad/copyright
  share/doc/drawmate-zuvivad/changelog.gz
)
for size in 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/org.drawmate.Zuvivad.png")
done
expected_audit=(
  bin/drawmate-audit
  bin/drawmate-sample-games
  bin/drawmate-rng-stream
  share/man/man1/drawmate-audit.1.gz
  share/man/man1/drawmate-sample-games.1.gz
  share/man/man1/drawmate-rng-stream.1.gz
  share/doc/drawmate-zuvivad-audit/copyright
  share/doc/drawmate-zuvivad-audit/changelog.gz
)
for module in "$(dirname "$0")"/../../tools/audit/drawmate_audit/*.py; do
  expected_audit+=("share/drawmate-zuvivad/audit/drawmate_audit/$(basename "$module")")
done
for f in "${expected[@]}" "${expected_audit[@]}"; do
  [ -f "$root/$f" ] && pass "installed $f" || fail "not installed: $f"
done
for size in 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/org.drawmate.Zuvivad.png"
  file "$icon" | grep -q "PNG image data, $size x $size" && pass "icon is $size x $size" ||
    fail "icon $icon is not $size x $size: $(file -b "$icon")"
done
[ -x "$root/games/drawmate-zuvivad" ] && pass "program is executable" || fail "program not executable"

# The print module, loaded on the first print, is found beside the installed program.
objdump -p "$root/lib/drawmate-zuvivad/modules/libdrawmate-print.so" | grep 'NEEDED.*libcups' >/dev/null &&
  pass "print module links the print system" || fail "print module"
strings "$root/games/drawmate-zuvivad" | grep -F '../lib/drawmate-zuvivad/modules/libdrawmate-print.so' >/dev/null &&
  pass "program looks for the module beside itself" || fail "program does not look beside itself"
# The package strips debugging information (the compiler's notes of where it
# ran); what is left is what the program can act on.
for f in games/drawmate-zuvivad lib/drawmate-zuvivad/modules/libdrawmate-print.so; do
  objcopy --strip-debug "$root/$f" "$work/stripped"
  ! strings "$work/stripped" | grep -F "$build" >/dev/null && pass "$f names no build path" ||
    fail "$f names the build folder $build"
done

# The installed program starts: without a display it says so and fails cleanly.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/games/drawmate-zuvivad" 2>&1 || true)
echo "$out" | grep -q "no display" && pass "installed program runs" || fail "installed program: $out"

# 2. The desktop entry: valid, and its Exec and Icon resolve in the installed tree.
entry="$root/share/applications/org.drawmate.Zuvivad.desktop"
desktop-file-validate "$entry" && pass "desktop-file-validate" || fail "desktop-file-validate"
grep -qx 'Name=Drawmate Zuvivad' "$entry" && pass "Name" || fail "Name"
grep -qx 'Categories=Game;' "$entry" && pass "Categories" || fail "Categories"
grep -q '^Comment=.' "$entry" && pass "Comment" || fail "Comment"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/games/$exec_name" ] && pass "Exec=$exec_name resolves" || fail "Exec=$exec_name"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/share/icons/hicolor/32x32/apps/$icon_name.png" ] && pass "Icon=$icon_name resolves" ||
  fail "Icon=$icon_name"

# 3. AppStream.
appstreamcli validate --no-net "$root/share/metainfo/org.drawmate.Zuvivad.metainfo.xml" &&
  pass "appstreamcli validate" || fail "appstreamcli validate"

# 4. The Debian packages.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
deb=$(ls "$work"/package/drawmate-zuvivad_*.deb)
deb_audit=$(ls "$work"/package/drawmate-zuvivad-audit_*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = drawmate-zuvivad ] && pass "Package" || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0.0 ] && pass "Version" || fail "Version: $(field Version)"
[ "$(field Section)" = games ] && pass "Section" || fail "Section: $(field Section)"
field Maintainer | grep -q '<.*@.*>' && pass "Maintainer" || fail "Maintainer: $(field Maintainer)"
field Description | grep -q 'Zuvivad Lottery' && pass "Description" || fail "Description"
for dep in libqt6widgets6 libcups2 libc6; do
  field Depends | grep -q "$dep" && pass "Depends on $dep" || fail "Depends lacks $dep: $(field Depends)"
done
# The desktop program's users need none of the audit's Python.
! field Depends | grep -q python3 && pass "the program needs no Python" ||
  fail "the program depends on Python: $(field Depends)"
# Every file of each package is listed, and nothing else is in it.
check_listing() {
  local package=$1
  shift
  local listing extra f
  listing=$(dpkg-deb -c "$package" | awk '{print $6}')
  for f in "$@"; do
    echo "$listing" | grep -qx "./usr/$f" && pass "packaged $f" || fail "not packaged: $f"
  done
  extra=$(echo "$listing" | grep -v '/$' | sed 's|^\./usr/||' | sort | comm -23 - <(printf '%s\n' "$@" | sort))
  [ -z "$extra" ] && pass "nothing else in $(basename "$package")" || fail "unexpected files: $extra"
}
check_listing "$deb" "${expected[@]}"
check_listing "$deb_audit" "${expected_audit[@]}"

audit_field() { dpkg-deb -f "$deb_audit" "$1"; }
[ "$(audit_field Package)" = drawmate-zuvivad-audit ] && pass "audit Package" ||
  fail "audit Package: $(audit_field Package)"
[ "$(audit_field Version)" = 1.0.0 ] && pass "audit Version" || fail "audit Version"
audit_field Description | head -1 | grep -q 'fairness report' && pass "audit Description" ||
  fail "audit Description: $(audit_field Description)"
for dep in python3 python3-numpy python3-scipy python3-matplotlib libc6 libstdc++6; do
  audit_field Depends | tr ',' '\n' | sed 's/^ //; s/ .*//' | grep -qxF "$dep" && pass "audit Depends on $dep" ||
    fail "audit Depends lacks $dep: $(audit_field Depends)"
done

# The audit package's commands run as installed (unpacked where the package
# puts them, relative to one another): the tools draw, and drawmate-audit
# audits the installed drawmate-sample-games on its own.
dpkg-deb -x "$deb_audit" "$work/unpacked"
bin="$work/unpacked/usr/bin"
games=$("$bin/drawmate-sample-games" --game fantasy5 --count 3)
[ "$(grep -cE '^([0-9]+ ){4}[0-9]+$' <<<"$games")" = 3 ] && pass "installed drawmate-sample-games draws" ||
  fail "installed drawmate-sample-games wrote: $games"
bytes=$("$bin/drawmate-rng-stream" --count 4 | wc -c)
[ "$bytes" = 16 ] && pass "installed drawmate-rng-stream writes" || fail "drawmate-rng-stream wrote $bytes bytes"
# Its report names that tool and holds its pictures; bias is confirmed by a
# second audit before the check fails, as for the build's own draw tool. At
# 10^5 games the rarest cell of any chi-square test still expects 100 (Pick 4's
# four of a kind, Lotto's 720 orders), so the chi-square law holds down to the
# decision's threshold and one audit fails a fair draw at most one time in
# 1,000; at 2,000 games four of a kind expects 2, and a fair 10 (one time in
# 20,000) would reach the threshold by itself.
if "$(dirname "$0")"/../tools/audit/check_verdict.py "$bin/drawmate-audit" --games 100000 --status 0 \
  --confirm-bias --names-tool "$bin/drawmate-sample-games" >"$work/audit.log" 2>&1; then
  pass "installed drawmate-audit passes the installed tool, its report as it should be"
else
  fail "installed drawmate-audit: $(cat "$work/audit.log")"
fi
for page in drawmate-audit drawmate-sample-games drawmate-rng-stream; do
  zcat "$work/unpacked/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1 " &&
    pass "manual page $page(1)" || fail "manual page $page(1)"
done

# 5. lintian: no errors. Remaining warnings are printed for the record.
report=$(lintian --tag-display-limit 0 "$deb" "$deb_audit" 2>&1 | grep -v 'root privileges' || true)
[ -n "$report" ] && echo "$report"
if echo "$report" | grep -q '^E:'; then fail "lintian reports errors"; else pass "lintian: no errors"; fi

echo "$failures failed"
[ "$failures" -eq 0 ]
