#!/usr/bin/env bash
# Play with the mouse alone, as a screen reader meets it: the digit pad's and the picker's
# push buttons by their names; a digit, Erase and pencil marks through each by real clicks;
# the keyboard left in its cell by a click on HINT or Pause; the Pencil Mode toggle checked
# while the mode is on; a clue read-only and not editable, an empty cell editable.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_program

# set_clipboard TEXT: another program owns the clipboard, holding TEXT.
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
    poll "$E2E_WAIT" clipboard_is "$1" || fail "xclip did not take the clipboard"
}

# cells_with INDEX DIGIT: the puzzle as shown with DIGIT at INDEX.
cells_with() { echo "${puzzle:0:$1}$2${puzzle:$1+1}"; }

puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
click "Row 1, column 3"
set_clipboard "$puzzle"
xdotool key ctrl+shift+v
expect = "$puzzle" cells

# A clue is read-only and not editable; an empty cell is editable and not read-only.
states=$(atspi states "Row 1, column 1")
grep -qx read-only <<<"$states" && ! grep -qx editable <<<"$states" ||
    fail "a clue should be read-only and not editable: $states"
states=$(atspi states "Row 1, column 3")
grep -qx editable <<<"$states" && ! grep -qx read-only <<<"$states" ||
    fail "an empty cell should be editable and not read-only: $states"

# The pad: push buttons by name, in the Options frame.
for name in 1 2 3 4 5 6 7 8 9 Erase "Pencil Mode"; do
    role=$(atspi role "$name")
    [ "$role" = "push button" ] || fail "the pad's '$name' is a $role, not a push button"
done

# A digit from the pad goes into the cell with the keyboard, which keeps it; Erase empties it.
expect = "Row 1, column 3" focused
click 4
expect = "$(cells_with 2 4)" cells
expect = "Row 1, column 3" focused
click Erase
expect = "$puzzle" cells
expect = "Row 1, column 3" focused

# After HINT, and after Pause and Resume, the keys still go to the cell: Right moves on.
click HINT
expect ~ "A hint has been given at*" status
expect = "Row 1, column 3" focused
xdotool key Right
expect = "Row 1, column 4" focused
click Pause
expect = "Paused.  Press Resume or any digit key to go on." status
click Resume
expect = "Row 1, column 4" focused
xdotool key Right
expect = "Row 1, column 5" focused
shown=$(atspi cells)

# A right click opens the picker beside the cell: push buttons by name, the keyboard on 1.
right_click "Row 5, column 5"
expect = "Digits for row 5, column 5
push button: 1
push button: 2
push button: 3
push button: 4
push button: 5
push button: 6
push button: 7
push button: 8
push button: 9
push button: Erase
push button: Pencil Mode" picker
pick 6
expect = "${shown:0:40}6${shown:41}" cells
expect = "" picker
expect = "Row 5, column 5" focused

# Pencil Mode from the picker: its digits note marks, held down, and it stays open; the pad's
# toggle is checked too.
cell="Row 5, column 7"
right_click "$cell"
pick "Pencil Mode"
expect ~ "*push button: Pencil Mode (checked)" picker
expect ~ "*checked*" states "Pencil Mode"
pick 2
pick 7
expect = "Pencil marks 2, 7" description "$cell"
expect ~ "*push button: 2 (checked)*push button: 7 (checked)*" picker
e2e_screenshot picker
# Esc closes it, and the keyboard is back in the cell; Ctrl+Z takes one mark away.
xdotool key Escape
expect = "" picker
expect = "$cell" focused
xdotool key ctrl+z
expect = "Pencil marks 2" description "$cell"
# The pad's toggle leaves Pencil Mode, and is no longer checked.
click "Pencil Mode"
expect = "" states "Pencil Mode"
expect = "$cell" focused

# A right click on a clue opens nothing.
right_click "Row 1, column 1"
expect = "Row 1, column 1" focused
[ -z "$(atspi picker)" ] || fail "a clue opened the digit picker: $(atspi picker)"

e2e_close_program
e2e_pass
