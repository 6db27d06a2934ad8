<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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

Napisz do mnie, jeśli ten program Ci się podoba albo masz pomysły na następną wersję.

Miłej zabawy!</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>Przekaż darowiznę (i pomóż mi opłacić studia) na stronie %1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>Przekaż parę złotych...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>O programie Cellwright...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>by the Cellwright team</source>
        <translation>zespół Cellwright</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1 i jeszcze %n pole</numerusform>
            <numerusform>%1 i jeszcze %n pola</numerusform>
            <numerusform>%1 i jeszcze %n pól</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1 i jeszcze %n pole</numerusform>
            <numerusform>%1 i jeszcze %n pola</numerusform>
            <numerusform>%1 i jeszcze %n pól</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>Graj, rozwiązuj i twórz łamigłówki sudoku.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>plik</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>Zapisana gra lub łamigłówka w dowolnym z formatów, które czyta Wczytaj grę.</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[plik]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: proszę podać tylko jeden plik; podano %n.</numerusform>
            <numerusform>cellwright: proszę podać tylko jeden plik; podano %n.</numerusform>
            <numerusform>cellwright: proszę podać tylko jeden plik; podano %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>Łamigłówka sudoku</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>Rozwiązuj, graj i twórz łamigłówki liczbowe 9×9</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;łamigłówka;liczby;logika;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>Rozwiązuj, graj i twórz łamigłówki sudoku</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwright to mały program do łamigłówki liczbowej 9×9. Wpisz łamigłówkę na planszę i pozwól programowi rozwiązać całą planszę albo proś o jedną podpowiedź naraz.</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>Nowe łamigłówki z 9, 18, 27, 36 lub 45 odkrytymi cyframi albo z jednym rozwiązaniem, od poziomu Łatwy do Ekspert</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>Podpowiedź odkrywa rozwiązanie jednego pustego pola</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>Gry są zapisywane w małych plikach tekstowych i wczytywane z powrotem</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>Łamigłówki są wklejane, kopiowane i otwierane w popularnych formatach tekstowych: linie 81 znaków, .sdk, plansze drukowane i z notatkami, linki SudokuWiki i linie HoDoKu</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1  Wyróżniono: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Gotowe.  Wybierz ponownie Wyjaśnij następny krok, aby zobaczyć kolejny.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two items of a list of choices</comment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>wiersze %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>kolumny %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>wiersz %1, %2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>kolumna %1, %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>%1 nie może zawierać %2</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>wiersze %1 i %2, kolumny %3 i %4</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>zabrakłoby miejsca na %2 (%1)</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>zabrakłoby kandydatów (%1)</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>single dałyby wtedy %1</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>single dałyby %1</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>wtedy %1 nie mogłoby być %2, bo %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1; zatem %2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1, a wtedy %2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>%1: możliwe tylko %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3.</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>Oś: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>Skrzydło: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>Cztery pola (%1) leżą w dwóch blokach; w dwóch możliwe tylko %2.</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing z osią: %1.</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>Unikalny prostokąt typu %1: %2.</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>Bivalue universal grave: %1.</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>Skyscraper dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>2-String Kite dla cyfry %1: %2 i %3.</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>Turbot fish dla cyfry %1: %2 i %3.</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>Finned X-Wing dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>Sashimi X-Wing dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>Finned Swordfish dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>Sashimi Swordfish dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing: %1 i %2.</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>Sprzeczność kolorów dla cyfry %1.</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>Pułapka kolorów dla cyfry %1.</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>Łańcuch X dla cyfry %1, początek: %2, koniec: %3.</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>Łańcuch XY, początek: %1, koniec: %2.</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>Łańcuch naprzemiennego wnioskowania od %1 do %2.</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>Prawie zablokowane zbiory: %1 i %2.</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing, zbiór osiowy: %1.</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>Łańcuch wymuszający dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>Łańcuch wymuszający z pola: %1.</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>Dowód nie wprost: %1.</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>%1: możliwe tylko %2; %3: tylko %4; %5: tylko %6.  Jeśli pierwsze pole nie zawiera %7, zawiera je jedno z pozostałych, więc żadne pole widzące wszystkie trzy nie może zawierać %7.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>Cztery pola (%1) leżą w dwóch blokach, a w trzech możliwe tylko %2.  Gdyby także %3 miało jedną z nich, obie cyfry dałoby się zamienić miejscami i byłyby dwa rozwiązania.  Zakładając jedno rozwiązanie: %3 nie może mieć %4.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>Cztery pola (%1) leżą w dwóch blokach; w dwóch możliwe tylko %2, w pozostałych dwóch one i %3.  Gdyby żadne z tych dwóch nie miało %3, obie cyfry dałoby się zamienić miejscami i byłyby dwa rozwiązania.  Zakładając jedno rozwiązanie: %4 lub %5 ma %3, a pola widzące oba nie mogą mieć %3.</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>Zakładając jedno rozwiązanie: %1 lub %2 ma jedną z cyfr %3, ich cyfr poza tymi dwiema, inaczej obie cyfry dałoby się zamienić miejscami.</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>Razem z polami %1 (możliwe tylko %2) cyfry %3 mają %n miejsce (%4), więc pozostałe pola (%4) nie mogą mieć %5.</numerusform>
            <numerusform>Razem z polami %1 (możliwe tylko %2) cyfry %3 mają %n miejsca (%4), więc pozostałe pola (%4) nie mogą mieć %5.</numerusform>
            <numerusform>Razem z polami %1 (możliwe tylko %2) cyfry %3 mają %n miejsc (%4), więc pozostałe pola (%4) nie mogą mieć %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3 lub %4, więc ma ją jedno z nich; gdyby któreś miało %5, obie cyfry dałoby się zamienić miejscami i byłyby dwa rozwiązania.  Zakładając jedno rozwiązanie: żadne z nich nie może mieć %5.</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>Każde puste pole poza jednym (%1) ma tylko dwie możliwe cyfry, a w każdym wierszu, kolumnie i bloku każda cyfra ma dwa miejsca albo żadnego, z wyjątkiem cyfry %2 w jednostkach pola %1.  Gdyby %1 nie miało %2, rozwiązania nie byłoby albo byłoby ich kilka.  Zakładając jedno rozwiązanie: %1 ma %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>Cyfra %2 może stać tylko tu: %3 (%1) oraz tu: %5 (%4).</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>%1 oraz %2 widzą się nawzajem, więc nie mogą oba mieć %3: ma ją %4 lub %5, a pola widzące oba nie mogą mieć %3.</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1 oraz %2: możliwe tylko %3.  Cyfra %5 (%4) może stać tylko tu: %6, które widzi pierwsze pole, i %7, które widzi drugie; więc te dwa pola nie mogą oba mieć %5: jedno z nich ma %8, a pola widzące oba nie mogą mieć %8.</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>Połączone silnymi powiązaniami (jednostkami, w których cyfra %1 ma tylko dwa miejsca) miejsca cyfry %1 dostają dwa kolory: %2 jeden, %3 drugi.  Jeden kolor zawiera %1 we wszystkich swoich polach.</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>Dwa pola pierwszego koloru widzą się nawzajem, więc to nie ten kolor: żadne z pól %1 nie może zawierać %2.</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>Pole widzące oba kolory nie może zawierać %1: %2.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1.  Przy = co najmniej jeden z dwóch kandydatów jest prawdziwy, przy – najwyżej jeden.  Zatem %2 lub %3 ma %4, a pola widzące oba nie mogą mieć %4.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1.  Przy = co najmniej jeden z dwóch kandydatów jest prawdziwy, przy – najwyżej jeden.  Zatem %2 lub %3 jest prawdziwe, a %4.</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>Każda %1 jednego zbioru widzi każdą %1 drugiego, więc co najwyżej jeden z nich zawiera %1, a drugi zawiera wszystkie swoje pozostałe cyfry: jeden z nich zawiera %2, a żadne pole widzące każdą %2 obu zbiorów nie może zawierać %2.</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>Pierwszy zbiór, osiowy, dzieli cyfrę %1 z drugim i cyfrę %2 z trzecim, a z dwóch zbiorów dzielących taką cyfrę co najwyżej jeden ją zawiera.  Zbiorowi osiowemu brakuje tylko jednej z jego cyfr, więc zawiera %1 lub %2; zatem drugiemu brakuje %1 albo trzeciemu brakuje %2, a ten zawiera wszystkie swoje pozostałe cyfry: jeden z nich zawiera %3, a żadne pole widzące każdą %3 obu zbiorów nie może zawierać %3.</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>jeśli %1 zawiera %2, już samo to ją wyklucza</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>jeśli %1 zawiera %2, single dają %3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  Tak czy inaczej %2 zawiera %3.</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  Tak czy inaczej %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>Gdyby %1 zawierało %2, każdy sposób wypełnienia planszy dalej prowadziłby do pola bez kandydatów, jak pokazuje przeszukanie.  Zatem %1 nie zawiera %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>Gdyby %1 zawierało %2, %3.  Zatem %1 nie zawiera %2.</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>Miejsce na %1 (%2).</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>Razem z dachem prostokąta część podzbioru: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>Róg prostokąta: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>Jedyne pole z trzema kandydatami: %1.</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>Płetwa: miejsce na %1 (%2) poza: %3.</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>Jedno z dwóch miejsc na %1 (%2).</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>%1 ma tu pierwszy kolor.</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>%1 ma tu drugi kolor.</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>W łańcuchu: %1.</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>W pierwszym prawie zablokowanym zbiorze: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>W drugim prawie zablokowanym zbiorze: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>W trzecim prawie zablokowanym zbiorze: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>Tak czy inaczej zawiera %1.</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>Założono, że zawiera %1.</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>Każdy z jego kandydatów, %1, prowadzi do tego samego wniosku.</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>Miejsce na %1 (%2): każde prowadzi do tego samego wniosku.</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>zawierałoby %1, gdyby %2 zawierało %3</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>nie miałoby wtedy żadnego kandydata</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>Traci po drodze kandydata.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>Naga para: %1.</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>Naga trójka: %1.</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>Naga czwórka: %1.</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>Ukryta para: %1.</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>Ukryta trójka: %1.</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>Ukryta czwórka: %1.</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>Ukryty singiel: %1.</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>Nagi singiel: %1.</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>Zablokowani kandydaci: cyfra %2 (%1) może stać tylko tu: %3.</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>X-Wing dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>Swordfish dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>Jellyfish dla cyfry %1: %2.</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing z osią: %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3 (%4), więc pozostałe pola (%3) nie mogą mieć %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>%1: razem możliwe tylko %2, więc pozostałe pola (%3) nie mogą mieć %4.</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>Cyfry %2 (%1) mogą stać tylko tu: %3, więc te pola nie mogą mieć żadnej innej cyfry.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3, więc żadne inne pole tych wierszy nie może mieć %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3, więc żadne inne pole tych kolumn nie może mieć %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>%1: możliwe tylko %2.  Jeśli zawiera %3, %4 zawiera %5; jeśli zawiera %6, %7 zawiera %5.  Tak czy inaczej żadne pole widzące oba nie może zawierać %5.</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>Możliwe tylko %1.</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>Cyfra %1 może stać tylko tutaj (%2).</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>Zawiera %1, co wyklucza %1 z pola: %2.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>Zawiera %1, co wyklucza %1 z pól jednostki %2.</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>Cyfra %1 może stać tutaj (%2).</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>Część pary: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>Część trójki: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>Część czwórki: możliwe tylko %1.</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>Jedno z miejsc na %1 (%2).</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>Traci %1.</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>%1 zawiera %2, co jest w konflikcie z polem: %3.</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>%1 zawiera %2 dwukrotnie: %3.</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>Zawiera %1, co jest w konflikcie z polem: %2.</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>Zawiera drugą cyfrę %1 (%2).</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>%1 zawiera %2, co nie pasuje do rozwiązania.</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>Rozwiązanie ma inną cyfrę w polu: %1.</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>Zawiera %1, co nie pasuje do rozwiązania.</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>Notatki w polu %1 pomijają jego cyfrę.</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>%1 ma notatki %2, ale rozwiązanie ma tam inną cyfrę.</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>Notatki %1 pomijają cyfrę tego pola.</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>Cyfry początkowe nie mają rozwiązania.</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>Pokazanych cyfr nie da się uzupełnić do rozwiązania.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Cyfry początkowe dopuszczają więcej niż jedno rozwiązanie.  PODPOWIEDŹ pokazuje cyfrę jednego z nich.</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Pokazane cyfry dopuszczają więcej niż jedno rozwiązanie.  PODPOWIEDŹ pokazuje cyfrę jednego z nich.</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>Łamigłówka jest rozwiązana.  Nie ma następnego kroku.</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>Nie został żaden krok, który znalazłyby single, zablokowani kandydaci, pary, trójki, X-Wingi, Swordfishe lub XY-Wingi.  Naciśnij PODPOWIEDŹ, aby odkryć cyfrę.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3, poza płetwami: %4.  Albo płetwa ma %2, albo te wiersze mają ją w polach %3; więc pola wspólne dla (%6) i (%5), leżące poza (%1), nie mogą mieć %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3, poza płetwami: %4.  Albo płetwa ma %2, albo te kolumny mają ją w polach %3; więc pola wspólne dla (%6) i (%5), leżące poza (%1), nie mogą mieć %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3, poza płetwą: %4.  Albo płetwa ma %2, albo te wiersze mają ją w polach %3; więc pola wspólne dla (%6) i (%5), leżące poza (%1), nie mogą mieć %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>Cyfra %2 (%1) może stać tylko tu: %3, poza płetwą: %4.  Albo płetwa ma %2, albo te kolumny mają ją w polach %3; więc pola wspólne dla (%6) i (%5), leżące poza (%1), nie mogą mieć %2.</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>Pierwszy zbiór (%1): możliwe tylko %2.</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>Drugi zbiór (%1): możliwe tylko %2.</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>Trzeci zbiór (%1): możliwe tylko %2.</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>Każdy zbiór ma o jedną cyfrę więcej niż pól, więc zawiera wszystkie swoje cyfry z wyjątkiem jednej.</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Gdyby %1 zawierało %2, nastąpiłyby single i %n mniejsza próba, wykluczająca jednego kandydata, a w końcu %3.  Zatem %1 nie zawiera %2.</numerusform>
            <numerusform>Gdyby %1 zawierało %2, nastąpiłyby single i %n mniejsze próby, każda wykluczająca jednego kandydata, a w końcu %3.  Zatem %1 nie zawiera %2.</numerusform>
            <numerusform>Gdyby %1 zawierało %2, nastąpiłyby single i %n mniejszych prób, każda wykluczająca jednego kandydata, a w końcu %3.  Zatem %1 nie zawiera %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Gdyby %1 zawierało %2, nastąpiłyby single i %n mniejsza próba, wykluczająca jednego kandydata, a w końcu %3.  Zatem %1 nie zawiera %2.</numerusform>
            <numerusform>Gdyby %1 zawierało %2, nastąpiłyby single i %n mniejsze próby, każda wykluczająca jednego kandydata, a w końcu %3.  Zatem %1 nie zawiera %2.</numerusform>
            <numerusform>Gdyby %1 zawierało %2, nastąpiłyby single i %n mniejszych prób, każda wykluczająca jednego kandydata, a w końcu %3.  Zatem %1 nie zawiera %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1 traci %2.</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1 tracą %2.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>Ogniwa łańcucha %1 z %2, jedno z nich na końcu.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>Ogniwa łańcucha %1 z %2.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>Ogniwo łańcucha %1 z %2, na jednym z końców.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>Ogniwo łańcucha %1 z %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Zamykanie Cellwright</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>Zapisać grę przed zamknięciem?</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>Nie udało się wczytać gry z „%1”.</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>Nie udało się zapisać gry do „%1”.</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Zapisz grę jako...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Wczytaj grę...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>Gra została zapisana.</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>Gra została wczytana.</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Gry Cellwright (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>Łamigłówki (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>Plansza łamigłówki (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>Linia łamigłówki (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>To nie jest zapisana gra: plik jest pusty.</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>To nie jest zapisana gra: kończy się po %1 z %2 pól.</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>To nie jest zapisana gra: zawiera dane binarne, a nie tekst.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>To nie jest zapisana gra: linia %1 nie zawiera liczby.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>To nie jest zapisana gra: linia %1 zawiera %2, a nie cyfrę.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>Nie można przechować gry: dysk jest pełny.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>Nie można przechować gry: jej folder jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>Nie można przechować gry: do jej folderu nie można zapisywać.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>Nie można przechować gry: nie można utworzyć jej folderu.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>Nie można przechować gry: nie można jej zapisać.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>Nie można przechować gry: %1.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>Nie można przechować gry: działa już inny Cellwright.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>Nie udało się odczytać gry przechowanej od ostatniego razu; zostaje tam, gdzie była.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>Nie udało się odczytać gry przechowanej od ostatniego razu, więc odłożono ją jako %1.</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>Nie udało się odczytać historii gier; zostaje tam, gdzie była.</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>Nie udało się odczytać historii gier, więc odłożono ją jako %1.  Zaczyna się nowa.</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>Nazwa pliku nie może zawierać cudzysłowu (&quot;).  Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>Nazwa pliku nie może zawierać * ani ?.  Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>Brak uprawnień do jego odczytu.</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>To dowiązanie, które prowadzi w kółko.</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>To potok lub gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>To folder.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>To urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Ekstremalny</translation>
    </message>
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>Cyfry początkowe nie mają rozwiązania, więc łamigłówka nie ma oceny.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>Cyfry początkowe dopuszczają więcej niż jedno rozwiązanie, więc łamigłówka nie ma oceny.</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>Techniki nie potrafią dokończyć tej łamigłówki, więc nie ma ona oceny.</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>Łamigłówka jest już rozwiązana: nie wymaga żadnego kroku.</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>Ocena %1 (%2): najtrudniejszy krok to %3; %n krok.</numerusform>
            <numerusform>Ocena %1 (%2): najtrudniejszy krok to %3; %n kroki.</numerusform>
            <numerusform>Ocena %1 (%2): najtrudniejszy krok to %3; %n kroków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>Ocena %1 (%2): najtrudniejszy krok to %3; %n krok.</numerusform>
            <numerusform>Ocena %1 (%2): najtrudniejszy krok to %3; %n kroki.</numerusform>
            <numerusform>Ocena %1 (%2): najtrudniejszy krok to %3; %n kroków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>Nowa &amp;gra</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nowa łamigłówka</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9 cyfr początkowych</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18 cyfr początkowych</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27 cyfr początkowych</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36 cyfr początkowych</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45 cyfr początkowych</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;redni</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Ekspert</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>Zapi&amp;sz grę jako...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>&amp;Wczytaj grę...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatystyki...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Podgląd wydruku...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>Drukuj ł&amp;amigłówki...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>&amp;Kopiuj łamigłówkę</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Kopiuj &amp;jako</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>Plansza .&amp;sdk</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>Plansza &amp;drukowana</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>Plansza z &amp;notatkami</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>&amp;Wklej łamigłówkę</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Zacznij &amp;od nowa</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>Wstrzymaj &amp;grę</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>Tryb &amp;notatek</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>&amp;Uzupełnij notatki</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>W&amp;yczyść notatki</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>Wyj&amp;aśnij następny krok</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Powiększ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>P&amp;omniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Pokaż &amp;zegar</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>W&amp;sparcie</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>Przekaż &amp;darowiznę</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;O programie ...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>ROZWIĄŻ</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>PODPOWIEDŹ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>E&amp;kstremalny</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ć&amp;wiczenia</translation>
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
        <translation>&amp;Naga para</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>&amp;Ukryta para</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>&amp;X-Wing</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>Naga &amp;trójka</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>&amp;Swordfish</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>Ukryta t&amp;rójka</translation>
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
        <translation>Unikalny prostokąt typu &amp;1</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>Unikalny prostokąt typu &amp;2</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>Unikalny prostokąt typu &amp;3</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>Unikalny prostokąt typu &amp;4</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>N&amp;aga czwórka</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>&amp;Jellyfish</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>Ukryta czw&amp;órka</translation>
    </message>
    <message>
        <source>Bi&amp;value universal grave</source>
        <translation>Bi&amp;value universal grave</translation>
    </message>
    <message>
        <source>S&amp;kyscraper</source>
        <translation>S&amp;kyscraper</translation>
    </message>
    <message>
        <source>2-Strin&amp;g Kite</source>
        <translation>2-Strin&amp;g Kite</translation>
    </message>
    <message>
        <source>T&amp;urbot fish</source>
        <translation>Tur&amp;bot fish</translation>
    </message>
    <message>
        <source>&amp;Finned X-Wing</source>
        <translation>&amp;Finned X-Wing</translation>
    </message>
    <message>
        <source>Sashi&amp;mi X-Wing</source>
        <translation>Sashi&amp;mi X-Wing</translation>
    </message>
    <message>
        <source>&amp;W-Wing</source>
        <translation>&amp;W-Wing</translation>
    </message>
    <message>
        <source>Finne&amp;d Swordfish</source>
        <translation>Finne&amp;d Swordfish</translation>
    </message>
    <message>
        <source>Sashimi Sw&amp;ordfish</source>
        <translation>Sas&amp;himi Swordfish</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>Proste ko&amp;lorowanie</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>Łańcuch X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>Łańcuch XY</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>Łańcuch naprz&amp;emiennego wnioskowania</translation>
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
        <translation>Łańcuch wymuszający z jednostki</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>Łańcuch wymuszający z p&amp;ola</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>Dowód n&amp;ie wprost</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>Oc&amp;eń łamigłówkę</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Łamigłówka Cellwright</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Łamigłówka</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>Oprócz cyfr początkowych drukuj:</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>&amp;Wpisane cyfry</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>&amp;Notatki</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>Nie udało się wydrukować łamigłówki do „%1”.</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwright nie może drukować: nie udało się wczytać modułu drukowania z „%1”.  %2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwright nie może drukować: „%1” należy do innej wersji Cellwright.</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>Drukuj łamigłówki...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Łamigłówki Cellwright</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Liczba łamigłówek:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Łamigłówek na &amp;stronę:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Rozwiązania na ostatnich stronach</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>Tworzenie łamigłówki %1 z %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Drukowanie strony %1 z %2...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>Nie udało się wydrukować łamigłówek do „%1”.</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>Łamigłówka %1 · %2 · sekunda %3</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Rozwiązania</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Łamigłówka %1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>To nie jest łamigłówka: link SudokuWiki zawiera %n pole.</numerusform>
            <numerusform>To nie jest łamigłówka: link SudokuWiki zawiera %n pola.</numerusform>
            <numerusform>To nie jest łamigłówka: link SudokuWiki zawiera %n pól.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>To nie jest łamigłówka: link SudokuWiki zawiera %n pole.</numerusform>
            <numerusform>To nie jest łamigłówka: link SudokuWiki zawiera %n pola.</numerusform>
            <numerusform>To nie jest łamigłówka: link SudokuWiki zawiera %n pól.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>To nie jest łamigłówka: plansza linii HoDoKu zawiera coś innego niż pola.</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>To nie jest łamigłówka: linia HoDoKu zawiera %n pole.</numerusform>
            <numerusform>To nie jest łamigłówka: linia HoDoKu zawiera %n pola.</numerusform>
            <numerusform>To nie jest łamigłówka: linia HoDoKu zawiera %n pól.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>To nie jest łamigłówka: linia HoDoKu zawiera %n pole.</numerusform>
            <numerusform>To nie jest łamigłówka: linia HoDoKu zawiera %n pola.</numerusform>
            <numerusform>To nie jest łamigłówka: linia HoDoKu zawiera %n pól.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>To nie jest łamigłówka: zawiera %n pole.</numerusform>
            <numerusform>To nie jest łamigłówka: zawiera %n pola.</numerusform>
            <numerusform>To nie jest łamigłówka: zawiera %n pól.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>To nie jest łamigłówka: zawiera %n pole.</numerusform>
            <numerusform>To nie jest łamigłówka: zawiera %n pola.</numerusform>
            <numerusform>To nie jest łamigłówka: zawiera %n pól.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>To nie jest łamigłówka: linia %1 nie jest wierszem 9 pól.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>To nie jest łamigłówka: zawiera dane binarne, a nie tekst.</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>To nie jest łamigłówka: puste pola wymagają kropki lub zera.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>To nie jest łamigłówka: nie zawiera planszy.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>To nie jest łamigłówka: brak zawartości.</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>linia 81 znaków</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>lista linii 81 znaków (.sdm)</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>plansza .sdk</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>plansza drukowana</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>plansza z notatkami</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>link SudokuWiki</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>linia HoDoKu</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>zapisana gra Cellwright</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>brak cyfr początkowych</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n cyfra początkowa</numerusform>
            <numerusform>%n cyfry początkowe</numerusform>
            <numerusform>%n cyfr początkowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n cyfra początkowa</numerusform>
            <numerusform>%n cyfry początkowe</numerusform>
            <numerusform>%n cyfr początkowych</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>Nic nie wklejono.  %1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>Cyfry początkowe łamigłówki są w konflikcie: %1.</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>Wklejono pierwszą z %1 łamigłówek (%2): %3.</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>Wczytano pierwszą z %1 łamigłówek (%2): %3.</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>Wklejono: %1, %2.</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>Wczytano: %1, %2.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>Łamigłówka nie ma rozwiązania.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>Łamigłówka ma dokładnie jedno rozwiązanie.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>Łamigłówka ma więcej niż jedno rozwiązanie.</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>Skopiowano jako %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Schowek nie zawiera tekstu.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>Rozpoczęte</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Bez pomocy</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mediana czasu</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>Łamigłówki rozpoczęte i rozwiązane oraz czasy, według rodzaju</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>&amp;Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>Brak serii: rozwiąż dziś łamigłówkę, aby ją rozpocząć.</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>Obecna seria: %n dzień z rozwiązaną łamigłówką.</numerusform>
            <numerusform>Obecna seria: %n dni z rzędu z rozwiązaną łamigłówką.</numerusform>
            <numerusform>Obecna seria: %n dni z rzędu z rozwiązaną łamigłówką.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>Obecna seria: %n dzień z rozwiązaną łamigłówką.</numerusform>
            <numerusform>Obecna seria: %n dni z rzędu z rozwiązaną łamigłówką.</numerusform>
            <numerusform>Obecna seria: %n dni z rzędu z rozwiązaną łamigłówką.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>Wyzerować statystyki?  Wszystkie liczniki, najlepsze czasy i seria zaczną się od zera.</translation>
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
        <translation>Podpowiedź dana w  (kolumna %1, wiersz %2).  PODPOWIEDŹ daje kolejną, ROZWIĄŻ rozwiązuje całe sudoku.</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>Rozpoczęto nową grę z %1 cyframi początkowymi.  PODPOWIEDŹ pomaga, ROZWIĄŻ rozwiązuje całe sudoku.</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>Osiągnięto poprawne rozwiązanie!  Naciśnij Wyczyść, aby opróżnić planszę.</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>Nie znaleziono rozwiązania planszy.  Sprawdź wpisane cyfry.  Naciśnij Wyczyść, aby opróżnić planszę.</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>Gratulacje, podpowiedzi nie są już potrzebne!  Plansza jest rozwiązana.  Naciśnij Wyczyść, aby opróżnić planszę.</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>Proszę czekać, trwa tworzenie nowej łamigłówki...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>Łamigłówka zaczyna się od nowa od cyfr początkowych.  Zegar też liczy od nowa.</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>Nie ma nic do usunięcia: Zacznij od nowa zachowuje cyfry początkowe i usuwa całą resztę.</translation>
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
        <translation>%1 godz. %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left.</source>
        <translation>
            <numerusform>Zostało %n pole.</numerusform>
            <numerusform>Zostały %n pola.</numerusform>
            <numerusform>Zostało %n pól.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>Zostało %n pole.</numerusform>
            <numerusform>Zostały %n pola.</numerusform>
            <numerusform>Zostało %n pól.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n pole w konflikcie.</numerusform>
            <numerusform>%n pola w konflikcie.</numerusform>
            <numerusform>%n pól w konflikcie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n pole w konflikcie.</numerusform>
            <numerusform>%n pola w konflikcie.</numerusform>
            <numerusform>%n pól w konflikcie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>Rozwiązano w %1.  Wybierz Plik &gt; Nowa łamigłówka, aby zagrać dalej.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Czas gry %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>Rozwiązano w %1, to najlepszy dotąd czas na poziomie %2.  Wybierz Plik &gt; Nowa łamigłówka, aby zagrać dalej.</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>Plansza jest pełna.</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>Plansza jest pełna, ale %n pole jest w konflikcie.</numerusform>
            <numerusform>Plansza jest pełna, ale %n pola są w konflikcie.</numerusform>
            <numerusform>Plansza jest pełna, ale %n pól jest w konflikcie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>Plansza jest pełna, ale %n pole jest w konflikcie.</numerusform>
            <numerusform>Plansza jest pełna, ale %n pola są w konflikcie.</numerusform>
            <numerusform>Plansza jest pełna, ale %n pól jest w konflikcie.</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>Aby zacząć nową grę, wybierz Plik &gt; Nowa łamigłówka.  Możesz też wpisać własne cyfry i nacisnąć ROZWIĄŻ.  PODPOWIEDŹ pomaga (po jednym polu).</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>Rozwiązano!  Wybierz Plik &gt; Nowa łamigłówka, aby zagrać dalej.</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>Witaj ponownie.  Gra czeka tak, jak ją zostawiono: %1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>Tryb notatek włączony: klawisze cyfr wpisują notatki.</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>Tryb notatek wyłączony: klawisze cyfr wpisują cyfry.</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>Wstrzymano.  Naciśnij Wznów lub klawisz cyfry, aby kontynuować.</translation>
    </message>
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Łamigłówka do ćwiczenia: %1.  Wszyscy kandydaci są wpisani i nic trudniejszego nie jest potrzebne.  Gdy utkniesz, wybierz Edycja &gt; Wyjaśnij następny krok.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Łamigłówka do ćwiczenia: %1.  Wszyscy kandydaci są wpisani i nic trudniejszego nie jest potrzebne.  Gdy utkniesz, wybierz Edycja &gt; Wyjaśnij następny krok.</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>Brak łamigłówki do ćwiczenia: %1.</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>Plansza jest pusta, więc nie ma czego oceniać.  Wybierz Plik &gt; Nowa łamigłówka albo wpisz łamigłówkę.</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>Trwa ocenianie łamigłówki...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>ukryty singiel</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>ukryty singiel</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>nagi singiel</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>nagi singiel</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>pointing</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>claiming</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>naga para</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>naga para</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>ukryta para</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>ukryta para</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>naga trójka</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>naga trójka</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>ukryta trójka</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>ukryta trójka</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>unique rectangle of type 1</source>
        <translation>unikalny prostokąt typu 1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>unikalny prostokąt typu 1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>unikalny prostokąt typu 2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>unikalny prostokąt typu 2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>unikalny prostokąt typu 3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>unikalny prostokąt typu 3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>unikalny prostokąt typu 4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>unikalny prostokąt typu 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>naga czwórka</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>naga czwórka</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>ukryta czwórka</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>ukryta czwórka</translation>
    </message>
    <message>
        <source>bivalue universal grave</source>
        <translation>bivalue universal grave</translation>
    </message>
    <message>
        <source>a bivalue universal grave</source>
        <translation>bivalue universal grave</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>2-String Kite</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>2-String Kite</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>Turbot fish</translation>
    </message>
    <message>
        <source>a Turbot fish</source>
        <translation>Turbot fish</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>finned X-Wing</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>finned X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>sashimi X-Wing</translation>
    </message>
    <message>
        <source>a sashimi X-Wing</source>
        <translation>sashimi X-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>finned Swordfish</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>finned Swordfish</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>sashimi Swordfish</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>sashimi Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>proste kolorowanie</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>łańcuch X</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>łańcuch X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>łańcuch XY</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>łańcuch XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>łańcuch naprzemiennego wnioskowania</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>łańcuch naprzemiennego wnioskowania</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>unit forcing chain</source>
        <translation>łańcuch wymuszający z jednostki</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>łańcuch wymuszający z jednostki</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>łańcuch wymuszający z pola</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>łańcuch wymuszający z pola</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>dowód nie wprost</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>dowód nie wprost</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nowa łamigłówka</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Wczytaj grę</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Wklej łamigłówkę</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>Uzupełnij notatki</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>Wyczyść notatki</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>Wyjaśnij następny krok</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>ROZWIĄŻ</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>PODPOWIEDŹ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Wpisywanie</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>Notatka</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>Cyfra początkowa</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>Wstawiona jako pomoc</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>Notatki %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>W konflikcie z: %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wymaż</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Tryb notatek</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>Cyfry dla pola: wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Kolumna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Kolumna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Kolumna 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Kolumna 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Kolumna 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Kolumna 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Kolumna 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Kolumna 8</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>Kolumna 9</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Wiersz 1</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Wiersz 2</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>Wiersz 3</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>Wiersz 4</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>Wiersz 5</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>Wiersz 6</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>Wiersz 7</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>Wiersz 8</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>Wiersz 9</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>ROZWIĄŻ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>PODPOWIEDŹ</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Czas gry</translation>
    </message>
</context>
</TS>
