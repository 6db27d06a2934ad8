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
        <translation>Notatki</translation>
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
