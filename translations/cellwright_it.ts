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
        <translation>Modalità &amp;matita</translation>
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
