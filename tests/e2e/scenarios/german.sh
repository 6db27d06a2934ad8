#!/usr/bin/env bash
# On a German desktop (LANG=de_DE.UTF-8, nothing else set) the program speaks German, as a
# screen reader hears it: the welcome and a command's status line, the menus, a message box's
# text and Qt's own buttons in it; the question before closing, asked because the game
# cannot be kept (a file stands where its folder would be made), has German buttons too.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=de_DE.UTF-8
mkdir -p "$(dirname "$(e2e_data)")" && touch "$(e2e_data)"
e2e_start_program "$workdir/fehlt.skg"

# The file named on the command line cannot be opened: the box says why, in German.
wait_for_window "Spiel laden..." "$E2E_WAIT" >/dev/null || fail "no German box says why the file could not be opened"
expect = "Ihr Spiel konnte nicht aus „$workdir/fehlt.skg“ geladen werden.  Diese Datei gibt es nicht." \
    texts "Spiel laden..."
at=$(atspi until "$E2E_WAIT" "~" "* *" button "Spiel laden..." OK) || fail "no OK button in the box"
read -r x y <<<"$at"
pointer_to "$x" "$y"
xdotool click 1

expect ~ "Ihr Spiel kann nicht aufbewahrt werden: *" status
expect ~ "*Rückgängig*Rätsel kopieren*Nächsten Schritt erklären*" menu Bearbeiten
expect ~ "Neues Spiel*Neues Rätsel*Spiel speichern unter...*Beenden*" menu Datei
click Notizmodus
expect = "Notizmodus ist an: Die Zifferntasten setzen Notizen." status
click Notizmodus
click TIPP
expect ~ "Ein Tipp wurde gegeben bei  (Spalte [1-9], Zeile [1-9]).  TIPP gibt einen weiteren, LÖSEN löst das ganze Sudoku." status
e2e_screenshot german

# A move of the player's, and the question before closing: Qt's own buttons from Qt's German
# catalogue.
focus_cell "Zeile 9, Spalte 9"
xdotool key BackSpace 5
expect ~ "*5" cells
wmctrl -c "$e2e_title"
# The window manager's title may hold the ß in another encoding; a screen reader reads it
# as it is.
wait_for_window "Cellwright schlie.*en" "$E2E_WAIT" >/dev/null || fail "no German question before closing"
expect = "Das Spiel vor dem Schließen speichern?" texts "Cellwright schließen"
for button in Speichern Abbrechen; do
    atspi until "$E2E_WAIT" "~" "* *" button "Cellwright schließen" "$button" >/dev/null ||
        fail "no button $button in the question"
done
at=$(atspi until "$E2E_WAIT" "~" "* *" button "Cellwright schließen" Verwerfen) || fail "no button Verwerfen in the question"
read -r x y <<<"$at"
pointer_to "$x" "$y"
xdotool click 1
poll "$E2E_WAIT" program_ended || fail "the program did not end after Verwerfen"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit code $status, expected 0"
e2e_pass
