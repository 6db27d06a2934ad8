#!/usr/bin/env bash
# Pause by the real pointer: the grid covered, its cells gone from what a screen reader
# reads; a digit key goes on. Minimizing the window pauses too, and the cover stays when it
# is shown again until the player goes on.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_program
paused="Paused.  Press Resume or any digit key to go on."
e2e_menu alt+f n m
expect ~ "A new game has been initialized with *" status
puzzle=$(atspi cells)

cells_covered() { ! atspi names | grep -qx "Row 1, column 1" && atspi names | grep -qxF "$paused"; }
cells_shown() { atspi names | grep -qx "Row 1, column 1"; }
click Pause
expect = "$paused" status
poll "$E2E_WAIT" cells_covered || fail "the cells can still be read while paused"
e2e_screenshot paused
xdotool key 5
poll "$E2E_WAIT" cells_shown || fail "a digit key did not go on"
expect = "$puzzle" cells

xdotool windowminimize "$window"
expect = "$paused" status
xdotool windowactivate "$window" >/dev/null 2>&1 || xdotool windowmap "$window"
poll "$E2E_WAIT" cells_covered || fail "shown again, the grid was no longer covered"
click Resume
poll "$E2E_WAIT" cells_shown || fail "Resume did not go on"
e2e_close_program
e2e_pass
