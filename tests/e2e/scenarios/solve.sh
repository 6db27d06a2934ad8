#!/usr/bin/env bash
# A puzzle typed with the keyboard, then SOLVE and Reset clicked with the real pointer; the
# cells read as a screen reader reads them and, copied from three of them, through the clipboard;
# each new status announced exactly once.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_watch
e2e_start_program

puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
solution="534678912672195348198342567859761423426853791713924856961537284287419635345286179"
welcome="For a new game, select File > New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time)."
solved="A valid solution has been reached!  Press Reset to clear the matrix."

# The focus starts in the top-left cell; Tab moves on through the cells row by row.
expect = "Row 1, column 1" focused
keys=()
for ((cell = 0; cell < 81; cell++)); do
    digit=${puzzle:cell:1}
    [ "$digit" != "." ] && keys+=("$digit")
    keys+=(Tab)
done
xdotool key --delay 15 "${keys[@]}"
expect = "$puzzle" cells
click SOLVE
expect = "$solution" cells
expect = "$solved" status
[ "$(atspi role "$solved")" = "status bar" ] || fail "the status line is no status bar"

# Every cell holds a digit now. Copying from any cell, three of them far apart, puts the
# solved grid on the clipboard, even with the cell's own digit selected first.
for cell in "Row 1, column 1" "Row 5, column 6" "Row 9, column 9"; do
    copied=$(copy_from_cell "$cell") || exit 1
    [ "$copied" = "$solution" ] || fail "copying from $cell gave '$copied'"
done
e2e_screenshot solved

# Reset empties the full grid.
click Reset
expect = "$e2e_empty_grid" cells
expect = "$welcome" status

# A screen reader heard each status once, in order; none twice: the live line after each
# digit typed, then SOLVE's, the copy's and Reset's words.
poll "$E2E_WAIT" grep -qxF "$welcome" "$workdir/announced" || fail "never announced: $welcome"
e2e_close_program
e2e_stop_watch
announced=$(e2e_announced)
digits=$(tr -d . <<<"$puzzle" | wc -c)
expected=$(for ((left = 80; left > 81 - digits; left--)); do echo "$left cells left."; done
    printf '%s\n' "$solved" "Copied as an 81-character line." "$welcome")
# The status bar's name changed once for each new status, never twice.
renamed=$(wc -l <"$workdir/announced.renamed")
[ "$renamed" -eq "$(wc -l <<<"$expected")" ] || fail "the status bar was renamed $renamed times"
[ "$announced" = "$expected" ] || fail "announced:
$announced
expected each status once:
$expected"
e2e_pass
