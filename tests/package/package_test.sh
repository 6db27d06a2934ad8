#!/usr/bin/env bash
# Builds the .deb from a configured build tree, unpacks it into a scratch root, validates
# the desktop entry, icons, AppStream metadata and file types it installs, and starts the
# installed program under Xvfb until its window is mapped. Then installs the build into a
# scratch prefix with `cmake --install`, registers its file types there as a desktop session
# would, and opens a saved game with xdg-open: Cellwright must start with that game, as a
# screen reader reads it.
# usage: package_test.sh BUILD-DIR APPLICATION-ID WINDOW-TITLE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The C locale, whatever the desktop running the test speaks: the program's English.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# A private session bus for the accessibility bus, with a runtime folder of its own.
if [ -z "${CELLWRIGHT_PACKAGE_RUNTIME:-}" ]; then
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    status=0
    env CELLWRIGHT_PACKAGE_RUNTIME="$runtime" XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "$0" "$@" ||
        status=$?
    rm -rf "$runtime"
    exit "$status"
fi

build=$(cd "$1" && pwd)
id=$2
title=$3
source "$here/../../scripts/x11-session.sh"
start_x11_scratch_session

fail() {
    echo "package: $*" >&2
    [ ! -s "$workdir/app.log" ] || { echo "--- program output" >&2; cat "$workdir/app.log" >&2; }
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$workdir/out" >"$workdir/cpack.log" 2>&1 ||
    { cat "$workdir/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$workdir"/out/cellwright_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6printsupport6 qt6-qpa-plugins shared-mime-info; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *xdg-utils* ]] || fail "Recommends lacks xdg-utils"
[[ $(dpkg-deb -f "$deb" Recommends) == *fonts-wqy-microhei* ]] || fail "Recommends lacks a CJK font"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in section games"

root="$workdir/root"
dpkg-deb -x "$deb" "$root"
# The printing module, where the program looks for it: beside bin/, in lib/cellwright.
[ -f "$root/usr/lib/cellwright/cellwright-print.so" ] || fail "no printing module in /usr/lib/cellwright"
entry="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Categories=Game;LogicGame;' "$entry" || fail "desktop entry categories"
grep -qx 'Exec=cellwright %f' "$entry" || fail "desktop entry does not take a file"
grep -qx 'MimeType=application/x-cellwright-game;application/x-sudoku;' "$entry" || fail "desktop entry MIME types"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" >"$workdir/as.log" 2>&1 ||
    { cat "$workdir/as.log" >&2; fail "metainfo does not validate"; }
# In the catalogues' languages too.
grep -qx 'GenericName\[de\]=Sudoku-Rätsel' "$entry" || fail "desktop entry has no German GenericName"
grep -q '^Comment\[de\]=.' "$entry" || fail "desktop entry has no German Comment"
grep -q '<summary xml:lang="de">.' "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo has no German summary"
grep -qx 'GenericName\[ja\]=数独パズル' "$entry" || fail "desktop entry has no Japanese GenericName"
grep -q '<summary xml:lang="zh_CN">.' "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo has no Chinese summary"
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    file "$icon" | grep -q "$size x $size" || fail "$icon is not $size x $size"
done
# The file types, checked the way the MIME database reads them.
types="$root/usr/share/mime/packages/$id.xml"
[ -f "$types" ] || fail "no MIME definition"
mkdir -p "$workdir/mime-check/packages"
cp "$types" "$workdir/mime-check/packages/"
# (It notes that a scratch folder is not where sessions look, which is the point here.)
update-mime-database "$workdir/mime-check" 2>"$workdir/mime.log" || { cat "$workdir/mime.log" >&2; fail "update-mime-database failed"; }
for glob in 'application/x-cellwright-game:\*.skg' 'application/x-sudoku:\*.sdk'; do
    grep -q "^$glob\$" "$workdir/mime-check/globs" || { cat "$workdir/mime.log" >&2; fail "no glob $glob"; }
done
grep -q 'Cellwright saved game' "$workdir/mime-check/application/x-cellwright-game.xml" || fail "no comment for .skg"

unset QT_QPA_PLATFORM
HOME="$workdir" "$root/usr/bin/cellwright" >"$workdir/app.log" 2>&1 &
app_pid=$!
wait_for_window "$title" 20 >/dev/null || fail "the installed program mapped no window"
wmctrl -c "$title"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the installed program ended with $status"
echo "package: $(basename "$deb") installs and starts"

# cmake --install into a scratch prefix, its file types registered as the dpkg triggers do,
# and a session that looks only there and in the system's own folders.
prefix="$workdir/prefix"
cmake --install "$build" --prefix "$prefix" >"$workdir/install.log" 2>&1 || { cat "$workdir/install.log" >&2; fail "cmake --install failed"; }
update-mime-database "$prefix/share/mime" 2>/dev/null
update-desktop-database "$prefix/share/applications" 2>/dev/null
mkdir -p "$workdir/data" "$workdir/config"
export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$workdir/data" XDG_CONFIG_HOME="$workdir/config"
export PATH="$prefix/bin:$PATH" HOME="$workdir"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
export QT_ACCESSIBILITY=1
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1 ||
    fail "the accessibility bus did not start"

# A saved game as Cellwright writes it: the 81 records, then its own lines, where row 1,
# column 4 holds the player's 2 and row 1, column 3 pencil marks 1 and 4.
puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
shown="53.27....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
game="$workdir/my game.skg"
origins=""
marks=""
for ((cell = 0; cell < 81; cell++)); do
    digit=${shown:cell:1}
    [ "$digit" = . ] && printf '0\r\r\n' || printf '%s\r\r\n' "$digit"
    if [ "${puzzle:cell:1}" != . ]; then origins+=c; elif [ "$digit" != . ]; then origins+=p; else origins+=.; fi
    [ "$cell" -eq 2 ] && marks+=" 14" || marks+=" 0"
done >"$game"
printf 'Cellwright saved game 1\r\r\norigins %s\r\r\nmarks%s\r\r\n' "$origins" "$marks" >>"$game"
[ "$(xdg-mime query filetype "$game")" = application/x-cellwright-game ] || fail "xdg-mime does not know .skg files"
[ "$(xdg-mime query default application/x-cellwright-game)" = "$id.desktop" ] || fail "Cellwright does not open .skg files"

xdg-open "$game" >"$workdir/app.log" 2>&1 &
opener_pid=$!
window=$(wait_for_window "$title" 20) || fail "xdg-open started no Cellwright window"
started=$(xdotool getwindowpid "$window")
[ "$(readlink "/proc/$started/exe")" = "$prefix/bin/cellwright" ] || fail "xdg-open started $(readlink "/proc/$started/exe")"
atspi() { /usr/bin/python3 "$here/../e2e/atspi.py" "$@"; }
atspi until 30 = "$shown" cells >/dev/null || fail "the window does not show the game: $(atspi cells)"
atspi until 30 = "Loaded a Cellwright saved game: 30 clues.  The puzzle has one solution." status >/dev/null ||
    fail "status: $(atspi status)"
[ "$(atspi description "Row 1, column 1")" = Clue ] || fail "the clues are not clues"
[ -z "$(atspi description "Row 1, column 4")" ] || fail "the player's digit became a clue"
[ "$(atspi description "Row 1, column 3")" = "Pencil marks 1, 4" ] || fail "marks: $(atspi description "Row 1, column 3")"
wmctrl -c "$title"
status=0
wait "$opener_pid" || status=$?
[ "$status" -eq 0 ] || fail "xdg-open, and Cellwright under it, ended with $status"
echo "package: xdg-open opens a saved game in the installed Cellwright"
