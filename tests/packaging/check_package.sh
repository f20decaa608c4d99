#!/usr/bin/env bash
# Installs the build into a temporary root and builds the Debian package, then
# checks what a desktop user would get: the files, the desktop entry, the
# AppStream metainfo, the package's control fields and file list, and lintian.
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
for f in "${expected[@]}"; do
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

# 4. The Debian package.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
deb=$(ls "$work"/package/*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = drawmate-zuvivad ] && pass "Package" || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0.0 ] && pass "Version" || fail "Version: $(field Version)"
[ "$(field Section)" = games ] && pass "Section" || fail "Section: $(field Section)"
field Maintainer | grep -q '<.*@.*>' && pass "Maintainer" || fail "Maintainer: $(field Maintainer)"
field Description | grep -q 'Zuvivad Lottery' && pass "Description" || fail "Description"
for dep in libqt6widgets6 libcups2 libc6; do
  field Depends | grep -q "$dep" && pass "Depends on $dep" || fail "Depends lacks $dep: $(field Depends)"
done
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in "${expected[@]}"; do
  echo "$listing" | grep -qx "./usr/$f" && pass "packaged $f" || fail "not packaged: $f"
done
extra=$(echo "$listing" | grep -v '/$' | sed 's|^\./usr/||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$extra" ] && pass "nothing else packaged" || fail "unexpected files: $extra"

# 5. lintian: no errors. Remaining warnings are printed for the record.
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' || true)
[ -n "$report" ] && echo "$report"
if echo "$report" | grep -q '^E:'; then fail "lintian reports errors"; else pass "lintian: no errors"; fi

echo "$failures failed"
[ "$failures" -eq 0 ]
