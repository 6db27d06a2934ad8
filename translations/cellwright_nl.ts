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
    <message>
        <source>by the Cellwright team</source>
        <translation>door het Cellwright-team</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two items of a list of choices</comment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>rijen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>kolommen %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>rij %1, %2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>kolom %1, %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>in %1 is %2 uitgesloten</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>rijen %1 en %2, kolommen %3 en %4</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>%1 zou geen plaats meer hebben voor %2</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>%1 zou geen kandidaat meer hebben</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>singles zouden dan %1 geven</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>singles zouden %1 geven</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>dan zou %1 geen %2 kunnen zijn, want %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1; dus: %2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1, en dan: %2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>%1 kan alleen %2 bevatten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>In %1 kan de %2 alleen in %3 staan.</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>De spil: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>Een vleugel: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>De vier vakjes in %1 liggen in twee blokken; twee ervan kunnen alleen %2 bevatten.</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing met de spil in %1.</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>Unieke rechthoek van type %1 in %2.</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>Bivalue universal grave in %1.</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>Skyscraper op %1 in %2.</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>2-String Kite op %1 in %2 en %3.</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>Turbot fish op %1 in %2 en %3.</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>Finned X-Wing op %1 in %2.</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>Sashimi X-Wing op %1 in %2.</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>Finned Swordfish op %1 in %2.</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>Sashimi Swordfish op %1 in %2.</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing op %1 en %2.</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>Kleurconflict op %1.</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>Kleurval op %1.</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>X-keten op %1 van %2 naar %3.</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>XY-keten van %1 naar %2.</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>Alternerende inferentieketen van %1 naar %2.</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>Bijna gesloten verzamelingen in %1 en %2.</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing met de spilverzameling in %1.</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>Forcing chain op %1 in %2.</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>Forcing chain vanuit %1.</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>Bewijs uit het ongerijmde in %1.</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>%1 kan alleen %2 bevatten; %3 alleen %4; %5 alleen %6.  Bevat het eerste geen %7, dan bevat een van de andere die wel, dus geen vakje dat alle drie ziet kan %7 bevatten.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>De vier vakjes in %1 liggen in twee blokken, en drie ervan kunnen alleen %2 bevatten.  Bevatte ook %3 een van die twee, dan waren de twee cijfers in de vier vakjes te ruilen en had de puzzel twee oplossingen.  Uitgaande van één oplossing: %3 kan geen %4 bevatten.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>De vier vakjes in %1 liggen in twee blokken; twee ervan kunnen alleen %2 bevatten, de andere twee alleen die en %3.  Was geen van die twee een %3, dan waren de twee cijfers in de vier vakjes te ruilen en had de puzzel twee oplossingen.  Uitgaande van één oplossing: %4 of %5 bevat %3, en geen vakje dat beide ziet kan %3 bevatten.</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>Uitgaande van één oplossing: %1 of %2 bevat een van %3, hun cijfers naast die twee, anders waren de twee cijfers in de vier vakjes te ruilen.</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>Met %1, dat alleen %2 kan bevatten, hebben de cijfers %3 nog maar %n plaats in %4, dus geen ander vakje van %4 kan %5 bevatten.</numerusform>
            <numerusform>Met %1, dat alleen %2 kan bevatten, hebben de cijfers %3 nog maar %n plaatsen in %4, dus geen ander vakje van %4 kan %5 bevatten.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>In %1 kan de %2 alleen in %3 en %4 staan, dus een van beide bevat hem; bevatte een van beide %5, dan waren de twee cijfers in de vier vakjes te ruilen en had de puzzel twee oplossingen.  Uitgaande van één oplossing: geen van beide kan %5 bevatten.</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>Elk leeg vakje behalve %1 kan maar twee cijfers bevatten, en in elke rij, kolom en elk blok kan elk cijfer op twee plaatsen staan of op geen, behalve %2 in de eenheden van %1.  Was %1 geen %2, dan had de puzzel geen of meerdere oplossingen.  Uitgaande van één oplossing: %1 bevat %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>In %1 kan de %2 alleen in %3 staan, en in %4 alleen in %5.</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>%1 en %2 zien elkaar, dus ze kunnen niet allebei %3 bevatten: %4 of %5 bevat hem, en geen vakje dat beide ziet kan %3 bevatten.</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1 en %2 kunnen alleen %3 bevatten.  In %4 kan de %5 alleen in %6 staan, dat het eerste ziet, en in %7, dat het tweede ziet; dus de twee vakjes kunnen niet allebei %5 bevatten: een ervan bevat %8, en geen vakje dat beide ziet kan %8 bevatten.</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>Verbonden door sterke koppelingen (eenheden waarin %1 maar twee plaatsen heeft), krijgen de plaatsen van %1 twee kleuren: %2 de ene, %3 de andere.  Eén kleur bevat %1 in al haar vakjes.</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>Twee vakjes van de eerste kleur zien elkaar, dus die kleur is het niet: geen van %1 kan %2 bevatten.</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>Een vakje dat beide kleuren ziet, kan geen %1 bevatten: %2.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1.  Van twee kandidaten met = ertussen is minstens één waar, met – hoogstens één.  Dus %2 of %3 bevat %4, en geen vakje dat beide ziet kan %4 bevatten.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1.  Van twee kandidaten met = ertussen is minstens één waar, met – hoogstens één.  Dus %2 of %3 is waar, en %4.</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>Elke %1 van de ene ziet elke %1 van de andere, dus hoogstens één van beide bevat %1, en de andere bevat al haar andere cijfers: een van beide bevat %2, en geen vakje dat elke %2 van beide ziet kan %2 bevatten.</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>De eerste verzameling, de spil, deelt %1 met de tweede en %2 met de derde, en van twee verzamelingen die zo&apos;n cijfer delen, bevat hoogstens één het.  De spil mist maar één van haar cijfers, dus ze bevat %1 of %2; dus de tweede mist %1 of de derde mist %2, en die bevat al haar andere cijfers: een van beide bevat %3, en geen vakje dat elke %3 van beide ziet kan %3 bevatten.</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>als %1 een %2 bevat, valt dat meteen af</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>als %1 een %2 bevat, geven singles %3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  Hoe dan ook bevat %2 een %3.</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  Hoe dan ook: %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>Was %1 een %2, dan zou elke manier om het raster vanaf daar verder in te vullen uitkomen bij een vakje zonder kandidaten, zoals een zoektocht laat zien.  Dus %1 is geen %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>Stel dat %1 een %2 is: %3.  Dus %1 is geen %2.</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>Een plaats voor %1 in %2.</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>Met het dak van de rechthoek deel van een deelverzameling: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>Een hoek van de rechthoek: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>Het enige vakje met drie kandidaten: %1.</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>Een vin: een plaats voor %1 in %2 buiten %3.</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>Een van de twee plaatsen voor %1 in %2.</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>%1 krijgt hier de eerste kleur.</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>%1 krijgt hier de tweede kleur.</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>Op de keten: %1.</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>In de eerste bijna gesloten verzameling: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>In de tweede bijna gesloten verzameling: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>In de derde bijna gesloten verzameling: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>Bevat hoe dan ook %1.</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>Verondersteld %1 te bevatten.</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>Elk van zijn kandidaten, %1, leidt tot dezelfde conclusie.</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>Een plaats voor %1 in %2: elke plaats leidt tot dezelfde conclusie.</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>zou %1 bevatten als %2 een %3 bevatte</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>zou dan geen kandidaat meer hebben</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>Verliest onderweg een kandidaat.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>Naakt paar in %1.</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>Naakte triple in %1.</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>Naakte quad in %1.</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>Verborgen paar in %1.</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>Verborgen triple in %1.</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>Verborgen quad in %1.</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>Verborgen single in %1.</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>Naakte single in %1.</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>Ingesloten kandidaten: in %1 kan de %2 alleen in %3 staan.</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>X-Wing op %1 in %2.</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>Swordfish op %1 in %2.</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>Jellyfish op %1 in %2.</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing met de spil in %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>In %1 kan de %2 alleen in %3 staan (%4), dus geen ander vakje van %3 kan %2 bevatten.</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>%1 kunnen samen alleen %2 bevatten, dus geen ander vakje van %3 kan %4 bevatten.</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>In %1 kunnen de cijfers %2 alleen in %3 staan, dus die vakjes kunnen geen ander cijfer bevatten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>In %1 kan de %2 alleen in %3 staan, dus geen ander vakje van die rijen kan %2 bevatten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>In %1 kan de %2 alleen in %3 staan, dus geen ander vakje van die kolommen kan %2 bevatten.</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>%1 kan alleen %2 bevatten.  Bevat het %3, dan bevat %4 een %5; bevat het %6, dan bevat %7 een %5.  Hoe dan ook kan geen vakje dat beide ziet %5 bevatten.</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>Kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>%1 kan in %2 alleen hier staan.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>Bevat %1, en dat sluit %1 uit voor %2.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>Bevat %1, en dat sluit %1 uit voor vakjes van %2.</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>%1 kan in %2 hier staan.</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>Deel van het paar: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>Deel van de triple: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>Deel van de quad: kan alleen %1 bevatten.</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>Een van de plaatsen voor %1 in %2.</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>Verliest %1.</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>%1 bevat %2, wat botst met %3.</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>%1 bevat twee keer %2, in %3.</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>Bevat %1, wat botst met %2.</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>Bevat de andere %1 van %2.</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>%1 bevat %2, wat niet bij de oplossing past.</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>De oplossing heeft een ander cijfer in %1.</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>Bevat %1, wat niet bij de oplossing past.</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>De notities in %1 missen het juiste cijfer.</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>%1 heeft de notities %2, maar de oplossing heeft daar een ander cijfer.</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>De notities %1 missen het juiste cijfer.</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>De startcijfers hebben geen oplossing.</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>De getoonde cijfers zijn niet tot een oplossing aan te vullen.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>De startcijfers laten meer dan één oplossing toe.  HINT toont een cijfer van een ervan.</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>De getoonde cijfers laten meer dan één oplossing toe.  HINT toont een cijfer van een ervan.</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>De puzzel is opgelost.  Er is geen volgende stap.</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>Er is geen stap meer die singles, ingesloten kandidaten, paren, triples, X-Wings, Swordfish of XY-Wings kunnen vinden.  Druk op HINT om een cijfer te onthullen.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1 kan de %2 alleen in %3 staan, op de vinnen in %4 na.  Of een vin bevat %2, of die rijen bevatten hem in %3; dus geen vakje van %6 in %5, buiten %1, kan %2 bevatten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1 kan de %2 alleen in %3 staan, op de vinnen in %4 na.  Of een vin bevat %2, of die kolommen bevatten hem in %3; dus geen vakje van %6 in %5, buiten %1, kan %2 bevatten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1 kan de %2 alleen in %3 staan, op de vin in %4 na.  Of de vin bevat %2, of die rijen bevatten hem in %3; dus geen vakje van %6 in %5, buiten %1, kan %2 bevatten.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1 kan de %2 alleen in %3 staan, op de vin in %4 na.  Of de vin bevat %2, of die kolommen bevatten hem in %3; dus geen vakje van %6 in %5, buiten %1, kan %2 bevatten.</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>De eerste verzameling, %1, kan alleen %2 bevatten.</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>De tweede verzameling, %1, kan alleen %2 bevatten.</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>De derde verzameling, %1, kan alleen %2 bevatten.</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>Elke verzameling heeft één cijfer meer dan vakjes, dus ze bevat al haar cijfers op één na.</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Stel dat %1 een %2 is: dan volgen singles en %n kleinere proef die één kandidaat uitsluit, en uiteindelijk: %3.  Dus %1 is geen %2.</numerusform>
            <numerusform>Stel dat %1 een %2 is: dan volgen singles en %n kleinere proeven die elk één kandidaat uitsluiten, en uiteindelijk: %3.  Dus %1 is geen %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Stel dat %1 een %2 is: dan volgen singles en %n kleinere proef die één kandidaat uitsluit, en uiteindelijk: %3.  Dus %1 is geen %2.</numerusform>
            <numerusform>Stel dat %1 een %2 is: dan volgen singles en %n kleinere proeven die elk één kandidaat uitsluiten, en uiteindelijk: %3.  Dus %1 is geen %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1 verliest %2.</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1 verliezen %2.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>Ketenschakels %1 van %2, een ervan aan een uiteinde.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>Ketenschakels %1 van %2.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>Ketenschakel %1 van %2, aan een uiteinde.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>Ketenschakel %1 van %2.</translation>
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
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>De startcijfers hebben geen oplossing, dus de puzzel heeft geen beoordeling.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>De startcijfers laten meer dan één oplossing toe, dus de puzzel heeft geen beoordeling.</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>De technieken kunnen deze puzzel niet afmaken, dus hij heeft geen beoordeling.</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>De puzzel is al opgelost: er is geen stap nodig.</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>Beoordeeld met %1 (%2): de moeilijkste stap is %3; %n stap.</numerusform>
            <numerusform>Beoordeeld met %1 (%2): de moeilijkste stap is %3; %n stappen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>Beoordeeld met %1 (%2): de moeilijkste stap is %3; %n stap.</numerusform>
            <numerusform>Beoordeeld met %1 (%2): de moeilijkste stap is %3; %n stappen.</numerusform>
        </translation>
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
    <message>
        <source>Ex&amp;treme</source>
        <translation>Extr&amp;eem</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Oe&amp;fenen</translation>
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
        <translation>&amp;Naakt paar</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>&amp;Verborgen paar</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>&amp;X-Wing</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>N&amp;aakte triple</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>&amp;Swordfish</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>Verborgen &amp;triple</translation>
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
        <translation>Unieke rechthoek van type &amp;1</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>Unieke rechthoek van type &amp;2</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>Unieke rechthoek van type &amp;3</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>Unieke rechthoek van type &amp;4</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>Naakte &amp;quad</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>&amp;Jellyfish</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>V&amp;erborgen quad</translation>
    </message>
    <message>
        <source>Bi&amp;value universal grave</source>
        <translation>B&amp;ivalue universal grave</translation>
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
        <translation>T&amp;urbot fish</translation>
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
        <translation>Sashimi Sw&amp;ordfish</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>Eenvoudige k&amp;leuring</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-keten</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-keten</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>Alte&amp;rnerende inferentieketen</translation>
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
        <translation>Forcing chain op een eenheid</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>Forcing c&amp;hain vanuit een vakje</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>&amp;Bewijs uit het ongerijmde</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>Puzzel beoo&amp;rdelen</translation>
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
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Een puzzel om te oefenen: %1.  Alle kandidaten zijn ingevuld, en niets moeilijkers is nodig.  Kies Bewerken &gt; Volgende stap uitleggen als u vastzit.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Een puzzel om te oefenen: %1.  Alle kandidaten zijn ingevuld, en niets moeilijkers is nodig.  Kies Bewerken &gt; Volgende stap uitleggen als u vastzit.</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>Er is geen puzzel bij de hand om te oefenen: %1.</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>Het raster is leeg, dus er is geen puzzel om te beoordelen.  Kies Bestand &gt; Nieuwe puzzel, of typ een puzzel in.</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>De puzzel wordt beoordeeld...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>verborgen single</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>een verborgen single</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>naakte single</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>een naakte single</translation>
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
        <translation>naakt paar</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>een naakt paar</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>verborgen paar</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>een verborgen paar</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>een X-Wing</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>naakte triple</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>een naakte triple</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>een Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>verborgen triple</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>een verborgen triple</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>een XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>een XYZ-Wing</translation>
    </message>
    <message>
        <source>unique rectangle of type 1</source>
        <translation>unieke rechthoek van type 1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>een unieke rechthoek van type 1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>unieke rechthoek van type 2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>een unieke rechthoek van type 2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>unieke rechthoek van type 3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>een unieke rechthoek van type 3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>unieke rechthoek van type 4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>een unieke rechthoek van type 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>naakte quad</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>een naakte quad</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>een Jellyfish</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>verborgen quad</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>een verborgen quad</translation>
    </message>
    <message>
        <source>bivalue universal grave</source>
        <translation>bivalue universal grave</translation>
    </message>
    <message>
        <source>a bivalue universal grave</source>
        <translation>een bivalue universal grave</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>een Skyscraper</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>2-String Kite</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>een 2-String Kite</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>Turbot fish</translation>
    </message>
    <message>
        <source>a Turbot fish</source>
        <translation>een Turbot fish</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>finned X-Wing</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>een finned X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>sashimi X-Wing</translation>
    </message>
    <message>
        <source>a sashimi X-Wing</source>
        <translation>een sashimi X-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>een W-Wing</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>finned Swordfish</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>een finned Swordfish</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>sashimi Swordfish</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>een sashimi Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>eenvoudige kleuring</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-keten</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>een X-keten</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-keten</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>een XY-keten</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>alternerende inferentieketen</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>een alternerende inferentieketen</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>een ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>een ALS-XY-Wing</translation>
    </message>
    <message>
        <source>unit forcing chain</source>
        <translation>forcing chain op een eenheid</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>een forcing chain op een eenheid</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>forcing chain vanuit een vakje</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>een forcing chain vanuit een vakje</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>bewijs uit het ongerijmde</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>een bewijs uit het ongerijmde</translation>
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
        <translation>Notitiemodus</translation>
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
