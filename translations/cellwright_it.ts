<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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

Un&apos;email è sempre gradita, per dire se il programma piace o per suggerire idee per la prossima versione.

Buon divertimento!</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>Per fare una donazione (e aiutarmi a pagare gli studi) visitare %1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>Dona qualche euro...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>Informazioni su Cellwright...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>by the Cellwright team</source>
        <translation>dal team di Cellwright</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>riquadro %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1 e %n altra casella</numerusform>
            <numerusform>%1 e altre %n caselle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1 e %n altra casella</numerusform>
            <numerusform>%1 e altre %n caselle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>Giocare, risolvere e creare schemi di sudoku.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>file</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>Una partita salvata o uno schema in uno dei formati letti da «Carica partita».</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[file]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: un file alla volta, per favore; ne è stato indicato %n.</numerusform>
            <numerusform>cellwright: un file alla volta, per favore; ne sono stati indicati %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>Gioco del sudoku</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>Risolvere, giocare e creare rompicapi numerici 9×9</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;rompicapo;enigmistica;numeri;logica;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>Risolvere, giocare e creare schemi di sudoku</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwright è un piccolo programma per il rompicapo numerico 9×9. Basta inserire uno schema nella griglia e lasciarlo risolvere per intero, oppure chiedere un indizio alla volta.</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>Nuovi schemi con 9, 18, 27, 36 o 45 numeri scoperti, oppure con una sola soluzione, da Facile a Esperto</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>Un indizio rivela la soluzione di una casella vuota</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>Le partite si salvano in piccoli file di testo e si ricaricano</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>Gli schemi si incollano, si copiano e si aprono nei comuni formati di testo: righe di 81 caratteri, .sdk, griglie stampate e con candidati, link di SudokuWiki e righe di HoDoKu</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1  In evidenza: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Fatto.  Scegliere di nuovo Spiega il prossimo passo per quello successivo.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two items of a list of choices</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>righe %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>riga %1, %2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>colonna %1, %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>in %1 non può andare %2</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>righe %1 e %2, colonne %3 e %4</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>in %1 non resterebbe posto per %2</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>in %1 non resterebbe alcun candidato</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>i single darebbero poi %1</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>i single darebbero %1</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>allora %1 non potrebbe essere %2, perché %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1; quindi %2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1, e allora %2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>La casella in %1 può contenere solo %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>In %1, la cifra %2 può andare solo in %3.</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>Il perno: può contenere solo %1.</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>Un&apos;ala: può contenere solo %1.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>%1: quattro caselle in due riquadri, due delle quali possono contenere solo %2.</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing con il perno in %1.</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>Rettangolo unico di tipo %1 in %2.</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>BUG (Bivalue Universal Grave) in %1.</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>Skyscraper (%1) in %2.</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>Aquilone (%1) in %2 e %3.</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>Turbot fish (%1) in %2 e %3.</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>X-Wing con pinna (%1) in %2.</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>X-Wing sashimi (%1) in %2.</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>Swordfish con pinna (%1) in %2.</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>Swordfish sashimi (%1) in %2.</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing in %1 e %2.</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>Contraddizione di colori (%1).</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>Trappola di colori (%1).</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>Catena X (%1) tra %2 e %3.</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>Catena XY tra %1 e %2.</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>Catena a inferenze alternate tra %1 e %2.</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>Insiemi quasi bloccati in %1 e %2.</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing con l&apos;insieme perno in %1.</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>Catena forzante di unità (%1) in %2.</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>Catena forzante di casella da %1.</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>Dimostrazione per assurdo in %1.</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>La casella in %1 può contenere solo %2; quella in %3 solo %4; quella in %5 solo %6.  Se la prima non contiene %7, lo contiene una delle altre, quindi nessuna casella che le vede tutte e tre può contenere %7.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>Le quattro caselle in %1 stanno in due riquadri, e tre di esse possono contenere solo %2.  Se anche la casella in %3 contenesse una delle due cifre, le quattro caselle potrebbero scambiarsi le due cifre, e lo schema avrebbe due soluzioni.  Questo presuppone una soluzione unica: la casella in %3 non può contenere %4.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>Le quattro caselle in %1 stanno in due riquadri; due di esse possono contenere solo %2, le altre due solo queste e %3.  Se nessuna delle altre due fosse %3, le quattro caselle potrebbero scambiarsi le due cifre, e lo schema avrebbe due soluzioni.  Questo presuppone una soluzione unica: la casella in %4 o quella in %5 contiene %3, e nessuna casella che le vede entrambe può contenere %3.</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>Questo presuppone una soluzione unica: la casella in %1 o quella in %2 contiene una delle cifre %3, quelle che hanno in più delle due, altrimenti le quattro caselle potrebbero scambiarsi le due cifre.</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>Con %1 (solo %2), per %3 resta %n posto in %4, quindi nessun&apos;altra casella in %4 può contenere %5.</numerusform>
            <numerusform>Con %1 (solo %2), per %3 restano %n posti in %4, quindi nessun&apos;altra casella in %4 può contenere %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>In %1, la cifra %2 può andare solo in %3 o in %4; se una di esse contenesse %5, le quattro caselle potrebbero scambiarsi le cifre e lo schema avrebbe due soluzioni.  Con una soluzione unica, nessuna delle due può contenere %5.</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>Ogni casella vuota tranne quella in %1 può contenere solo due cifre, e in ogni riga, colonna e riquadro ogni cifra può andare in due posti o in nessuno, tranne %2 nelle unità della casella in %1.  Se la casella in %1 non fosse %2, lo schema non avrebbe soluzioni o ne avrebbe più d&apos;una.  Questo presuppone una soluzione unica: la casella in %1 contiene %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>In %1, la cifra %2 può andare solo in %3, e in %4 solo in %5.</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>Le caselle in %1 e in %2 si vedono, quindi non possono contenere entrambe %3: la casella in %4 o quella in %5 lo contiene, e nessuna casella che le vede entrambe può contenere %3.</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1 e %2 possono contenere solo %3.  In %4, la cifra %5 può andare solo in %6, che vede la prima, e in %7, che vede la seconda; quindi non possono valere entrambe %5: una delle due vale %8, e nessuna casella che le vede entrambe può contenere %8.</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>Unite da legami forti (unità in cui la cifra %1 ha solo due posti), le posizioni di %1 prendono due colori: uno per %2, l&apos;altro per %3.  Uno dei colori contiene %1 in tutte le sue caselle.</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>Due caselle del primo colore si vedono, quindi non è quello: nessuna casella in %1 può contenere %2.</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>Una casella che vede entrambi i colori non può contenere %1: %2.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1.  Di due candidati uniti da =, almeno uno è vero; di due uniti da –, al massimo uno.  Quindi la cifra %4 è in %2 o in %3, e nessuna casella che le vede entrambe può contenere %4.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1.  Di due candidati uniti da =, almeno uno è vero; di due uniti da –, al massimo uno.  Quindi %2 o %3 è vero, e %4.</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>Ogni candidato %1 dell&apos;uno vede ogni candidato %1 dell&apos;altro, quindi al massimo uno dei due contiene %1, e l&apos;altro contiene tutte le sue altre cifre: uno dei due contiene %2, e nessuna casella che vede ogni candidato %2 di entrambi può contenere %2.</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>Il primo insieme, il perno, condivide %1 con il secondo e %2 con il terzo, e di due insiemi che condividono una di queste cifre, al massimo uno la contiene.  Al perno manca solo una delle sue cifre, quindi contiene %1 o %2; perciò al secondo manca %1 o al terzo manca %2, e quello contiene tutte le sue altre cifre: uno dei due contiene %3, e nessuna casella che vede ogni candidato %3 di entrambi può contenere %3.</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>con %2 in %1, basta questo a escluderlo</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>con %2 in %1, i single danno %3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  In ogni caso, la casella in %2 contiene %3.</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  In ogni caso, %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>Se la casella in %1 fosse %2, ogni modo di completare la griglia da lì porterebbe a una casella senza candidati, come mostra una ricerca.  Quindi la casella in %1 non è %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>Se la casella in %1 fosse %2, %3.  Quindi la casella in %1 non è %2.</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>Un posto per %1 in %2.</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>Con il tetto del rettangolo, parte di un sottoinsieme: può contenere solo %1.</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>Un angolo del rettangolo: può contenere solo %1.</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>L&apos;unica casella con tre candidati: %1.</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>Una pinna: un posto per %1 in %2, fuori da %3.</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>Uno dei due posti per %1 in %2.</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>Qui la cifra %1 prende il primo colore.</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>Qui la cifra %1 prende il secondo colore.</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>Sulla catena: %1.</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>Nel primo insieme quasi bloccato: può contenere solo %1.</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>Nel secondo insieme quasi bloccato: può contenere solo %1.</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>Nel terzo insieme quasi bloccato: può contenere solo %1.</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>Contiene %1 in ogni caso.</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>Si suppone che contenga %1.</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>Ognuno dei suoi candidati, %1, porta alla stessa deduzione.</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>Un posto per %1 in %2: ognuno porta alla stessa deduzione.</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>conterrebbe %1 se la casella in %2 contenesse %3</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>resterebbe allora senza candidati</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>Perde un candidato lungo la strada.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>Coppia nuda in %1.</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>Tripla nuda in %1.</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>Quadrupla nuda in %1.</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>Coppia nascosta in %1.</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>Tripla nascosta in %1.</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>Quadrupla nascosta in %1.</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>Single nascosto in %1.</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>Single nudo in %1.</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>Candidati bloccati: in %1, la cifra %2 può andare solo in %3.</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>X-Wing (%1) in %2.</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>Swordfish (%1) in %2.</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>Jellyfish (%1) in %2.</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing con il perno in %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>In %1, la cifra %2 può andare solo in %3 (%4), quindi nessun&apos;altra casella in %3 può contenere %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>Insieme, le caselle in %1 possono contenere solo %2, quindi nessun&apos;altra casella in %3 può contenere %4.</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>In %1, le cifre %2 possono andare solo in %3, quindi quelle caselle non possono contenere altre cifre.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>In %1, la cifra %2 può andare solo in %3, quindi nessun&apos;altra casella di quelle righe può contenere %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>In %1, la cifra %2 può andare solo in %3, quindi nessun&apos;altra casella di quelle colonne può contenere %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>La casella in %1 può contenere solo %2.  Se contiene %3, la casella in %4 contiene %5; se contiene %6, la casella in %7 contiene %5.  In ogni caso, nessuna casella che le vede entrambe può contenere %5.</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>Può contenere solo %1.</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>In %2, la cifra %1 può andare solo qui.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>Contiene %1, il che esclude %1 dalla casella in %2.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>Contiene %1, il che esclude %1 da alcune caselle in %2.</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>In %2, la cifra %1 può andare qui.</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>Parte della coppia: può contenere solo %1.</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>Parte della tripla: può contenere solo %1.</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>Parte della quadrupla: può contenere solo %1.</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>Uno dei posti delle cifre %1 in %2.</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>Perde %1.</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>La casella in %1 contiene %2, in conflitto con la casella in %3.</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>In %1 la cifra %2 compare due volte, in %3.</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>Contiene %1, in conflitto con la casella in %2.</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>Contiene l&apos;altro %1 in %2.</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>La casella in %1 contiene %2, che non corrisponde alla soluzione.</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>La soluzione ha un&apos;altra cifra in %1.</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>Contiene %1, che non corrisponde alla soluzione.</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>I candidati annotati in %1 non comprendono la sua cifra.</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>La casella in %1 ha come candidati %2, ma la soluzione vi ha un&apos;altra cifra.</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>I candidati %1 non comprendono la sua cifra.</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>I numeri dati non hanno soluzione.</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>Le cifre mostrate non portano ad alcuna soluzione.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>I numeri dati ammettono più di una soluzione.  INDIZIO mostra una cifra di una di esse.</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Le cifre mostrate ammettono più di una soluzione.  INDIZIO mostra una cifra di una di esse.</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>Lo schema è risolto.  Non c&apos;è un passo successivo.</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>Non resta alcun passo che single, candidati bloccati, coppie, triple, X-Wing, Swordfish o XY-Wing possano trovare.  Premere INDIZIO per scoprire una cifra.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1, la cifra %2 può andare solo in %3, tranne che nelle pinne in %4.  O una pinna contiene %2, o quelle righe la contengono in %3; quindi nessuna casella che sta sia in %6 sia in %5, fuori da %1, può contenere %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1, la cifra %2 può andare solo in %3, tranne che nelle pinne in %4.  O una pinna contiene %2, o quelle colonne la contengono in %3; quindi nessuna casella che sta sia in %6 sia in %5, fuori da %1, può contenere %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1, la cifra %2 può andare solo in %3, tranne che nella pinna in %4.  O la pinna contiene %2, o quelle righe la contengono in %3; quindi nessuna casella che sta sia in %6 sia in %5, fuori da %1, può contenere %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>In %1, la cifra %2 può andare solo in %3, tranne che nella pinna in %4.  O la pinna contiene %2, o quelle colonne la contengono in %3; quindi nessuna casella che sta sia in %6 sia in %5, fuori da %1, può contenere %2.</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>Il primo insieme, %1, può contenere solo %2.</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>Il secondo insieme, %1, può contenere solo %2.</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>Il terzo insieme, %1, può contenere solo %2.</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>Ogni insieme ha una cifra in più delle caselle, quindi contiene tutte le sue cifre tranne una.</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Se la casella in %1 fosse %2, seguirebbero dei single e %n tentativo più piccolo, che esclude un candidato, e alla fine %3.  Quindi la casella in %1 non è %2.</numerusform>
            <numerusform>Se la casella in %1 fosse %2, seguirebbero dei single e %n tentativi più piccoli, ognuno dei quali esclude un candidato, e alla fine %3.  Quindi la casella in %1 non è %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Se la casella in %1 fosse %2, seguirebbero dei single e %n tentativo più piccolo, che esclude un candidato, e alla fine %3.  Quindi la casella in %1 non è %2.</numerusform>
            <numerusform>Se la casella in %1 fosse %2, seguirebbero dei single e %n tentativi più piccoli, ognuno dei quali esclude un candidato, e alla fine %3.  Quindi la casella in %1 non è %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1 perde %2.</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1 perdono %2.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>Anelli %1 di %2, uno dei quali a un&apos;estremità.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>Anelli %1 di %2.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>Anello %1 di %2, a un&apos;estremità.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>Anello %1 di %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Chiudi Cellwright</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>Salvare la partita prima di chiudere?</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>Impossibile caricare la partita da «%1».</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>Impossibile salvare la partita in «%1».</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Salva partita con nome...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Carica partita...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>La partita è stata salvata.</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>La partita è stata caricata.</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Partite di Cellwright (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>Schemi (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>Griglia di sudoku (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>Riga di sudoku (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>Non è una partita salvata: il file è vuoto.</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>Non è una partita salvata: finisce dopo %1 caselle su %2.</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>Non è una partita salvata: contiene dati binari, non testo.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>Non è una partita salvata: la riga %1 non contiene alcun numero.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>Non è una partita salvata: la riga %1 contiene %2, non una cifra.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>Impossibile conservare la partita: il disco è pieno.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>Impossibile conservare la partita: la sua cartella è in sola lettura.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>Impossibile conservare la partita: non si può scrivere nella sua cartella.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>Impossibile conservare la partita: non si può creare la sua cartella.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>Impossibile conservare la partita: non si può scriverla.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>Impossibile conservare la partita: %1.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>Impossibile conservare la partita: è già aperto un altro Cellwright.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>Non è stato possibile leggere la partita conservata dall&apos;ultima volta; resta dov&apos;era.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>Non è stato possibile leggere la partita conservata dall&apos;ultima volta, quindi è stata messa da parte come %1.</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>Non è stato possibile leggere lo storico delle partite; resta dov&apos;era.</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>Non è stato possibile leggere lo storico delle partite, quindi è stato messo da parte come %1.  Ne inizia uno nuovo.</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>Un nome di file non può contenere le virgolette doppie (&quot;).  Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>Un nome di file non può contenere * o ?.  Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>Non si hanno i permessi per leggerlo.</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>È un collegamento che gira in tondo.</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>È una pipe o un socket, non un file.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>È un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Non è un file.</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Estremo</translation>
    </message>
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>I numeri dati non hanno soluzione, quindi lo schema non ha valutazione.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>I numeri dati ammettono più di una soluzione, quindi lo schema non ha valutazione.</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>Le tecniche non riescono a completare questo schema, quindi non ha valutazione.</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>Lo schema è già risolto: non richiede alcun passo.</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>Valutazione %1 (%2); passo più difficile: %3; %n passo.</numerusform>
            <numerusform>Valutazione %1 (%2); passo più difficile: %3; %n passi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>Valutazione %1 (%2); passo più difficile: %3; %n passo.</numerusform>
            <numerusform>Valutazione %1 (%2); passo più difficile: %3; %n passi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>Nuovo &amp;schema</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9 valori iniziali</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18 valori iniziali</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27 valori iniziali</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36 valori iniziali</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45 valori iniziali</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Esperto</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>S&amp;alva partita con nome...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>&amp;Carica partita...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiche...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Antep&amp;rima di stampa...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>Stampa sc&amp;hemi...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>&amp;Copia schema</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copia c&amp;ome</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>Griglia .&amp;sdk</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>Griglia s&amp;tampata</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>Griglia con &amp;candidati</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>&amp;Incolla schema</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Ricomi&amp;ncia</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>Metti in &amp;pausa</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>&amp;Matita</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>Inserisci i can&amp;didati</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>Cance&amp;lla i candidati</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>&amp;Spiega il prossimo passo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;originali</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Mostra cro&amp;nometro</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Sostieni</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>Fai una &amp;donazione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RISOLVI</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>INDIZIO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>Es&amp;tremo</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Allenamento</translation>
    </message>
    <message>
        <source>&amp;Pointing</source>
        <translation>Interazione &amp;riquadro-linea</translation>
    </message>
    <message>
        <source>&amp;Claiming</source>
        <translation>Interazione &amp;linea-riquadro</translation>
    </message>
    <message>
        <source>&amp;Naked pair</source>
        <translation>Coppia &amp;nuda</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>C&amp;oppia nascosta</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>X-Win&amp;g</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>&amp;Tripla nuda</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>Swordfis&amp;h</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>Tri&amp;pla nascosta</translation>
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
        <translation>Rettangolo unico di tipo &amp;1</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>Rettangolo unico di tipo &amp;2</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>Rettangolo unico di tipo &amp;3</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>Rettangolo unico di tipo &amp;4</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>&amp;Quadrupla nuda</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>&amp;Jellyfish</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>Q&amp;uadrupla nascosta</translation>
    </message>
    <message>
        <source>Bi&amp;value universal grave</source>
        <translation>BUG (Bi&amp;value Universal Grave)</translation>
    </message>
    <message>
        <source>S&amp;kyscraper</source>
        <translation>S&amp;kyscraper</translation>
    </message>
    <message>
        <source>2-Strin&amp;g Kite</source>
        <translation>Aquilon&amp;e</translation>
    </message>
    <message>
        <source>T&amp;urbot fish</source>
        <translation>Tur&amp;bot fish</translation>
    </message>
    <message>
        <source>&amp;Finned X-Wing</source>
        <translation>&amp;X-Wing con pinna</translation>
    </message>
    <message>
        <source>Sashi&amp;mi X-Wing</source>
        <translation>X-Wing sashi&amp;mi</translation>
    </message>
    <message>
        <source>&amp;W-Wing</source>
        <translation>W-W&amp;ing</translation>
    </message>
    <message>
        <source>Finne&amp;d Swordfish</source>
        <translation>&amp;Swordfish con pinna</translation>
    </message>
    <message>
        <source>Sashimi Sw&amp;ordfish</source>
        <translation>S&amp;wordfish sashimi</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>&amp;Colorazione semplice</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>Catena X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>Catena XY</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>Catena &amp;a inferenze alternate</translation>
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
        <translation>Catena forzante di unità</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>Catena &amp;forzante di casella</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>&amp;Dimostrazione per assurdo</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>&amp;Valuta schema</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Schema di Cellwright</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>Oltre ai numeri dati, stampare:</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>Cifre &amp;inserite</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>&amp;Candidati</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>Impossibile stampare lo schema su «%1».</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwright non può stampare: impossibile caricare il suo modulo di stampa da «%1».  %2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwright non può stampare: «%1» appartiene a un&apos;altra versione di Cellwright.</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>Stampa schemi...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Schemi di Cellwright</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Numero di schemi:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Difficoltà:</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Schemi per &amp;pagina:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Soluzioni nelle ultime pagine</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>Creazione dello schema %1 di %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Stampa della pagina %1 di %2...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>Impossibile stampare gli schemi su «%1».</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>Schema %1 · %2 · secondo %3</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Schema %1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>Non è uno schema: il link di SudokuWiki contiene %n casella.</numerusform>
            <numerusform>Non è uno schema: il link di SudokuWiki contiene %n caselle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>Non è uno schema: il link di SudokuWiki contiene %n casella.</numerusform>
            <numerusform>Non è uno schema: il link di SudokuWiki contiene %n caselle.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>Non è uno schema: la griglia della riga di HoDoKu contiene altro oltre alle caselle.</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>Non è uno schema: la riga di HoDoKu contiene %n casella.</numerusform>
            <numerusform>Non è uno schema: la riga di HoDoKu contiene %n caselle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>Non è uno schema: la riga di HoDoKu contiene %n casella.</numerusform>
            <numerusform>Non è uno schema: la riga di HoDoKu contiene %n caselle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>Non è uno schema: contiene %n casella.</numerusform>
            <numerusform>Non è uno schema: contiene %n caselle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>Non è uno schema: contiene %n casella.</numerusform>
            <numerusform>Non è uno schema: contiene %n caselle.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>Non è uno schema: la riga %1 non contiene 9 caselle.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>Non è uno schema: contiene dati binari, non testo.</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>Non è uno schema: le caselle vuote richiedono un punto o uno zero.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>Non è uno schema: non contiene alcuna griglia.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>Non è uno schema: è vuoto.</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>una riga di 81 caratteri</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>un elenco di righe di 81 caratteri (.sdm)</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>una griglia .sdk</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>una griglia stampata</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>una griglia con candidati</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>un link di SudokuWiki</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>una riga di HoDoKu</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>una partita salvata di Cellwright</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>nessun numero dato</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n numero dato</numerusform>
            <numerusform>%n numeri dati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n numero dato</numerusform>
            <numerusform>%n numeri dati</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>Non è stato incollato nulla.  %1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>I numeri dati dello schema sono in conflitto: %1.</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>Incollato: il primo di %1 schemi in %2, %3.</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>Caricato: il primo di %1 schemi in %2, %3.</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>Incollato: %1, %2.</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>Caricato: %1, %2.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>Lo schema non ha soluzione.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>Lo schema ha una sola soluzione.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>Lo schema ha più di una soluzione.</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>Copiato come %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Gli appunti non contengono testo.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>Iniziati</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Risolti</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Senza aiuto</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Tempo migliore</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>Schemi iniziati e risolti, e tempi, per tipo</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>&amp;Azzera statistiche</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>Nessuna serie per ora: basta risolvere uno schema oggi per iniziarne una.</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>Serie attuale: %n giorno con uno schema risolto.</numerusform>
            <numerusform>Serie attuale: %n giorni di fila con uno schema risolto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>Serie attuale: %n giorno con uno schema risolto.</numerusform>
            <numerusform>Serie attuale: %n giorni di fila con uno schema risolto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>Azzerare le statistiche?  Tutti i conteggi, i tempi migliori e la serie ripartono da zero.</translation>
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
        <translation>È stato dato un indizio in (colonna %1, riga %2).  Premere INDIZIO per un altro o RISOLVI per risolvere lo schema.</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>È iniziata una nuova partita con %1 valori.  Premere INDIZIO per un aiuto o RISOLVI per risolvere lo schema.</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>È stata raggiunta una soluzione valida!  Premere Svuota per svuotare la griglia.</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>Non è stata trovata alcuna soluzione per la griglia.  Controllare i valori inseriti.  Premere Svuota per svuotare la griglia.</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>Complimenti, non servono più indizi!  La griglia è risolta.  Premere Svuota per svuotare la griglia.</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>Attendere la creazione del nuovo schema...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>Lo schema riparte dai suoi numeri dati.  Anche il cronometro riparte.</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>Non c&apos;è nulla da togliere: Ricomincia mantiene i numeri dati dello schema e toglie tutto il resto.</translation>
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
            <numerusform>Manca %n casella.</numerusform>
            <numerusform>Mancano %n caselle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>Manca %n casella.</numerusform>
            <numerusform>Mancano %n caselle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n casella in conflitto.</numerusform>
            <numerusform>%n caselle in conflitto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n casella in conflitto.</numerusform>
            <numerusform>%n caselle in conflitto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>Risolto in %1.  Scegliere File &gt; Nuovo schema per un altro.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Tempo di gioco %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>Risolto in %1, il miglior tempo finora per il livello %2.  Scegliere File &gt; Nuovo schema per un altro.</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>La griglia è piena.</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>La griglia è piena, ma %n casella è in conflitto.</numerusform>
            <numerusform>La griglia è piena, ma %n caselle sono in conflitto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>La griglia è piena, ma %n casella è in conflitto.</numerusform>
            <numerusform>La griglia è piena, ma %n caselle sono in conflitto.</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>Per una nuova partita, scegliere File &gt; Nuovo schema.  Oppure inserire i propri valori e premere RISOLVI per ottenere la soluzione.  Premere INDIZIO per un aiuto (una casella alla volta).</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>Risolto!  Scegliere File &gt; Nuovo schema per un altro.</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>Bentornati.  La partita è come era stata lasciata: %1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>Modalità matita attiva: i tasti numerici annotano candidati.</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>Modalità matita disattivata: i tasti numerici inseriscono cifre.</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>In pausa.  Premere Riprendi o un tasto numerico per continuare.</translation>
    </message>
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Uno schema per esercitarsi: %1.  Tutti i candidati sono inseriti e non serve nulla di più difficile.  In caso di blocco, scegliere Modifica &gt; Spiega il prossimo passo.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Uno schema per esercitarsi: %1.  Tutti i candidati sono inseriti e non serve nulla di più difficile.  In caso di blocco, scegliere Modifica &gt; Spiega il prossimo passo.</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>Nessuno schema disponibile per esercitarsi: %1.</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>La griglia è vuota, quindi non c&apos;è uno schema da valutare.  Scegliere File &gt; Nuovo schema, oppure inserire uno schema.</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>Valutazione dello schema...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>single nascosto</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>un single nascosto</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>single nudo</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>un single nudo</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>interazione riquadro-linea</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>interazione linea-riquadro</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>coppia nuda</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>una coppia nuda</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>coppia nascosta</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>una coppia nascosta</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>un X-Wing</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>tripla nuda</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>una tripla nuda</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>uno Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>tripla nascosta</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>una tripla nascosta</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>un XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>un XYZ-Wing</translation>
    </message>
    <message>
        <source>unique rectangle of type 1</source>
        <translation>rettangolo unico di tipo 1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>un rettangolo unico di tipo 1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>rettangolo unico di tipo 2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>un rettangolo unico di tipo 2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>rettangolo unico di tipo 3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>un rettangolo unico di tipo 3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>rettangolo unico di tipo 4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>un rettangolo unico di tipo 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quadrupla nuda</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>una quadrupla nuda</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>un Jellyfish</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>quadrupla nascosta</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>una quadrupla nascosta</translation>
    </message>
    <message>
        <source>bivalue universal grave</source>
        <translation>BUG (Bivalue Universal Grave)</translation>
    </message>
    <message>
        <source>a bivalue universal grave</source>
        <translation>un BUG (Bivalue Universal Grave)</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>uno Skyscraper</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>aquilone</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>un aquilone</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>Turbot fish</translation>
    </message>
    <message>
        <source>a Turbot fish</source>
        <translation>un Turbot fish</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing con pinna</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>un X-Wing con pinna</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>X-Wing sashimi</translation>
    </message>
    <message>
        <source>a sashimi X-Wing</source>
        <translation>un X-Wing sashimi</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>un W-Wing</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>Swordfish con pinna</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>uno Swordfish con pinna</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>Swordfish sashimi</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>uno Swordfish sashimi</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>colorazione semplice</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>catena X</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>una catena X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>catena XY</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>una catena XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>catena a inferenze alternate</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>una catena a inferenze alternate</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>un ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>un ALS-XY-Wing</translation>
    </message>
    <message>
        <source>unit forcing chain</source>
        <translation>catena forzante di unità</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>una catena forzante di unità</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>catena forzante di casella</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>una catena forzante di casella</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>dimostrazione per assurdo</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>una dimostrazione per assurdo</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nuovo schema</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Incolla schema</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>Inserisci i candidati</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>Cancella i candidati</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>Spiega il prossimo passo</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RISOLVI</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>INDIZIO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Inserimento</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>Candidato</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>Numero dato</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>Inserito come aiuto</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>Candidati %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>In conflitto con %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>Cifre per la riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Colonna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Colonna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Colonna 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Colonna 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Colonna 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Colonna 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Colonna 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Colonna 8</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>Colonna 9</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Riga 1</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Riga 2</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>Riga 3</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>Riga 4</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>Riga 5</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>Riga 6</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>Riga 7</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>Riga 8</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>Riga 9</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RISOLVI</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>INDIZIO</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tempo di gioco</translation>
    </message>
</context>
</TS>
