<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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

Stuur me een e-mail als dit programma u bevalt, of als u ideeën hebt voor de volgende versie.

Veel plezier!</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>Doe een donatie (en help me mijn studie te betalen) via %1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>Een euro of twee doneren...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>Over Cellwright...</translation>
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
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1 en nog %n vakje</numerusform>
            <numerusform>%1 en nog %n vakjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1 en nog %n vakje</numerusform>
            <numerusform>%1 en nog %n vakjes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>Sudokupuzzels spelen, oplossen en maken.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>Een opgeslagen spel of een puzzel in een van de formaten die Spel laden leest.</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[bestand]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: één bestand tegelijk, alstublieft; er is er %n opgegeven.</numerusform>
            <numerusform>cellwright: één bestand tegelijk, alstublieft; er zijn er %n opgegeven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>Sudokupuzzel</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>9×9-cijferpuzzels oplossen, spelen en maken</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;puzzel;cijfers;logica;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>Sudokupuzzels oplossen, spelen en maken</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwright is een klein programma voor de 9×9-cijferpuzzel. Typ een puzzel in het raster en laat het programma het hele raster oplossen, of vraag om één hint tegelijk.</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>Nieuwe puzzels met 9, 18, 27, 36 of 45 gegeven cijfers, of met één oplossing, van Makkelijk tot Expert</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>Een hint onthult de oplossing van één leeg vakje</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>Spellen worden in kleine tekstbestanden opgeslagen en weer geladen</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>Puzzels worden geplakt, gekopieerd en geopend in de gangbare tekstformaten: regels van 81 tekens, .sdk, afgedrukte rasters en rasters met notities, SudokuWiki-links en HoDoKu-regels</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1  Gemarkeerd: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Klaar.  Kies opnieuw Volgende stap uitleggen voor de volgende.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Cellwright afsluiten</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>Het spel opslaan voor het afsluiten?</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>Uw spel kon niet worden geladen uit ‘%1’.</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>Uw spel kon niet worden opgeslagen in ‘%1’.</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Spel opslaan als...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Spel laden...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>Uw spel is opgeslagen.</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>Uw spel is geladen.</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Cellwright-spellen (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>Puzzels (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>Puzzelraster (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>Puzzelregel (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>Dit is geen opgeslagen spel: het bestand is leeg.</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>Dit is geen opgeslagen spel: het houdt op na %1 van de %2 vakjes.</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>Dit is geen opgeslagen spel: het bevat binaire gegevens, geen tekst.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>Dit is geen opgeslagen spel: regel %1 bevat geen getal.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>Dit is geen opgeslagen spel: regel %1 bevat %2, geen cijfer.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>Uw spel kan niet worden bewaard: de schijf is vol.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>Uw spel kan niet worden bewaard: de map is alleen-lezen.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>Uw spel kan niet worden bewaard: er kan niet in de map worden geschreven.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>Uw spel kan niet worden bewaard: de map kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>Uw spel kan niet worden bewaard: het kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>Uw spel kan niet worden bewaard: %1.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>Uw spel kan niet worden bewaard: er draait al een andere Cellwright.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>Het bewaarde spel van de vorige keer kon niet worden gelezen; het blijft waar het was.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>Het bewaarde spel van de vorige keer kon niet worden gelezen en is opzijgezet als %1.</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>De speelstatistieken konden niet worden gelezen; ze blijven waar ze waren.</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>De speelstatistieken konden niet worden gelezen en zijn opzijgezet als %1.  Er wordt opnieuw begonnen.</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>Een bestandsnaam mag geen dubbel aanhalingsteken (&quot;) bevatten.  Kies een andere naam.</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>Een bestandsnaam mag geen * of ? bevatten.  Kies een andere naam.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>U hebt geen toestemming om het te lezen.</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>Het is een koppeling die in een kringetje rondgaat.</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>Het is een pipe of socket, geen bestand.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Het is een map.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Het is een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Het is geen bestand.</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extreem</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>Nieuw &amp;spel</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nieuwe puzzel</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9 startcijfers</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18 startcijfers</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27 startcijfers</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36 startcijfers</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45 startcijfers</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>M&amp;oeilijk</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>Spel opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>Spel &amp;laden...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistieken...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Afdruk&amp;voorbeeld...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>P&amp;uzzels afdrukken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Herhalen</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>Puzzel &amp;kopiëren</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Kopiëren &amp;als</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>.&amp;sdk-raster</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>&amp;Afgedrukt raster</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>Raster met &amp;notities</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>Puzzel &amp;plakken</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Opnieuw &amp;beginnen</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>Spel pau&amp;zeren</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>&amp;Notitiemodus</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>Notities &amp;invullen</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>Notities &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>Volgende stap &amp;uitleggen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>&amp;Klok tonen</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Ondersteunen</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>&amp;Doneren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Over ...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>OPLOSSEN</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>HINT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Herhalen: %1</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Cellwright-puzzel</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzel</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>Naast de startcijfers ook afdrukken:</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>&amp;Ingevulde cijfers</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>&amp;Notities</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>De puzzel kon niet worden afgedrukt naar ‘%1’.</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwright kan niet afdrukken: het afdrukonderdeel kon niet worden geladen uit ‘%1’.  %2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwright kan niet afdrukken: ‘%1’ hoort bij een andere versie van Cellwright.</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>Puzzels afdrukken...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Cellwright-puzzels</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Aantal puzzels:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Puzzels per &amp;pagina:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Oplossingen op de laatste pagina&apos;s</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>Puzzel %1 van %2 wordt gemaakt...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Pagina %1 van %2 wordt afgedrukt...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>De puzzels konden niet worden afgedrukt naar ‘%1’.</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>Puzzel %1 · %2 · seconde %3</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Oplossingen</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Puzzel %1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>Dit is geen puzzel: de SudokuWiki-link bevat %n vakje.</numerusform>
            <numerusform>Dit is geen puzzel: de SudokuWiki-link bevat %n vakjes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>Dit is geen puzzel: de SudokuWiki-link bevat %n vakje.</numerusform>
            <numerusform>Dit is geen puzzel: de SudokuWiki-link bevat %n vakjes.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>Dit is geen puzzel: het raster van de HoDoKu-regel bevat iets anders dan vakjes.</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>Dit is geen puzzel: de HoDoKu-regel bevat %n vakje.</numerusform>
            <numerusform>Dit is geen puzzel: de HoDoKu-regel bevat %n vakjes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>Dit is geen puzzel: de HoDoKu-regel bevat %n vakje.</numerusform>
            <numerusform>Dit is geen puzzel: de HoDoKu-regel bevat %n vakjes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>Dit is geen puzzel: het bevat %n vakje.</numerusform>
            <numerusform>Dit is geen puzzel: het bevat %n vakjes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>Dit is geen puzzel: het bevat %n vakje.</numerusform>
            <numerusform>Dit is geen puzzel: het bevat %n vakjes.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>Dit is geen puzzel: regel %1 is geen rij van 9 vakjes.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>Dit is geen puzzel: het bevat binaire gegevens, geen tekst.</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>Dit is geen puzzel: lege vakjes hebben een punt of een nul nodig.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>Dit is geen puzzel: het bevat geen raster.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>Dit is geen puzzel: het is leeg.</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>een regel van 81 tekens</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>een lijst van regels van 81 tekens (.sdm)</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>een .sdk-raster</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>een afgedrukt raster</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>een raster met notities</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>een SudokuWiki-link</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>een HoDoKu-regel</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>een opgeslagen Cellwright-spel</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>geen startcijfers</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n startcijfer</numerusform>
            <numerusform>%n startcijfers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n startcijfer</numerusform>
            <numerusform>%n startcijfers</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>Er is niets geplakt.  %1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>De startcijfers van de puzzel zijn in conflict: %1.</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>Geplakt: de eerste van %1 puzzels in %2, %3.</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>Geladen: de eerste van %1 puzzels in %2, %3.</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>Geplakt: %1, %2.</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>Geladen: %1, %2.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>De puzzel heeft geen oplossing.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>De puzzel heeft precies één oplossing.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>De puzzel heeft meer dan één oplossing.</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>Gekopieerd als %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Het klembord bevat geen tekst.</translation>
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
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Zonder hulp</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mediane tijd</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>Begonnen en opgeloste puzzels, en tijden, per soort</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>Statistieken &amp;wissen</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>Nog geen reeks: los vandaag een puzzel op om er een te beginnen.</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>Huidige reeks: %n dag met een opgeloste puzzel.</numerusform>
            <numerusform>Huidige reeks: %n dagen op rij met een opgeloste puzzel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>Huidige reeks: %n dag met een opgeloste puzzel.</numerusform>
            <numerusform>Huidige reeks: %n dagen op rij met een opgeloste puzzel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>Statistieken wissen?  Alle aantallen, beste tijden en de reeks beginnen weer bij nul.</translation>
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
        <translation>Hint gegeven bij  (kolom %1, rij %2).  HINT geeft er nog een, OPLOSSEN lost de hele sudoku op.</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>Een nieuw spel met %1 startcijfers is begonnen.  HINT helpt verder, OPLOSSEN lost de hele sudoku op.</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>Een geldige oplossing is bereikt!  Druk op Leegmaken voor een leeg raster.</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>Er is geen oplossing voor het raster gevonden.  Controleer uw cijfers.  Druk op Leegmaken voor een leeg raster.</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>Gefeliciteerd, u hebt geen hints meer nodig!  Het raster is opgelost.  Druk op Leegmaken voor een leeg raster.</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>Even geduld, de nieuwe puzzel wordt gemaakt...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>De puzzel begint weer bij de startcijfers.  Ook de klok begint opnieuw.</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>Er is niets weg te halen: Opnieuw beginnen behoudt de startcijfers en haalt al het andere weg.</translation>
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
        <translation>%1 u %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left.</source>
        <translation>
            <numerusform>%n vakje over.</numerusform>
            <numerusform>%n vakjes over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>%n vakje over.</numerusform>
            <numerusform>%n vakjes over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n vakje in conflict.</numerusform>
            <numerusform>%n vakjes in conflict.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n vakje in conflict.</numerusform>
            <numerusform>%n vakjes in conflict.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>Opgelost in %1.  Kies Bestand &gt; Nieuwe puzzel voor een volgende.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Speeltijd %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>Opgelost in %1, uw beste tijd op niveau %2 tot nu toe.  Kies Bestand &gt; Nieuwe puzzel voor een volgende.</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>Het raster is vol.</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>Het raster is vol, maar %n vakje is in conflict.</numerusform>
            <numerusform>Het raster is vol, maar %n vakjes zijn in conflict.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>Het raster is vol, maar %n vakje is in conflict.</numerusform>
            <numerusform>Het raster is vol, maar %n vakjes zijn in conflict.</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>Kies Bestand &gt; Nieuwe puzzel voor een nieuw spel.  Of voer uw eigen cijfers in en druk op OPLOSSEN.  HINT helpt verder (één vakje tegelijk).</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>Opgelost!  Kies Bestand &gt; Nieuwe puzzel voor een volgende.</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>Welkom terug.  Uw spel is zoals u het achterliet: %1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>Notitiemodus staat aan: de cijfertoetsen zetten notities.</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>Notitiemodus staat uit: de cijfertoetsen vullen cijfers in.</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>Gepauzeerd.  Druk op Doorgaan of een cijfertoets om verder te gaan.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Puzzel plakken</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>Notities invullen</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>Notities wissen</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>Volgende stap uitleggen</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>OPLOSSEN</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>HINT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>Notitie</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>Startcijfer</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>Als hulp geplaatst</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>Notities %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>In conflict met %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>Cijfers voor rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Kolom 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Kolom 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Kolom 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Kolom 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Kolom 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Kolom 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Kolom 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Kolom 8</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>Kolom 9</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Rij 1</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Rij 2</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>Rij 3</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>Rij 4</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>Rij 5</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>Rij 6</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>Rij 7</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>Rij 8</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>Rij 9</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>OPLOSSEN</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>HINT</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Speeltijd</translation>
    </message>
</context>
</TS>
