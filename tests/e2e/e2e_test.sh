#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager and an accessibility bus, and
# uses it as a person would: types a puzzle, clicks SOLVE, HINT and Reset with the mouse,
# reads the cells and the status line as a screen reader does (AT-SPI) and through the
# clipboard, tries to make the window full screen, opens the About box with Alt+?, and closes
# the window through the window manager. Before that, starts it with no display at all.
# usage: e2e_test.sh PROGRAM [SCREENSHOT.png [WINDOW-TITLE]]
set -euo pipefail
program=$1
screenshot=${2:-}
title=${3:-Cellwright 1.0}
here=$(cd "$(dirname "$0")" && pwd)
# Each run on a private session bus, where the accessibility bus starts on demand.
if [ -z "${CELLWRIGHT_E2E_BUS:-}" ]; then
    exec env CELLWRIGHT_E2E_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$here/../../scripts/x11-session.sh"
atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }

fail() {
    echo "e2e: $*" >&2
    echo "--- program output" >&2
    cat "$workdir/app.log" >&2 || true
    exit 1
}

puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
solution="534678912672195348198342567859761423426853791713924856961537284287419635345286179"

# Without any display the program says so in one line and ends with 1.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >/dev/null 2>"${TMPDIR:-/tmp}/e2e-nodisplay.$$" || status=$?
lines=$(wc -l <"${TMPDIR:-/tmp}/e2e-nodisplay.$$")
message=$(cat "${TMPDIR:-/tmp}/e2e-nodisplay.$$")
rm -f "${TMPDIR:-/tmp}/e2e-nodisplay.$$"
[ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [[ "$message" == *DISPLAY* ]] ||
    { echo "e2e: without a display: exit $status, $lines lines: $message" >&2; exit 1; }

start_x11_scratch_session
# A user's environment: no test platform, and accessibility switched on the way a screen
# reader switches it on for the session.
unset QT_QPA_PLATFORM
export QT_ACCESSIBILITY=1
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1 ||
    fail "the accessibility bus did not start"
HOME="$workdir" "$program" >"$workdir/app.log" 2>&1 &
app_pid=$!

window=$(wait_for_window "$title" 20) || fail "no window titled '$title' appeared"
visible=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
[ "$visible" -eq 1 ] || fail "expected exactly one visible window, found $visible"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
atspi wait || fail "the window's controls never reached the accessibility bus"
sleep 0.3

# A screen reader meets the cells in reading order, and the headers by their names.
names=$(atspi names)
[ "$(sed -n 1p <<<"$names")" = "Row 1, column 1" ] || fail "first control: $(sed -n 1p <<<"$names")"
[ "$(sed -n 81p <<<"$names")" = "Row 9, column 9" ] || fail "81st control: $(sed -n 81p <<<"$names")"
grep -qx "Column 3" <<<"$names" && grep -qx "Row 7" <<<"$names" && grep -qx "Messages" <<<"$names" ||
    fail "header labels or the Messages frame are not named: $names"
[ "$(atspi status)" = "For a new game, select File > New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time)." ] ||
    fail "status line as read aloud: $(atspi status)"

# Clicks with the real pointer at a control's centre, found as a screen reader finds it.
click() {
    local x y
    read -r x y < <(atspi centre "$1")
    xdotool mousemove --sync "$x" "$y" click 1
    sleep 0.3
}
atspi watch "$workdir/announced" 30 &
watch_pid=$!
for _ in $(seq 100); do [ -s "$workdir/announced" ] && break; sleep 0.05; done

# The focus starts in the top-left cell; Tab moves on through the cells row by row.
keys=()
for ((cell = 0; cell < 81; cell++)); do
    digit=${puzzle:cell:1}
    [ "$digit" != "." ] && keys+=("$digit")
    keys+=(Tab)
done
xdotool key --delay 15 "${keys[@]}"
sleep 0.3
click SOLVE
[ "$(atspi cells)" = "$solution" ] || fail "cells after SOLVE as read aloud: $(atspi cells)"
[ "$(atspi status)" = "A valid solution has been reached!  Press Reset to clear the matrix." ] ||
    fail "status after SOLVE: $(atspi status)"

# Walk back from the last cell and copy each one's text to the clipboard. Every cell holds
# a digit by then, so an empty clipboard only means the copy has not arrived yet.
read_cell() {
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key --delay 15 ctrl+a ctrl+c
    local text=""
    for _ in $(seq 100); do
        text=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$text" ] && break
        sleep 0.02
    done
    printf '%s' "$text"
}
xdotool mousemove --sync 0 0
read -r x y < <(atspi centre "Row 9, column 9")
xdotool mousemove --sync "$x" "$y" click 1
shown=""
for ((cell = 80; cell >= 0; cell--)); do
    text=$(read_cell)
    shown="${text:-.}$shown"
    [ "$cell" -gt 0 ] && xdotool key --delay 15 shift+Tab
done
[ "$shown" = "$solution" ] || fail "cells after SOLVE: $shown, expected $solution"

if [ -n "$screenshot" ]; then
    import -window "$window" -frame "$screenshot" && echo "e2e: screenshot $screenshot"
fi

# Reset, then HINT, by mouse: the grid empties, then one correct digit appears.
click Reset
[ "$(atspi cells)" = "$(printf '.%.0s' $(seq 81))" ] || fail "cells after Reset: $(atspi cells)"
click HINT
hinted=$(atspi cells)
[ "$(tr -d . <<<"$hinted" | wc -c)" -eq 2 ] || fail "cells after HINT: $hinted"
hint_status=$(atspi status)
[[ "$hint_status" == "A hint has been given at  (column "* ]] || fail "status after HINT: $hint_status"
# Each new status was announced to the screen reader as it came.
kill "$watch_pid" 2>/dev/null || true
for expected in "A valid solution has been reached!  Press Reset to clear the matrix." "$hint_status"; do
    grep -qxF "$expected" "$workdir/announced" || fail "never announced: $expected ($(cat "$workdir/announced"))"
done

# The arrow keys move between cells, as a player moves around the grid.
read -r x y < <(atspi centre "Row 5, column 5")
xdotool mousemove --sync "$x" "$y" click 1
for step in "Up:Row 4, column 5" "Up:Row 3, column 5" "Left:Row 3, column 4" "Down:Row 4, column 4" \
    "Right:Row 4, column 5" "Right:Row 4, column 6"; do
    xdotool key "${step%%:*}"
    sleep 0.1
    [ "$(atspi focused)" = "${step#*:}" ] || fail "after ${step%%:*}: focus on $(atspi focused), expected ${step#*:}"
done
# A clash typed by hand is marked and described; it goes when the clash goes.
xdotool key 7 Down 7
sleep 0.2
[[ "$(atspi description "Row 4, column 6")" == "Clashes with row 5, column 6" ]] ||
    fail "clash description: $(atspi description "Row 4, column 6")"
xdotool key BackSpace
sleep 0.2
[ -z "$(atspi description "Row 4, column 6")" ] || fail "clash mark stayed: $(atspi description "Row 4, column 6")"
click Reset

# The window stays as it is when asked to go full screen or to maximize.
read -r before_w before_h < <(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
xprop -id "$window" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x2c,' || fail "window hints: $(xprop -id "$window" _MOTIF_WM_HINTS)"
wmctrl -r "$title" -b add,fullscreen
wmctrl -r "$title" -b add,maximized_vert,maximized_horz
sleep 0.5
state=$(xprop -id "$window" _NET_WM_STATE)
[[ "$state" != *FULLSCREEN* && "$state" != *MAXIMIZED* ]] || fail "window state: $state"
read -r after_w after_h < <(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
[ "$before_w $before_h" = "$after_w $after_h" ] || fail "window went from ${before_w}x$before_h to ${after_w}x$after_h"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
read -r x y < <(atspi centre "Row 1, column 1")
xdotool mousemove --sync "$x" "$y" click 1

# Alt+? opens the About box from a cell; Escape closes it again.
xdotool key alt+shift+slash
about=$(wait_for_window 'About Cellwright...' 10) || fail "Alt+? did not open the About box"
xdotool windowactivate --sync "$about" >/dev/null 2>&1 || true
xdotool key Escape
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^About Cellwright...$' >/dev/null 2>&1 || break
    sleep 0.05
done
! xdotool search --onlyvisible --name '^About Cellwright...$' >/dev/null 2>&1 || fail "Escape did not close the About box"
[ "$(atspi cells)" = "$(printf '.%.0s' $(seq 81))" ] || fail "the About shortcut typed into a cell: $(atspi cells)"
[ "$(atspi focused)" = "Row 1, column 1" ] || fail "focus after the About box: $(atspi focused)"

# Close through the window manager, as the title bar's close button does.
wmctrl -c "$title"
status=0
for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end when its window was closed"
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit code $status, expected 0"
echo "e2e: passed"
