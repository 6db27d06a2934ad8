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
    <message>
        <source>by the Cellwright team</source>
        <translation>vom Cellwright-Team</translation>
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
        <translation>%1  Markiert: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Erledigt.  Wählen Sie erneut „Nächsten Schritt erklären“ für den nächsten.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two items of a list of choices</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>Spalte %1, %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>in %1 ist %2 ausgeschlossen</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>Zeilen %1 und %2, Spalten %3 und %4</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>%1 hätte keinen Platz mehr für %2</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>%1 hätte keinen Kandidaten mehr</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>Einer ergäben dann %1</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>Einer ergäben %1</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>dann könnte %1 nicht %2 sein, denn %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1; daher gilt: %2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1, und dann gilt: %2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>%1 kann nur %2 enthalten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>In %1 kann %2 nur in %3 stehen.</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>Das Pivotfeld: kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>Ein Flügel: kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>Die vier Felder in %1 liegen in zwei Blöcken; zwei davon können nur %2 enthalten.</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing mit dem Pivotfeld in %1.</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>Unique Rectangle vom Typ %1 in %2.</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>Bivalue Universal Grave in %1.</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>Skyscraper mit %1 in %2.</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>2-String-Kite mit %1 in %2 und %3.</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>Turbot-Fisch mit %1 in %2 und %3.</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>Finned X-Wing mit %1 in %2.</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>Sashimi-X-Wing mit %1 in %2.</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>Finned Swordfish mit %1 in %2.</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>Sashimi-Swordfish mit %1 in %2.</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing in %1 und %2.</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>Farbwiderspruch mit %1.</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>Farbfalle mit %1.</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>X-Kette mit %1 von %2 nach %3.</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>XY-Kette von %1 nach %2.</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>Alternierende Inferenzkette von %1 nach %2.</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>Almost Locked Sets in %1 und %2.</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing mit der Pivotmenge in %1.</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>Einheiten-Forcing-Chain mit %1 in %2.</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>Feld-Forcing-Chain ab %1.</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>Widerspruchsbeweis in %1.</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>%1 kann nur %2 enthalten, %3 nur %4, %5 nur %6.  Enthält das erste Feld nicht %7, dann eines der anderen; also kann kein Feld, das alle drei sieht, %7 enthalten.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>Die vier Felder in %1 liegen in zwei Blöcken, und drei davon können nur %2 enthalten.  Enthielte auch %3 eine davon, ließen sich die beiden Ziffern in den vier Feldern tauschen, und das Rätsel hätte zwei Lösungen.  Da das Rätsel nur eine Lösung hat, gilt: %3 kann nicht %4 enthalten.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>Die vier Felder in %1 liegen in zwei Blöcken; zwei davon können nur %2 enthalten, die anderen beiden nur diese und %3.  Wäre keines der anderen beiden %3, ließen sich die beiden Ziffern in den vier Feldern tauschen, und das Rätsel hätte zwei Lösungen.  Da das Rätsel nur eine Lösung hat, gilt: %4 oder %5 enthält %3, und kein Feld, das beide sieht, kann %3 enthalten.</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>Da das Rätsel nur eine Lösung hat, gilt: %1 oder %2 enthält eine von %3, ihren Ziffern außer diesen beiden, sonst ließen sich die beiden Ziffern in den vier Feldern tauschen.</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>Mit %1 (nur %2 möglich) bleibt für %3 nur %n Platz in %4, also ist %5 in keinem anderen Feld von %4 möglich.</numerusform>
            <numerusform>Mit %1 (nur %2 möglich) bleiben für %3 nur %n Plätze in %4, also ist %5 in keinem anderen Feld von %4 möglich.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>In %1 kann %2 nur in %3 und %4 stehen, und enthielte eines davon %5, ließen sich die beiden Ziffern in den vier Feldern tauschen, und das Rätsel hätte zwei Lösungen.  Da das Rätsel nur eine Lösung hat, kann keines %5 enthalten.</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>Jedes leere Feld außer %1 kann nur zwei Ziffern enthalten, und in jeder Zeile, jeder Spalte und jedem Block kann jede Ziffer an zwei Stellen stehen oder an keiner, außer %2 in den Einheiten von %1.  Wäre %1 nicht %2, hätte das Rätsel keine oder mehrere Lösungen.  Da das Rätsel nur eine Lösung hat, gilt: %1 enthält %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>In %1 kann %2 nur in %3 stehen und in %4 nur in %5.</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>%1 und %2 sehen sich, können also nicht beide %3 enthalten: %4 oder %5 enthält sie, und kein Feld, das beide sieht, kann %3 enthalten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1 kann %2 nur in %3 stehen, außer in den Flossen in %4.  Entweder enthält eine Flosse %2, oder diese Zeilen enthalten sie in %3; also ist %2 in keinem Feld von %6 in %5 außerhalb von %1 möglich.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1 kann %2 nur in %3 stehen, außer in den Flossen in %4.  Entweder enthält eine Flosse %2, oder diese Spalten enthalten sie in %3; also ist %2 in keinem Feld von %6 in %5 außerhalb von %1 möglich.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1 kann %2 nur in %3 stehen, außer in der Flosse in %4.  Entweder enthält die Flosse %2, oder diese Zeilen enthalten sie in %3; also ist %2 in keinem Feld von %6 in %5 außerhalb von %1 möglich.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1 kann %2 nur in %3 stehen, außer in der Flosse in %4.  Entweder enthält die Flosse %2, oder diese Spalten enthalten sie in %3; also ist %2 in keinem Feld von %6 in %5 außerhalb von %1 möglich.</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1 und %2 können nur %3 enthalten.  In %4 kann %5 nur in %6 stehen, das das erste sieht, und in %7, das das zweite sieht; also können die beiden Felder nicht beide %5 enthalten: Eines von ihnen enthält %8, und kein Feld, das beide sieht, kann %8 enthalten.</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>Durch starke Verbindungen verknüpft (Einheiten, in denen %1 nur zwei Plätze hat), erhalten die Plätze von %1 zwei Farben: %2 die eine, %3 die andere.  Eine Farbe enthält %1 in allen ihren Feldern.</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>Zwei Felder der ersten Farbe sehen sich, also ist es nicht diese: %2 ist in keinem Feld von %1 möglich.</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>Ein Feld, das beide Farben sieht, kann %1 nicht enthalten: %2.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1.  Von zwei mit = verbundenen Kandidaten ist einer sicher wahr, von zwei mit – verbundenen höchstens einer.  Also enthält %2 oder %3 die %4; kein Feld, das beide sieht, kann %4 enthalten.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1.  Von zwei mit = verbundenen Kandidaten ist einer sicher wahr, von zwei mit – verbundenen höchstens einer.  Also ist %2 oder %3 wahr, und %4.</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>Jede %1 der einen sieht jede %1 der anderen, also enthält höchstens eine von ihnen %1, und die andere enthält alle ihre übrigen Ziffern: Eine von ihnen enthält %2, und kein Feld, das jede %2 beider sieht, kann %2 enthalten.</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>Die erste Menge, die Pivotmenge, teilt %1 mit der zweiten und %2 mit der dritten, und von zwei Mengen, die eine davon teilen, enthält sie höchstens eine.  Der Pivotmenge fehlt nur eine ihrer Ziffern, also enthält sie %1 oder %2; also fehlt der zweiten %1 oder der dritten %2, und diese enthält alle ihre übrigen Ziffern: Eine von ihnen enthält %3, und kein Feld, das jede %3 beider sieht, kann %3 enthalten.</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>enthält %1 die %2, schließt schon das es aus</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>enthält %1 die %2, ergeben Einer %3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  So oder so enthält %2 die %3.</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  So oder so: %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>Enthielte %1 die %2, käme jeder Weg, das Gitter von dort aus zu füllen, zu einem Feld ohne Kandidaten, wie eine Suche zeigt.  Also enthält %1 nicht die %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>Angenommen, %1 enthält die %2: %3.  Also enthält %1 nicht die %2.</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>Ein Platz für %1 in %2.</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>Mit dem Dach des Rechtecks Teil einer Teilmenge: kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>Eine Ecke des Rechtecks: kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>Das einzige Feld mit drei Kandidaten: %1.</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>Eine Flosse: ein Platz für %1 in %2 außerhalb von %3.</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>Einer der beiden Plätze für %1 in %2.</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>%1 hat hier die erste Farbe.</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>%1 hat hier die zweite Farbe.</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>In der Kette: %1.</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>In der ersten Menge (ALS): kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>In der zweiten Menge (ALS): kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>In der dritten Menge (ALS): kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>Enthält so oder so %1.</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>Als %1 angenommen.</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>Jeder seiner Kandidaten, %1, führt zum selben Schluss.</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>Ein Platz für %1 in %2: Jeder führt zum selben Schluss.</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>enthielte %1, wenn %2 die %3 enthielte</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>hätte dann keinen Kandidaten mehr</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>Verliert unterwegs einen Kandidaten.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>Nacktes Paar in %1.</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>Nackter Dreier in %1.</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>Nackter Vierer in %1.</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>Verstecktes Paar in %1.</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>Versteckter Dreier in %1.</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>Versteckter Vierer in %1.</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>Versteckter Einer in %1.</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>Nackter Einer in %1.</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>Gesperrte Kandidaten: In %1 kann %2 nur in %3 stehen.</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>X-Wing mit %1 in %2.</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>Swordfish mit %1 in %2.</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>Jellyfish mit %1 in %2.</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing mit dem Pivotfeld in %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>In %1 kann %2 nur in %3 stehen (%4), also ist %2 in keinem anderen Feld von %3 möglich.</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>%1 können zusammen nur %2 enthalten, also ist %4 in keinem anderen Feld von %3 möglich.</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>In %1 können die Ziffern %2 nur in %3 stehen, also können diese Felder keine andere Ziffer enthalten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>In %1 kann %2 nur in %3 stehen, also ist %2 in keinem anderen Feld dieser Zeilen möglich.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>In %1 kann %2 nur in %3 stehen, also ist %2 in keinem anderen Feld dieser Spalten möglich.</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>%1 kann nur %2 enthalten.  Enthält das Pivotfeld %3, enthält %4 die %5; enthält es %6, enthält %7 die %5.  So oder so kann kein Feld, das beide sieht, %5 enthalten.</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>Kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>%1 kann in %2 nur hier stehen.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>Enthält %1 und schließt damit %1 für %2 aus.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>Enthält %1 und schließt damit %1 für Felder von %2 aus.</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>%1 kann in %2 hier stehen.</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>Teil des Paars: kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>Teil des Dreiers: kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>Teil des Vierers: kann nur %1 enthalten.</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>Einer der Plätze für %1 in %2.</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>Verliert %1.</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>%1 enthält %2, im Konflikt mit %3.</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>%1 enthält %2 zweimal, in %3.</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>Enthält %1, im Konflikt mit %2.</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>Enthält die andere %1 von %2.</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>%1 enthält %2, was nicht zur Lösung passt.</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>Die Lösung hat in %1 eine andere Ziffer.</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>Enthält %1, was nicht zur Lösung passt.</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>Die Notizen in %1 enthalten nicht die richtige Ziffer.</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>%1 ist mit %2 notiert, aber die Lösung hat dort eine andere Ziffer.</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>Die Notizen %1 enthalten nicht die richtige Ziffer.</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>Die Vorgaben haben keine Lösung.</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>Die gezeigten Ziffern lassen sich zu keiner Lösung ergänzen.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Die Vorgaben erlauben mehr als eine Lösung.  TIPP zeigt eine Ziffer einer davon.</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Die gezeigten Ziffern erlauben mehr als eine Lösung.  TIPP zeigt eine Ziffer einer davon.</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>Das Rätsel ist gelöst.  Es gibt keinen nächsten Schritt.</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>Es bleibt kein Schritt, den Einer, gesperrte Kandidaten, Paare, Dreier, X-Wings, Swordfish oder XY-Wings finden könnten.  TIPP deckt eine Ziffer auf.</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>Die erste Menge, %1, kann nur %2 enthalten.</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>Die zweite Menge, %1, kann nur %2 enthalten.</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>Die dritte Menge, %1, kann nur %2 enthalten.</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>Jede Menge hat eine Ziffer mehr als Felder und enthält daher alle ihre Ziffern bis auf eine.</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Angenommen, %1 enthält die %2: Es folgen Einer und %n kleinerer Versuch, der einen Kandidaten ausschließt, und am Ende gilt: %3.  Also enthält %1 nicht die %2.</numerusform>
            <numerusform>Angenommen, %1 enthält die %2: Es folgen Einer und %n kleinerer Versuch, der einen Kandidaten ausschließt, und am Ende gilt: %3.  Also enthält %1 nicht die %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Angenommen, %1 enthält die %2: Es folgen Einer und %n kleinerer Versuch, der einen Kandidaten ausschließt, und am Ende gilt: %3.  Also enthält %1 nicht die %2.</numerusform>
            <numerusform>Angenommen, %1 enthält die %2: Es folgen Einer und %n kleinere Versuche, die je einen Kandidaten ausschließen, und am Ende gilt: %3.  Also enthält %1 nicht die %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1 verliert %2.</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1 verlieren %2.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>Kettenglieder %1 von %2, eines davon an einem Ende.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>Kettenglieder %1 von %2.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>Kettenglied %1 von %2, an einem Ende.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>Kettenglied %1 von %2.</translation>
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
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>Die Vorgaben haben keine Lösung, daher hat das Rätsel keine Bewertung.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>Die Vorgaben erlauben mehr als eine Lösung, daher hat das Rätsel keine Bewertung.</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>Die Techniken können dieses Rätsel nicht zu Ende lösen, daher hat es keine Bewertung.</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>Das Rätsel ist schon gelöst: Es braucht keinen Schritt.</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>Bewertet mit %1 (%2): Der schwerste Schritt ist %3; %n Schritt.</numerusform>
            <numerusform>Bewertet mit %1 (%2): Der schwerste Schritt ist %3; %n Schritte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>Bewertet mit %1 (%2): Der schwerste Schritt ist %3; %n Schritt.</numerusform>
            <numerusform>Bewertet mit %1 (%2): Der schwerste Schritt ist %3; %n Schritte.</numerusform>
        </translation>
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
    <message>
        <source>Ex&amp;treme</source>
        <translation>Ex&amp;trem</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Pointing</source>
        <translation>&amp;Pointing</translation>
    </message>
    <message>
        <source>&amp;Claiming</source>
        <translation>&amp;Claiming</translation>
    </message>
    <message>
        <source>&amp;Naked pair</source>
        <translation>&amp;Nacktes Paar</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>&amp;Verstecktes Paar</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>&amp;X-Wing</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>Nackter &amp;Dreier</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>&amp;Swordfish</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>Versteckter D&amp;reier</translation>
    </message>
    <message>
        <source>X&amp;Y-Wing</source>
        <translation>X&amp;Y-Wing</translation>
    </message>
    <message>
        <source>XY&amp;Z-Wing</source>
        <translation>XY&amp;Z-Wing</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;1</source>
        <translation>Unique Rectangle vom Typ &amp;1</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>Unique Rectangle vom Typ &amp;2</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>Unique Rectangle vom Typ &amp;3</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>Unique Rectangle vom Typ &amp;4</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>Nackter Vi&amp;erer</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>&amp;Jellyfish</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>Versteckter V&amp;ierer</translation>
    </message>
    <message>
        <source>Bi&amp;value universal grave</source>
        <translation>&amp;Bivalue Universal Grave</translation>
    </message>
    <message>
        <source>S&amp;kyscraper</source>
        <translation>S&amp;kyscraper</translation>
    </message>
    <message>
        <source>2-Strin&amp;g Kite</source>
        <translation>2-String-Ki&amp;te</translation>
    </message>
    <message>
        <source>T&amp;urbot fish</source>
        <translation>T&amp;urbot-Fisch</translation>
    </message>
    <message>
        <source>&amp;Finned X-Wing</source>
        <translation>&amp;Finned X-Wing</translation>
    </message>
    <message>
        <source>Sashi&amp;mi X-Wing</source>
        <translation>Sashi&amp;mi-X-Wing</translation>
    </message>
    <message>
        <source>&amp;W-Wing</source>
        <translation>&amp;W-Wing</translation>
    </message>
    <message>
        <source>Finne&amp;d Swordfish</source>
        <translation>Finned Sw&amp;ordfish</translation>
    </message>
    <message>
        <source>Sashimi Sw&amp;ordfish</source>
        <translation>S&amp;ashimi-Swordfish</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>Einfache F&amp;ärbung</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-Kette</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-Kette</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>A&amp;lternierende Inferenzkette</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>Unit forcing chain</source>
        <translation>Einheiten-Forcing-Chain</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>Feld-Forcin&amp;g-Chain</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>Widerspruc&amp;hsbeweis</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>Rätsel &amp;bewerten</translation>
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
        <translation>Median</translation>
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
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Ein Rätsel zum Üben: %1.  Alle Kandidaten sind eingetragen, und nichts Schwereres wird gebraucht.  Wenn Sie nicht weiterkommen, wählen Sie Bearbeiten &gt; Nächsten Schritt erklären.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Ein Rätsel zum Üben: %1.  Alle Kandidaten sind eingetragen, und nichts Schwereres wird gebraucht.  Wenn Sie nicht weiterkommen, wählen Sie Bearbeiten &gt; Nächsten Schritt erklären.</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>Das Gitter ist leer, es gibt kein Rätsel zu bewerten.  Wählen Sie Datei &gt; Neues Rätsel, oder geben Sie ein Rätsel ein.</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>Das Rätsel wird bewertet...</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>Zum Üben von %1 ist kein Rätsel zur Hand.</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>Versteckter Einer</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>ein Versteckter Einer</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>Nackter Einer</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>ein Nackter Einer</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>Pointing</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>Claiming</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>Nacktes Paar</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>ein Nacktes Paar</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>Verstecktes Paar</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>ein Verstecktes Paar</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>ein X-Wing</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>Nackter Dreier</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>ein Nackter Dreier</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>ein Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>Versteckter Dreier</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>ein Versteckter Dreier</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>ein XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>ein XYZ-Wing</translation>
    </message>
    <message>
        <source>unique rectangle of type 1</source>
        <translation>Unique Rectangle vom Typ 1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>ein Unique Rectangle vom Typ 1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>Unique Rectangle vom Typ 2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>ein Unique Rectangle vom Typ 2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>Unique Rectangle vom Typ 3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>ein Unique Rectangle vom Typ 3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>Unique Rectangle vom Typ 4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>ein Unique Rectangle vom Typ 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>Nackter Vierer</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>ein Nackter Vierer</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>ein Jellyfish</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>Versteckter Vierer</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>ein Versteckter Vierer</translation>
    </message>
    <message>
        <source>bivalue universal grave</source>
        <translation>Bivalue Universal Grave</translation>
    </message>
    <message>
        <source>a bivalue universal grave</source>
        <translation>ein Bivalue Universal Grave</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>ein Skyscraper</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>2-String-Kite</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>ein 2-String-Kite</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>Turbot-Fisch</translation>
    </message>
    <message>
        <source>a Turbot fish</source>
        <translation>ein Turbot-Fisch</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>Finned X-Wing</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>ein Finned X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>Sashimi-X-Wing</translation>
    </message>
    <message>
        <source>a sashimi X-Wing</source>
        <translation>ein Sashimi-X-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>ein W-Wing</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Finned Swordfish</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>ein Finned Swordfish</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>Sashimi-Swordfish</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>ein Sashimi-Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>Einfache Färbung</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-Kette</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>eine X-Kette</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-Kette</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>eine XY-Kette</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>Alternierende Inferenzkette</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>eine Alternierende Inferenzkette</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>ein ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>ein ALS-XY-Wing</translation>
    </message>
    <message>
        <source>unit forcing chain</source>
        <translation>Einheiten-Forcing-Chain</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>eine Einheiten-Forcing-Chain</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>Feld-Forcing-Chain</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>eine Feld-Forcing-Chain</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>Widerspruchsbeweis</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>ein Widerspruchsbeweis</translation>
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
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Notizmodus</translation>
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
