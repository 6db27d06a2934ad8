<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>%1

%2
%3

Send me an email if you like this program, or if you have suggestions for the next version.

Enjoy!</source>
        <translation>%1

%2
%3

Schreiben Sie mir, wenn Ihnen das Programm gefällt oder wenn Sie Wünsche für die nächste Version haben.

Viel Spaß!</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>Bitte spenden Sie (und helfen Sie mir, mein Studium zu bezahlen) auf %1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>Ein, zwei Euro spenden...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>Über Cellwright...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1 und %n weiteres Feld</numerusform>
            <numerusform>%1 und %n weitere Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1 und %n weiteres Feld</numerusform>
            <numerusform>%1 und %n weitere Felder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>Sudoku-Rätsel spielen, lösen und erstellen.</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>Ein gespeichertes Spiel oder ein Rätsel in einem der Formate, die „Spiel laden“ liest.</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: bitte nur eine Datei auf einmal; %n wurde angegeben.</numerusform>
            <numerusform>cellwright: bitte nur eine Datei auf einmal; %n wurden angegeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[Datei]</translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>Sudoku-Rätsel</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>9×9-Zahlenrätsel lösen, spielen und erstellen</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>Sudoku;Rätsel;Zahlen;Logik;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>Sudoku-Rätsel lösen, spielen und erstellen</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwright ist ein kleines Programm für das 9×9-Zahlenrätsel. Tippen Sie ein Rätsel in sein Gitter und lassen Sie es ganz lösen, oder holen Sie sich einen Tipp nach dem anderen.</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>Neue Rätsel mit 9, 18, 27, 36 oder 45 vorgegebenen Zahlen oder mit genau einer Lösung, von Leicht bis Experte</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>Ein Tipp deckt die Lösung eines leeren Feldes auf</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>Spiele werden in kleinen Textdateien gespeichert und wieder geladen</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>Rätsel werden in den üblichen Textformaten eingefügt, kopiert und geöffnet: Zeilen mit 81 Zeichen, .sdk, gedruckte Gitter und Gitter mit Notizen, SudokuWiki-Links und HoDoKu-Zeilen</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1  Hervorgehoben: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Erledigt.  Wählen Sie erneut „Nächsten Schritt erklären“ für den nächsten.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Cellwright schließen</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>Das Spiel vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>Ihr Spiel konnte nicht aus „%1“ geladen werden.</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>Ihr Spiel konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Spiel speichern unter...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Spiel laden...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>Ihr Spiel wurde gespeichert.</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>Ihr Spiel wurde geladen.</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Cellwright-Spiele (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>Rätsel (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>Rätselgitter (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>Rätselzeile (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>Es ist kein gespeichertes Spiel: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>Es ist kein gespeichertes Spiel: Es endet nach %1 von %2 Feldern.</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>Es ist kein gespeichertes Spiel: Es enthält Binärdaten, keinen Text.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>Es ist kein gespeichertes Spiel: Zeile %1 enthält keine Zahl.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>Es ist kein gespeichertes Spiel: Zeile %1 enthält %2, keine Ziffer.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>Ihr Spiel kann nicht aufbewahrt werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>Ihr Spiel kann nicht aufbewahrt werden: Sein Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>Ihr Spiel kann nicht aufbewahrt werden: In seinen Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>Ihr Spiel kann nicht aufbewahrt werden: Sein Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>Ihr Spiel kann nicht aufbewahrt werden: Es kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>Ihr Spiel kann nicht aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>Ihr Spiel kann nicht aufbewahrt werden: Ein anderes Cellwright läuft bereits.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>Das vom letzten Mal aufbewahrte Spiel war nicht lesbar; es bleibt, wo es war.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>Das vom letzten Mal aufbewahrte Spiel war nicht lesbar und wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>Die Spielstatistik war nicht lesbar; sie bleibt, wo sie war.</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>Die Spielstatistik war nicht lesbar und wurde als %1 beiseitegelegt.  Eine neue beginnt.</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>Ein Dateiname darf kein doppeltes Anführungszeichen (&quot;) enthalten.  Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>Ein Dateiname darf weder * noch ? enthalten.  Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>Sie dürfen sie nicht lesen.</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>Es ist eine Verknüpfung, die im Kreis führt.</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>Es ist eine Pipe oder ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>Neues &amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Neues Rätsel</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9 Vorgaben</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18 Vorgaben</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27 Vorgaben</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36 Vorgaben</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45 Vorgaben</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>Sch&amp;wer</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperte</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>Spiel speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>Spiel &amp;laden...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>&amp;Rätsel drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>Rätsel &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Kopieren &amp;als</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>.&amp;sdk-Gitter</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>&amp;Gedrucktes Gitter</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>Gitter mit &amp;Notizen</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>Rätsel ein&amp;fügen</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>Spiel &amp;pausieren</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>N&amp;otizmodus</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>Notizen a&amp;usfüllen</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>Notizen &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>Nächsten Schritt &amp;erklären</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Vollbil&amp;d</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>&amp;Uhr anzeigen</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Unterstützen</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Über ...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>LÖSEN</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>TIPP</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Cellwright-Rätsel</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>Außer den Vorgaben drucken:</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>&amp;Eingetragene Ziffern</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>Das Rätsel konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwright kann nicht drucken: Sein Druckteil konnte nicht aus „%1“ geladen werden.  %2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwright kann nicht drucken: „%1“ gehört zu einer anderen Version von Cellwright.</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>Rätsel drucken...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Cellwright-Rätsel</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Anzahl der Rätsel:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Rätsel je &amp;Seite:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Lösungen auf den letzten Seiten</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>Rätsel %1 von %2 wird erstellt...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Seite %1 von %2 wird gedruckt...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>Die Rätsel konnten nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>Rätsel %1 · %2 · Sekunde %3</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Rätsel %1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>Es ist kein Rätsel: Der SudokuWiki-Link enthält %n Feld.</numerusform>
            <numerusform>Es ist kein Rätsel: Der SudokuWiki-Link enthält %n Felder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>Es ist kein Rätsel: Der SudokuWiki-Link enthält %n Feld.</numerusform>
            <numerusform>Es ist kein Rätsel: Der SudokuWiki-Link enthält %n Felder.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>Es ist kein Rätsel: Das Gitter der HoDoKu-Zeile enthält anderes als Felder.</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>Es ist kein Rätsel: Die HoDoKu-Zeile enthält %n Feld.</numerusform>
            <numerusform>Es ist kein Rätsel: Die HoDoKu-Zeile enthält %n Felder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>Es ist kein Rätsel: Die HoDoKu-Zeile enthält %n Feld.</numerusform>
            <numerusform>Es ist kein Rätsel: Die HoDoKu-Zeile enthält %n Felder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>Es ist kein Rätsel: Es enthält %n Feld.</numerusform>
            <numerusform>Es ist kein Rätsel: Es enthält %n Felder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>Es ist kein Rätsel: Es enthält %n Feld.</numerusform>
            <numerusform>Es ist kein Rätsel: Es enthält %n Felder.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>Es ist kein Rätsel: Zeile %1 ist keine Reihe aus 9 Feldern.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>Es ist kein Rätsel: Es enthält Binärdaten, keinen Text.</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>Es ist kein Rätsel: Leere Felder brauchen einen Punkt oder eine Null.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>Es ist kein Rätsel: Es enthält kein Gitter.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>Es ist kein Rätsel: Es ist leer.</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>eine Zeile mit 81 Zeichen</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>eine Liste von Zeilen mit 81 Zeichen (.sdm)</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>ein .sdk-Gitter</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>ein gedrucktes Gitter</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>ein Gitter mit Notizen</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>ein SudokuWiki-Link</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>eine HoDoKu-Zeile</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>ein gespeichertes Cellwright-Spiel</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>keine Vorgaben</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n Vorgabe</numerusform>
            <numerusform>%n Vorgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n Vorgabe</numerusform>
            <numerusform>%n Vorgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>Nichts wurde eingefügt.  %1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>Die Vorgaben des Rätsels widersprechen sich: %1.</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>Eingefügt: das erste von %1 Rätseln in %2, %3.</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>Geladen: das erste von %1 Rätseln in %2, %3.</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>Eingefügt: %1, %2.</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>Geladen: %1, %2.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>Das Rätsel hat keine Lösung.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>Das Rätsel hat genau eine Lösung.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>Das Rätsel hat mehr als eine Lösung.</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>Kopiert als %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>Begonnene und gelöste Rätsel und Zeiten, nach Art</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>Statistik &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>Noch keine Serie: Lösen Sie heute ein Rätsel, um eine zu beginnen.</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>Aktuelle Serie: %n Tag mit einem gelösten Rätsel.</numerusform>
            <numerusform>Aktuelle Serie: %n Tage in Folge mit einem gelösten Rätsel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>Aktuelle Serie: %n Tag mit einem gelösten Rätsel.</numerusform>
            <numerusform>Aktuelle Serie: %n Tage in Folge mit einem gelösten Rätsel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>Die Statistik zurücksetzen?  Alle Zähler, Bestzeiten und die Serie beginnen wieder bei null.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1  %2</source>
        <comment>two sentences one after the other</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>A hint has been given at  (column %1, row %2).  Press HINT for another, or SOLVE to solve the Sudoku matrix.</source>
        <translation>Ein Tipp wurde gegeben bei  (Spalte %1, Zeile %2).  TIPP gibt einen weiteren, LÖSEN löst das ganze Sudoku.</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>Ein neues Spiel mit %1 Vorgaben wurde begonnen.  TIPP hilft weiter, LÖSEN löst das ganze Sudoku.</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>Eine gültige Lösung ist erreicht!  Leeren leert das Gitter.</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>Für das Gitter wurde keine Lösung gefunden.  Bitte prüfen Sie Ihre Zahlen.  Leeren leert das Gitter.</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>Glückwunsch, Sie brauchen keine Tipps mehr!  Das Gitter ist gelöst.  Leeren leert das Gitter.</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>Bitte warten, das neue Rätsel wird erstellt...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>Das Rätsel beginnt wieder bei seinen Vorgaben.  Auch die Uhr beginnt von vorn.</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>Es gibt nichts zu entfernen: Neu beginnen behält die Vorgaben und entfernt alles andere.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds taken</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <comment>minutes and seconds taken</comment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes taken</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left.</source>
        <translation>
            <numerusform>%n Feld übrig.</numerusform>
            <numerusform>%n Felder übrig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>%n Feld übrig.</numerusform>
            <numerusform>%n Felder übrig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n Feld im Konflikt.</numerusform>
            <numerusform>%n Felder im Konflikt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n Feld im Konflikt.</numerusform>
            <numerusform>%n Felder im Konflikt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>Gelöst in %1.  Ein weiteres gibt es unter Datei &gt; Neues Rätsel.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Spielzeit %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>Gelöst in %1, Ihre bisher beste Zeit für %2.  Ein weiteres gibt es unter Datei &gt; Neues Rätsel.</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>Das Gitter ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>Das Gitter ist voll, aber %n Feld steht im Konflikt.</numerusform>
            <numerusform>Das Gitter ist voll, aber %n Felder stehen im Konflikt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>Das Gitter ist voll, aber %n Feld steht im Konflikt.</numerusform>
            <numerusform>Das Gitter ist voll, aber %n Felder stehen im Konflikt.</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>Für ein neues Spiel wählen Sie Datei &gt; Neues Rätsel.  Oder geben Sie eigene Zahlen ein und drücken Sie LÖSEN.  TIPP hilft weiter (ein Feld nach dem anderen).</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>Gelöst!  Ein weiteres gibt es unter Datei &gt; Neues Rätsel.</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>Willkommen zurück.  Ihr Spiel ist, wie Sie es verlassen haben: %1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>Notizmodus ist an: Die Zifferntasten setzen Notizen.</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>Notizmodus ist aus: Die Zifferntasten setzen Ziffern.</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>Pause.  Weiter oder eine Zifferntaste setzt das Spiel fort.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Rätsel einfügen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>Notizen ausfüllen</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>Notizen löschen</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>Nächsten Schritt erklären</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>LÖSEN</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>TIPP</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>Als Hilfe gesetzt</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>Notizen %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>Im Konflikt mit %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>Ziffern für Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Spalte 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Spalte 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Spalte 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Spalte 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Spalte 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Spalte 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Spalte 8</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>Spalte 9</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>Zeile 3</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>Zeile 4</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>Zeile 5</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>Zeile 6</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>Zeile 7</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>Zeile 8</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>Zeile 9</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>LÖSEN</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>TIPP</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Spielzeit</translation>
    </message>
</context>
</TS>
