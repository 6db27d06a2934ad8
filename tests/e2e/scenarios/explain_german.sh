#!/usr/bin/env bash
# Explain Next Step on a German desktop (LANG=de_DE.UTF-8, nothing else set): the status line
# says the loaded puzzle in German, the Edit menu offers Explain Next Step in German, and the
# three presses (by the menu, then by the shortcut) name the step, tell its deduction with the
# cells that show it described in German, and make it. The catalogue is picked from LANG
# alone, as Qt reads the desktop's language from the environment: the locale need not be
# generated on the machine (where it is not, the C library keeps its C locale; Qt still
# speaks German and UTF-8).
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=de_DE.UTF-8
# An Expert puzzle whose first step is a hidden single: box 4 leaves 9 only row 5, column 3,
# for the 9s of row 2, row 4 and column 1 rule out its other empty cells.
puzzle="..2....6.39.......8..2..1..1.56.9...6.....2....8..34.........4196......3..3..56.8"
echo "$puzzle" >"$workdir/raetsel.txt"
e2e_start_program "$workdir/raetsel.txt"

expect ~ "Geladen: *" status
loaded=$(atspi status)
expect ~ "*Notizen löschen*Nächsten Schritt erklären*" menu Bearbeiten
status_is_not() { [ "$(atspi status)" != "$1" ]; }
# The cells described beyond their being clues ("Vorgabe" in German).
highlighted() { atspi described | grep -v ": Vorgabe$" || true; }

# The first press through the menu, by keyboard as a person goes through it.
focus_cell "Zeile 1, Spalte 1"
e2e_menu alt+b e
poll "$E2E_WAIT" status_is_not "$loaded" || fail "the first press said nothing"
expect = "Versteckter Einer in Block 4." status
[ -z "$(highlighted)" ] || fail "the first press highlighted: $(highlighted)"

# The second by its shortcut: the deduction, and the cells that show it described.
xdotool key ctrl+e
expect ~ "In Block 4 kann 9 nur in Zeile 5, Spalte 3 stehen.  Markiert: *" status
expect ~ "*Zeile 5, Spalte 3: 9 kann in Block 4 nur hier stehen.*" described
expect ~ "*Zeile 2, Spalte 2: Vorgabe. Enthält 9 und schließt damit 9 für Felder von Block 4 aus.*" described
e2e_screenshot explained_german

# The third makes the step.
xdotool key ctrl+e
expect = "Erledigt.  Wählen Sie erneut „Nächsten Schritt erklären“ für den nächsten." status
expect = "${puzzle:0:38}9${puzzle:39}" cells
e2e_close_program
e2e_pass
