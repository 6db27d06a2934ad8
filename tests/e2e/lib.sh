# lib.sh: what the end-to-end scenarios share. A scenario is a short bash script that uses
# the real program as a person would, each in a session of its own, so scenarios can run
# side by side:
#
#   source "$(dirname "$0")/../lib.sh" "$@"   # arguments: PROGRAM WINDOW-TITLE [OUT-FOLDER]
#   e2e_start_session                          # private session bus, Xvfb + openbox, a11y on
#   e2e_start_watch                            # (optional) records what a screen reader hears
#   e2e_start_program [ARGUMENT...]            # the window mapped and on the accessibility bus
#   click SOLVE; expect = 5 cells ...           # act, then wait for what should follow
#   focus_cell "Row 1, column 1"               # a click gives a cell the keyboard
#   e2e_close_program                          # through the window manager; exit code 0
#   e2e_pass
#
# Nothing sleeps a fixed time: every wait polls for what it waits for, up to a limit
# (E2E_WAIT seconds, 30 unless set) that only a broken program reaches.
set -euo pipefail

e2e_program=$1
e2e_title=${2:-Cellwright 1.0}
e2e_out=${3:-}
e2e_args=("$@")
e2e_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_name=$(basename "$0" .sh)
E2E_WAIT=${E2E_WAIT:-30}
app_pid=""
e2e_watch_pid=""
e2e_atspi_pid=""
workdir=""

fail() {
    echo "e2e $e2e_name: $*" >&2
    if [ -n "$workdir" ] && [ -s "$workdir/app.log" ]; then
        echo "--- program output" >&2
        cat "$workdir/app.log" >&2
    fi
    exit 1
}

e2e_pass() { echo "e2e $e2e_name: passed"; }

# poll SECONDS COMMAND...: runs the command every 50 ms until it succeeds; 1 if it never did.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

atspi() { /usr/bin/python3 "$e2e_lib/atspi.py" "$@"; }

# expect = TEXT QUERY... / expect ~ PATTERN QUERY...: waits until the screen reader's answer
# to the query (see atspi.py) is TEXT, or matches PATTERN; fails with the last answer if not.
expect() {
    local how=$1 wanted=$2 answer
    shift 2
    answer=$(atspi until "$E2E_WAIT" "$how" "$wanted" "$@") ||
        fail "$* answered '$answer', expected $([ "$how" = "=" ] || echo "a match of ")'$wanted'"
}

# The private session bus, where the accessibility bus starts on demand, and the display.
# The accessibility bus puts its socket in $XDG_RUNTIME_DIR (else in ~/.cache), so each
# scenario has a runtime folder of its own, in its scratch folder.
e2e_start_session() {
    if [ -z "${CELLWRIGHT_E2E_WORKDIR:-}" ]; then
        workdir=$(mktemp -d)
        mkdir -m 700 "$workdir/runtime"
        exec env CELLWRIGHT_E2E_WORKDIR="$workdir" XDG_RUNTIME_DIR="$workdir/runtime" \
            dbus-run-session -- bash "$0" "${e2e_args[@]}"
    fi
    workdir=$CELLWRIGHT_E2E_WORKDIR
    source "$e2e_lib/../../scripts/x11-session.sh"
    trap e2e_cleanup EXIT
    start_x11_session "$workdir" || fail "no X session"
    # A user's environment: no test platform, and accessibility switched on the way a screen
    # reader switches it on for the session.
    unset QT_QPA_PLATFORM
    export QT_ACCESSIBILITY=1
    # The C locale, whatever the desktop running the tests speaks: the program's English. A
    # scenario of another language sets its own after this.
    unset LANGUAGE LC_ALL LC_MESSAGES
    export LANG=C.UTF-8
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1 ||
        fail "the accessibility bus did not start"
    # One helper answers every AT-SPI question of the scenario, so that the window's controls
    # are looked up once rather than for each question.
    /usr/bin/python3 "$e2e_lib/atspi.py" serve "$workdir/atspi.sock" &
    e2e_atspi_pid=$!
    poll "$E2E_WAIT" test -S "$workdir/atspi.sock" || fail "the AT-SPI helper did not start"
    export CELLWRIGHT_ATSPI_SOCKET="$workdir/atspi.sock"
}

e2e_cleanup() {
    [ -z "$e2e_watch_pid" ] || kill "$e2e_watch_pid" 2>/dev/null || true
    [ -z "$e2e_atspi_pid" ] || kill "$e2e_atspi_pid" 2>/dev/null || true
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    stop_x11_session
    [ -z "$workdir" ] || rm -rf "$workdir"
}

# e2e_start_program [ARGUMENT...]: starts the program with a scratch home, and the arguments
# given; window holds its X window id.
e2e_start_program() {
    HOME="$workdir" "$e2e_program" "$@" >"$workdir/app.log" 2>&1 &
    app_pid=$!
    window=$(wait_for_window "$e2e_title" "$E2E_WAIT") || fail "no window titled '$e2e_title' appeared"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    atspi wait "$E2E_WAIT" || fail "the window's controls never reached the accessibility bus"
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# e2e_kill_program: ends the program at once with SIGKILL, as a crash or a power cut would.
e2e_kill_program() {
    kill -9 "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

# Where the program keeps its game and record of play, in the scratch home.
e2e_data() { echo "$workdir/.local/share/Cellwright"; }

# e2e_cell_name INDEX: "Row R, column C" for cell 0 to 80.
e2e_cell_name() { echo "Row $(($1 / 9 + 1)), column $(($1 % 9 + 1))"; }

# e2e_first_empty CELLS [FROM]: the index of the first '.' at or after FROM.
e2e_first_empty() {
    local cells=$1 at=${2:-0}
    while [ "$at" -lt 81 ] && [ "${cells:at:1}" != "." ]; do at=$((at + 1)); done
    echo "$at"
}

# e2e_close_program [ANSWER]: closes the window as the title bar's close button does; the
# program must end with 0. With ANSWER (Save, Discard or Cancel), the question asked before a
# game in progress is closed must come, and that button is clicked.
e2e_close_program() {
    wmctrl -c "$e2e_title"
    if [ -n "${1:-}" ]; then
        wait_for_window "Close Cellwright" "$E2E_WAIT" >/dev/null || fail "no question before closing"
        local at x y
        at=$(atspi until "$E2E_WAIT" "~" "* *" button "Close Cellwright" "$1") || fail "no $1 button in the question"
        read -r x y <<<"$at"
        pointer_to "$x" "$y"
        xdotool click 1
    fi
    poll "$E2E_WAIT" program_ended || fail "the program did not end when its window was closed"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "exit code $status, expected 0"
}

# Records each new status as a screen reader hears it (text inserted in the status bar), from before
# the program starts, so that it misses nothing. e2e_announced prints them, a line each.
e2e_start_watch() {
    /usr/bin/python3 "$e2e_lib/atspi.py" watch "$workdir/announced" &
    e2e_watch_pid=$!
    poll "$E2E_WAIT" grep -qx watching "$workdir/announced" 2>/dev/null || fail "the AT-SPI watch did not start"
}

e2e_stop_watch() {
    touch "$workdir/announced.stop"
    poll "$E2E_WAIT" eval '! kill -0 "$e2e_watch_pid" 2>/dev/null' || fail "the AT-SPI watch did not stop"
    wait "$e2e_watch_pid" || fail "the AT-SPI watch failed"
    e2e_watch_pid=""
}

e2e_announced() { grep -vx watching "$workdir/announced" || true; }

# click NAME: the real pointer clicks the centre of the control so named, found as a screen
# reader finds it.
click() {
    local at x y
    at=$(atspi centre "$1") || fail "no control named '$1' to click"
    read -r x y <<<"$at"
    pointer_to "$x" "$y"
    xdotool click 1
}

# focus_cell NAME: gives the cell so named the keyboard as a person does, with a click, unless
# it has the keyboard already: a click on that cell opens the digit picker.
focus_cell() {
    [ "$(atspi focused)" = "$1" ] || click "$1"
    expect = "$1" focused
}

# right_click NAME: the real pointer clicks the control so named with its right button.
right_click() {
    local at x y
    at=$(atspi centre "$1") || fail "no control named '$1' to click"
    read -r x y <<<"$at"
    pointer_to "$x" "$y"
    xdotool click 3
}

# pick NAME: once the digit picker shows, the real pointer clicks its button so named.
pick() {
    local at x y
    at=$(atspi until "$E2E_WAIT" "~" "* *" pick "$1") || fail "no button '$1' in a digit picker"
    read -r x y <<<"$at"
    pointer_to "$x" "$y"
    xdotool click 1
}

# pointer_to X Y: moves the pointer there and waits until it is there. xdotool's own wait
# (mousemove --sync) waits for a move, so it would wait in vain where the pointer already is.
pointer_to() {
    local location
    location=$(xdotool getmouselocation 2>/dev/null) || true
    [[ "$location" == "x:$1 y:$2 "* ]] && return 0
    xdotool mousemove --sync "$1" "$2"
}

visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
windows_at_least() { [ "$(visible_windows)" -ge "$1" ]; }

# e2e_menu KEY...: goes through the menus by keyboard as a person does (alt+f, then each
# submenu's letter), waiting for each menu to show before the next key; the last key chooses.
# Alt is held down as a person holds it, a moment before the letter and until after it: a
# screen reader's bus sees every key before the program does, and Alt pressed and let go in
# the same instant as its letter can reach the menu bar as Alt alone.
e2e_menu() {
    local shown first=$1 attempt
    shown=$(visible_windows)
    # The first menu, tried again as a person would if it did not open.
    for attempt in 1 2 3; do
        xdotool keydown --delay 80 alt key --delay 80 "${first#alt+}" keyup alt
        poll 5 windows_at_least $((shown + 1)) && break
        xdotool key Escape
        [ "$attempt" -lt 3 ] || fail "the menu of '$first' did not open"
    done
    shown=$((shown + 1))
    shift
    while [ $# -gt 1 ]; do
        xdotool key "$1"
        shift
        shown=$((shown + 1))
        poll "$E2E_WAIT" windows_at_least "$shown" || fail "the menu before '$1' did not open"
    done
    xdotool key "$1"
}

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ]; }
clipboard_is_not() { ! clipboard_is "$1"; }

# copy_from_cell NAME: clicks the cell, presses Ctrl+A and Ctrl+C as a user copies, and prints
# what the clipboard then holds: the whole grid, whatever the cell holds. A marker goes to the
# clipboard first, so a copy that has not arrived yet is told from one that has.
copy_from_cell() {
    focus_cell "$1"
    printf '<none>' | xclip -selection clipboard >/dev/null 2>&1
    poll "$E2E_WAIT" clipboard_is '<none>' || fail "the clipboard did not take the marker"
    xdotool key ctrl+a ctrl+c
    poll "$E2E_WAIT" clipboard_is_not '<none>' || fail "copying $1 left the clipboard as it was"
    xclip -o -selection clipboard
}

# e2e_screenshot NAME: a picture of the window in the out folder, when one was given.
e2e_screenshot() {
    [ -n "$e2e_out" ] || return 0
    mkdir -p "$e2e_out"
    import -window "$window" -frame "$e2e_out/$1.png" && echo "e2e $e2e_name: screenshot $e2e_out/$1.png"
}

e2e_empty_grid=$(printf '.%.0s' $(seq 81))
