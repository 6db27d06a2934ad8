#!/usr/bin/env bash
# An Easy puzzle from the menu, played to the end with real keys: the clues are read-only to
# a screen reader, the solved line is heard once, and Ctrl+Z undoes a Reset.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_watch
e2e_start_program

# The menus by keyboard, from a cell that has the focus.
focus_cell "Row 1, column 1"
e2e_menu alt+f n e
expect ~ "A new game has been initialized with * values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix." status
puzzle=$(atspi cells)
solution=$(atspi solution)
[ ${#solution} -eq 81 ] || fail "no solution found for $puzzle"

# The first clue: read-only, and said to be a clue.
first=0
while [ "${puzzle:first:1}" = "." ]; do first=$((first + 1)); done
clue="Row $((first / 9 + 1)), column $((first % 9 + 1))"
expect = "Clue" description "$clue"
states=$(atspi states "$clue")
grep -qx read-only <<<"$states" || fail "$clue is not read-only to a screen reader: $states"
# Typing over it changes nothing.
click "$clue"
xdotool key 0 BackSpace $(( (${puzzle:first:1} % 9) + 1 ))
expect = "$puzzle" cells

# Every empty cell typed in reading order, Tab moving on.
focus_cell "Row 1, column 1"
keys=()
for ((cell = 0; cell < 81; cell++)); do
    [ "${puzzle:cell:1}" = "." ] && keys+=("${solution:cell:1}")
    keys+=(Tab)
done
xdotool key --delay 15 "${keys[@]}"
expect = "$solution" cells
solved_pattern="Solved in * s.  Choose File > New Puzzle for another."
expect ~ "$solved_pattern" status
solved=$(atspi status)
e2e_screenshot played

# Reset empties everything, and Ctrl+Z brings the game back.
click Reset
expect = "$e2e_empty_grid" cells
xdotool key ctrl+z
expect = "$solution" cells

# Solved, there is nothing to keep, and closing asks nothing.
e2e_close_program
e2e_stop_watch
heard=$(e2e_announced | grep -cxF "$solved" || true)
[ "$heard" -eq 1 ] || fail "the solved line was heard $heard times: $(e2e_announced)"
e2e_pass
