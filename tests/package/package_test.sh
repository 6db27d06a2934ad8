#!/usr/bin/env bash
# Builds the .deb from a configured build tree, unpacks it into a scratch root, validates
# the desktop entry, icons and AppStream metadata it installs, and starts the installed
# program under Xvfb until its window is mapped.
# usage: package_test.sh BUILD-DIR APPLICATION-ID WINDOW-TITLE
set -euo pipefail
build=$(cd "$1" && pwd)
id=$2
title=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/x11-session.sh"
start_x11_scratch_session

fail() { echo "package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$workdir/out" >"$workdir/cpack.log" 2>&1 ||
    { cat "$workdir/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$workdir"/out/cellwright_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 qt6-qpa-plugins; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in section games"

root="$workdir/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry does not validate"
grep -qx 'Categories=Game;LogicGame;' "$root/usr/share/applications/$id.desktop" || fail "desktop entry categories"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" >"$workdir/as.log" 2>&1 ||
    { cat "$workdir/as.log" >&2; fail "metainfo does not validate"; }
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    file "$icon" | grep -q "$size x $size" || fail "$icon is not $size x $size"
done

unset QT_QPA_PLATFORM
HOME="$workdir" "$root/usr/bin/cellwright" >"$workdir/app.log" 2>&1 &
app_pid=$!
wait_for_window "$title" 20 >/dev/null || { cat "$workdir/app.log" >&2; fail "the installed program mapped no window"; }
wmctrl -c "$title"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the installed program ended with $status"
echo "package: $(basename "$deb") installs and starts"
