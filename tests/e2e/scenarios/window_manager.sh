#!/usr/bin/env bash
# The window grows with the window manager: maximized through it, the cells grow with the
# window, and back to normal they are as they were; F11 makes it full screen and Escape
# leaves that, maximized again when it was; Alt+? opens the About box from a cell and Escape closes it, the focus back where
# it was; the window manager's close ends the program with 0.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_program

window_state() { xprop -id "$window" _NET_WM_STATE; }
state_has() { [[ "$(window_state)" == *"$1"* ]]; }
state_lacks() { [[ "$(window_state)" != *"$1"* ]]; }
cell_size() { atspi size "Row 5, column 5"; }
cell_width() { local size; size=$(cell_size) && echo "${size%x*}"; }
cell_grown() { [ "$(cell_width)" -ge $((2 * before_width)) ]; }
cell_back() { [ "$(cell_size)" = "$before" ]; }

before=$(cell_size) || fail "no cell to measure"
before_width=${before%x*}
# The screen is 1920x1200, about three times the window's own size.
wmctrl -r "$e2e_title" -b add,maximized_vert,maximized_horz
poll "$E2E_WAIT" state_has MAXIMIZED_HORZ || fail "not maximized: $(window_state)"
poll "$E2E_WAIT" cell_grown || fail "maximized, a cell is still $(cell_size) (was $before)"
e2e_screenshot maximized
# A click still lands on the grown cell under the pointer.
click "Row 9, column 9"
expect = "Row 9, column 9" focused
wmctrl -r "$e2e_title" -b remove,maximized_vert,maximized_horz
poll "$E2E_WAIT" state_lacks MAXIMIZED || fail "still maximized: $(window_state)"
poll "$E2E_WAIT" cell_back || fail "back to normal, a cell is $(cell_size), was $before"

xdotool key F11
poll "$E2E_WAIT" state_has FULLSCREEN || fail "F11 did not make the window full screen: $(window_state)"
poll "$E2E_WAIT" cell_grown || fail "full screen, a cell is still $(cell_size)"
xdotool key Escape
poll "$E2E_WAIT" state_lacks FULLSCREEN || fail "Escape did not leave full screen: $(window_state)"
poll "$E2E_WAIT" cell_back || fail "out of full screen, a cell is $(cell_size), was $before"

# Full screen from a maximized window, and out of it: maximized again.
wmctrl -r "$e2e_title" -b add,maximized_vert,maximized_horz
poll "$E2E_WAIT" state_has MAXIMIZED_HORZ || fail "not maximized: $(window_state)"
poll "$E2E_WAIT" cell_grown || fail "maximized, a cell is still $(cell_size) (was $before)"
xdotool key F11
poll "$E2E_WAIT" state_has FULLSCREEN || fail "F11 did not make the maximized window full screen"
xdotool key Escape
poll "$E2E_WAIT" state_lacks FULLSCREEN || fail "Escape did not leave full screen: $(window_state)"
poll "$E2E_WAIT" state_has MAXIMIZED_HORZ || fail "out of full screen, no longer maximized: $(window_state)"
poll "$E2E_WAIT" cell_grown || fail "maximized again, a cell is $(cell_size)"
wmctrl -r "$e2e_title" -b remove,maximized_vert,maximized_horz
poll "$E2E_WAIT" state_lacks MAXIMIZED || fail "still maximized: $(window_state)"
poll "$E2E_WAIT" cell_back || fail "back to normal, a cell is $(cell_size), was $before"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
focus_cell "Row 1, column 1"
xdotool key alt+shift+slash
about=$(wait_for_window 'About Cellwright...' "$E2E_WAIT") || fail "Alt+? did not open the About box"
xdotool windowactivate --sync "$about" >/dev/null 2>&1 || true
xdotool key Escape
about_shown() { xdotool search --onlyvisible --name '^About Cellwright...$' >/dev/null 2>&1; }
poll "$E2E_WAIT" eval '! about_shown' || fail "Escape did not close the About box"
expect = "$e2e_empty_grid" cells
expect = "Row 1, column 1" focused

e2e_close_program
e2e_pass
