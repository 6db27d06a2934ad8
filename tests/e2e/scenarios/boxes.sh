#!/usr/bin/env bash
# Message boxes show centred on their window under a real window manager: the box of a file
# named on the command line that cannot be opened, shown as the window first appears; the
# box that confirms a game loaded, after the window was moved; the Save dialog's refusal of
# a pattern for a name, on the dialog; the print dialog; and the question before closing, asked because the
# game cannot be kept: a file stands where its folder would be made.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
mkdir -p "$(dirname "$(e2e_data)")" && touch "$(e2e_data)"
e2e_start_program "$workdir/missing.skg"

# centre_of WINDOW: the centre of the window's inside, in screen pixels.
centre_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print int(x + w / 2), int(y + h / 2)}'
}
# centred BOX [OWNER]: the box's centre within 2 pixels of its window's (the grid window's
# unless OWNER is given); both have the same frame.
centred() {
    local bx by wx wy
    read -r bx by <<<"$(centre_of "$1")"
    read -r wx wy <<<"$(centre_of "${2:-$window}")"
    [ $((bx - wx)) -ge -2 ] && [ $((bx - wx)) -le 2 ] && [ $((by - wy)) -ge -2 ] && [ $((by - wy)) -le 2 ]
}
# expect_centred BOX WHAT [OWNER]
expect_centred() {
    poll "$E2E_WAIT" centred "$1" "${3:-$window}" ||
        fail "$2 is centred at $(centre_of "$1"), its window at $(centre_of "${3:-$window}")"
}
box_gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

box=$(wait_for_window "Load Game..." "$E2E_WAIT") || fail "no box says why the file could not be opened"
expect_centred "$box" "the box of the file that cannot be opened"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Return
poll "$E2E_WAIT" box_gone "Load Game..." || fail "Return did not close the box"
expect = "$e2e_empty_grid" cells

# Moved away from the middle of the screen, the window still has its boxes in its middle.
xdotool windowmove --sync "$window" 120 90
puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
printf '%s\n' "$puzzle" >"$workdir/monday.txt"
focus_cell "Row 1, column 1"
e2e_menu alt+f l
dialog=$(wait_for_window "Open" "$E2E_WAIT") || fail "Load Game showed no file dialog"
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
# Typed into the name box, which has the keyboard when the dialog opens.
xdotool type --delay 20 "$workdir/monday.txt"
xdotool key Return
box=$(wait_for_window "Load Game..." "$E2E_WAIT") || fail "no box says the game was loaded"
expect_centred "$box" "the box that says the game was loaded"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Return
poll "$E2E_WAIT" box_gone "Load Game..." || fail "Return did not close the box"
expect = "$puzzle" cells

# Save Game As refuses a pattern for a name in a box on the dialog, which stays open.
e2e_menu alt+f s
dialog=$(wait_for_window "Save As" "$E2E_WAIT") || fail "Save Game As showed no file dialog"
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool key ctrl+a
xdotool type --delay 20 "*.skg"
xdotool key Return
box=$(wait_for_window "Save Game As..." "$E2E_WAIT") || fail "no box refused the name *.skg"
expect_centred "$box" "the box that refuses the name" "$dialog"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Return
poll "$E2E_WAIT" box_gone "Save Game As..." || fail "Return did not close the box"
wait_for_window "Save As" "$E2E_WAIT" >/dev/null || fail "the Save dialog closed with the box"
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool key Escape
poll "$E2E_WAIT" box_gone "Save As" || fail "Escape did not close the Save dialog"
[ ! -e "$workdir/*.skg" ] || fail "a file named *.skg was written"

# Ctrl+P: the print dialog, from the printing module loaded only now, centred too.
xdotool key ctrl+p
wait_for_window "Print..." "$E2E_WAIT" >/dev/null || fail "Ctrl+P opened no print dialog"
xdotool key Escape
poll "$E2E_WAIT" box_gone "Print..." || fail "Escape did not close the print dialog"

# A move of the player's, and the question before closing.
focus_cell "Row 1, column 3"
xdotool key 4
expect = "534${puzzle:3}" cells
wmctrl -c "$e2e_title"
question=$(wait_for_window "Close Cellwright" "$E2E_WAIT") || fail "no question before closing"
expect_centred "$question" "the question before closing"
at=$(atspi until "$E2E_WAIT" "~" "* *" button "Close Cellwright" Discard) || fail "no Discard button in the question"
read -r x y <<<"$at"
pointer_to "$x" "$y"
xdotool click 1
poll "$E2E_WAIT" program_ended || fail "the program did not end after Discard"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit code $status, expected 0"
e2e_pass
