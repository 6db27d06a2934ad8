#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager and uses it as a person would:
# types a puzzle, presses SOLVE, reads the cells back through the clipboard, opens the
# About box with Alt+?, and closes the window through the window manager.
# usage: e2e_test.sh PROGRAM [SCREENSHOT.png]
set -euo pipefail
program=$1
screenshot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/x11-session.sh"

fail() {
    echo "e2e: $*" >&2
    echo "--- program output" >&2
    cat "$workdir/app.log" >&2 || true
    exit 1
}

puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
solution="534678912672195348198342567859761423426853791713924856961537284287419635345286179"

start_x11_scratch_session
# A user's environment: no test platform, no accessibility bridge forced on or off.
unset QT_QPA_PLATFORM
HOME="$workdir" "$program" >"$workdir/app.log" 2>&1 &
app_pid=$!

window=$(wait_for_window 'Cellwright 1.0' 20) || fail "no window titled 'Cellwright 1.0' appeared"
visible=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
[ "$visible" -eq 1 ] || fail "expected exactly one visible window, found $visible"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.3

# The focus starts in the top-left cell; Tab moves on through the cells row by row.
keys=()
for ((cell = 0; cell < 81; cell++)); do
    digit=${puzzle:cell:1}
    [ "$digit" != "." ] && keys+=("$digit")
    keys+=(Tab)
done
# Past the last cell Tab reaches HINT, then SOLVE; Space presses it.
keys+=(Tab space)
xdotool key --delay 15 "${keys[@]}"
sleep 0.5

# Walk back over the cells and copy each one's text to the clipboard. Every cell holds a
# digit by then, so an empty clipboard only means the copy has not arrived yet.
read_cell() {
    printf '' | xclip -selection clipboard
    xdotool key --delay 15 ctrl+a ctrl+c
    local text=""
    for _ in $(seq 100); do
        text=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$text" ] && break
        sleep 0.02
    done
    printf '%s' "$text"
}
xdotool key --delay 15 shift+Tab shift+Tab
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
[ "$(read_cell)" = "${solution:0:1}" ] || fail "the About shortcut changed the focused cell"

# Close through the window manager, as the title bar's close button does.
wmctrl -c 'Cellwright 1.0'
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
