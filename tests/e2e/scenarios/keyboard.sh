#!/usr/bin/env bash
# The arrow keys move between cells; a clash typed by hand is described to a screen reader
# and goes when the clash goes.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_program

click "Row 5, column 5"
expect = "Row 5, column 5" focused
for step in "Up:Row 4, column 5" "Up:Row 3, column 5" "Left:Row 3, column 4" "Down:Row 4, column 4" \
    "Right:Row 4, column 5" "Right:Row 4, column 6"; do
    xdotool key "${step%%:*}"
    expect = "${step#*:}" focused
done
xdotool key 7 Down 7
expect = "Clashes with row 5, column 6" description "Row 4, column 6"
xdotool key BackSpace
expect = "" description "Row 4, column 6"
# A digit of the player's is still there: the game is kept, so closing asks nothing.
e2e_close_program
e2e_pass
