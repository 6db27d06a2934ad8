#!/usr/bin/env bash
# Explain Next Step by its shortcut on an Easy puzzle: the first press names the step, the
# second says its deduction with the cells that show it described as such, the third makes
# it; each text heard once.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_watch
e2e_start_program

# The menus by keyboard, from a cell that has the focus.
focus_cell "Row 1, column 1"
e2e_menu alt+f n e
expect ~ "A new game has been initialized with *" status
new_game=$(atspi status)
before=$(atspi cells)
focus_cell "Row 1, column 1"

xdotool key ctrl+e
status_is_not() { [ "$(atspi status)" != "$1" ]; }
poll "$E2E_WAIT" status_is_not "$new_game" || fail "the first press said nothing"
first=$(atspi status)
[[ "$first" == *single* || "$first" == *andidates* ]] || fail "an Easy puzzle's first step: $first"
[ -z "$(atspi described)" ] || fail "the first press highlighted: $(atspi described)"

xdotool key ctrl+e
poll "$E2E_WAIT" status_is_not "$first" || fail "the second press said nothing new"
second=$(atspi status)
described=$(atspi described)
[ -n "$described" ] || fail "the second press highlighted no cell"
e2e_screenshot explained

xdotool key ctrl+e
expect = "Done.  Choose Explain Next Step again for the next one." status
after=$(atspi cells)
now=$(atspi described)
[ "$after" != "$before" ] || [ -n "$now" ] || fail "the third press changed nothing"
# The highlights went with the step: no cell is still described as showing it.
while IFS= read -r line; do
    ! grep -qxF "$line" <<<"$now" || fail "still described after the step: $line"
done <<<"$described"

e2e_close_program
e2e_stop_watch
for text in "$first" "$second"; do
    heard=$(e2e_announced | grep -cxF "$text" || true)
    [ "$heard" -eq 1 ] || fail "'$text' was heard $heard times"
done
e2e_pass
