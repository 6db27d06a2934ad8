#!/usr/bin/env bash
# File > New Puzzle > Practice > X-Wing and Edit > Rate This Puzzle by the keyboard, read
# through AT-SPI: the practice puzzle names its technique and shows every empty cell's
# candidates; the rating is heard once and changes no cell, and adds no undo step, so Ctrl+Z
# then takes back the practice puzzle itself.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
e2e_start_watch
e2e_start_program

focus_cell "Row 1, column 1"
e2e_menu alt+f n p x
expect ~ "A puzzle to practise the X-Wing: every candidate is filled in, *" status
practice=$(atspi status)
cells=$(atspi cells)
open=$(tr -cd . <<<"$cells" | wc -c)
[ "$open" -gt 0 ] || fail "the practice puzzle has no open cell: $cells"
described=$(atspi described)
marked=$(grep -c ": Pencil marks [1-9]" <<<"$described" || true)
[ "$marked" -eq "$open" ] || fail "$marked of $open open cells show their candidates: $described"
e2e_screenshot practice

focus_cell "Row 1, column 1"
e2e_menu alt+e i
expect ~ "Rated [0-9].[0-9] (Hard): its hardest step is *; * steps." status
rated=$(atspi status)
e2e_screenshot rated
[ "$(atspi cells)" = "$cells" ] || fail "Rate changed the cells"
[ "$(atspi described)" = "$described" ] || fail "Rate changed the pencil marks"

# No undo step of its own: the first Ctrl+Z takes back the practice puzzle.
focus_cell "Row 1, column 1"
xdotool key ctrl+z
expect = "$e2e_empty_grid" cells

e2e_close_program
e2e_stop_watch
for text in "$practice" "$rated"; do
    heard=$(e2e_announced | grep -cxF "$text" || true)
    [ "$heard" -eq 1 ] || fail "'$text' was heard $heard times"
done
e2e_pass
