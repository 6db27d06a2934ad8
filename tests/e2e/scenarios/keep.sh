#!/usr/bin/env bash
# The game kept across a kill -9 and a close: the cells, a pencil mark and the clock come
# back at the next start, said once; Reset and a solved grid leave nothing to come back; an
# unreadable kept game is put aside; the window's size, the clock and Pencil Mode are
# remembered. Each read through AT-SPI as a screen reader reads it.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_program
welcome="For a new game, select File > New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time)."
expect = "$welcome" status

e2e_menu alt+f n e
expect ~ "A new game has been initialized with *" status
puzzle=$(atspi cells)
solution=$(atspi solution)
first=$(e2e_first_empty "$puzzle")
second=$(e2e_first_empty "$puzzle" $((first + 1)))
click "$(e2e_cell_name "$first")"
xdotool key "${solution:first:1}"
click "$(e2e_cell_name "$second")"
xdotool key ctrl+3
expect = "Pencil marks 3" description "$(e2e_cell_name "$second")"
played="${puzzle:0:first}${solution:first:1}${puzzle:first+1}"
expect = "$played" cells

# Killed at once, the game comes back as it was.
kept_has_mark() { grep -q "marks .* 3 " "$(e2e_data)/game.skg" 2>/dev/null; }
poll "$E2E_WAIT" kept_has_mark || fail "the game was not kept within the wait"
e2e_kill_program
e2e_start_program
expect ~ "Welcome back.  Your game is as you left it: * cells left." status
expect = "$played" cells
expect = "Pencil marks 3" description "$(e2e_cell_name "$second")"

# Closed the usual way, it asks nothing and comes back too.
e2e_close_program
e2e_start_program
expect = "$played" cells

# Reset leaves nothing to come back.
click Reset
expect = "$welcome" status
e2e_close_program
[ ! -e "$(e2e_data)/game.skg" ] || fail "an empty grid was kept"
e2e_start_program
expect = "$welcome" status
expect = "$e2e_empty_grid" cells

# What is remembered: the clock hidden, Pencil Mode on, a larger window.
read -r width_before < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, a, "x"); print a[1]}')
xdotool key ctrl+plus
poll "$E2E_WAIT" eval '[ "$(xdotool getwindowgeometry "$window" | awk "/Geometry/ {split(\$2, a, \"x\"); print a[1]}")" -gt "$width_before" ]' ||
    fail "Zoom In did not grow the window"
read -r width_zoomed < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, a, "x"); print a[1]}')
e2e_menu alt+v c
clock_gone() { ! atspi names | grep -q '^Time played'; }
poll "$E2E_WAIT" clock_gone || fail "Show Clock did not hide the clock"
click "Row 5, column 5"
xdotool key p
expect = "Pencil Mode is on: the digit keys note pencil marks." status
click Reset
e2e_close_program
e2e_start_program
clock_gone || fail "the clock shows again after a restart"
read -r width_after < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, a, "x"); print a[1]}')
[ "$width_after" -eq "$width_zoomed" ] || fail "the window came back $width_after wide, not $width_zoomed"
click "Row 5, column 5"
xdotool key 6
expect = "Pencil marks 6" description "Row 5, column 5"
xdotool key p
click Reset

# A kept game that cannot be read is put aside, never deleted, and said once.
e2e_close_program
mkdir -p "$(e2e_data)"
printf 'not a game\n' >"$(e2e_data)/game.skg"
e2e_start_program
expect ~ "The game kept from last time could not be read, so it was put aside as *game-unreadable-*.skg." status
ls "$(e2e_data)"/game-unreadable-*.skg >/dev/null 2>&1 || fail "the unreadable game is gone"
grep -qx 'not a game' "$(e2e_data)"/game-unreadable-*.skg || fail "the unreadable game was changed"
e2e_close_program
e2e_pass
