#!/usr/bin/env bash
# Pencil marks with real keys: Ctrl and Shift with a digit, Pencil Mode, an entry taking its
# digit's marks from its peers, and Ctrl+Z; each heard by a screen reader in the cell's
# description.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_watch
e2e_start_program

cell="Row 5, column 5"
click "$cell"
expect = "$cell" focused
xdotool key ctrl+4
expect = "Pencil marks 4" description "$cell"
# Shift+7 types '&' on this layout: the key counts, not the character.
xdotool key shift+7
expect = "Pencil marks 4, 7" description "$cell"
expect = "$e2e_empty_grid" cells
# Pencil Mode: the plain digit keys note marks.
xdotool key p 2
expect = "Pencil marks 2, 4, 7" description "$cell"
# Out of Pencil Mode a 2 is entered, marks gone; Ctrl+Z brings them back.
xdotool key p 2
expect = "" description "$cell"
expect = "$(printf '.%.0s' $(seq 40))2$(printf '.%.0s' $(seq 40))" cells
xdotool key ctrl+z
expect = "Pencil marks 2, 4, 7" description "$cell"
# A 4 in the same row takes mark 4 away; Ctrl+Z brings it back.
click "Row 5, column 9"
xdotool key 4
expect = "Pencil marks 2, 7" description "$cell"
xdotool key ctrl+z
expect = "Pencil marks 2, 4, 7" description "$cell"
e2e_screenshot marks

e2e_close_program
e2e_stop_watch
for heard in "Pencil marks 4" "Pencil marks 4, 7" "Pencil marks 2, 4, 7" "Pencil marks 2, 7"; do
    grep -qxF "$cell: $heard" "$workdir/announced.descriptions" ||
        fail "never heard '$cell: $heard': $(cat "$workdir/announced.descriptions")"
done
e2e_pass
