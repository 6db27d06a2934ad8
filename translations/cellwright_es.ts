<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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

Escríbame si le gusta este programa o si tiene sugerencias para la próxima versión.

¡Que lo disfrute!</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>Haga un donativo (y ayúdeme a pagar mis estudios) en %1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>Donar un par de euros...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>Acerca de Cellwright...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloque %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1 y %n casilla más</numerusform>
            <numerusform>%1 y %n casillas más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1 y %n casilla más</numerusform>
            <numerusform>%1 y %n casillas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>Jugar, resolver y crear sudokus.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>Una partida guardada o un sudoku en cualquiera de los formatos que lee «Cargar partida».</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[archivo]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: un solo archivo cada vez, por favor; se ha indicado %n.</numerusform>
            <numerusform>cellwright: un solo archivo cada vez, por favor; se han indicado %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>Pasatiempo sudoku</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>Resolver, jugar y crear pasatiempos numéricos de 9×9</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;pasatiempo;rompecabezas;números;lógica;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>Resolver, jugar y crear sudokus</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwright es un pequeño programa de escritorio para el pasatiempo numérico de 9×9. Escriba un sudoku en su cuadrícula y deje que la resuelva entera, o pida una pista cada vez.</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>Sudokus nuevos con 9, 18, 27, 36 o 45 números a la vista, o con una única solución, de Fácil a Experto</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>Una pista revela la solución de una casilla vacía</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>Las partidas se guardan en pequeños archivos de texto y se vuelven a cargar</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>Los sudokus se pegan, se copian y se abren en los formatos de texto habituales: líneas de 81 caracteres, .sdk, cuadrículas impresas y con candidatos, enlaces de SudokuWiki y líneas de HoDoKu</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1  Resaltado: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Hecho.  Elija de nuevo Explicar siguiente paso para el próximo.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Cerrar Cellwright</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>¿Guardar la partida antes de cerrar?</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>No se pudo cargar su partida desde «%1».</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>No se pudo guardar su partida en «%1».</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Guardar partida como...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Cargar partida...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>Su partida se ha guardado.</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>Su partida se ha cargado.</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Partidas de Cellwright (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>Sudokus (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>Cuadrícula de sudoku (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>Línea de sudoku (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>No es una partida guardada: el archivo está vacío.</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>No es una partida guardada: termina tras %1 de %2 casillas.</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>No es una partida guardada: contiene datos binarios, no texto.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>No es una partida guardada: la línea %1 no tiene ningún número.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>No es una partida guardada: la línea %1 contiene %2, no un dígito.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>Su partida no se puede conservar: el disco está lleno.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>Su partida no se puede conservar: su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>Su partida no se puede conservar: no se puede escribir en su carpeta.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>Su partida no se puede conservar: no se puede crear su carpeta.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>Su partida no se puede conservar: no se puede escribir.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>Su partida no se puede conservar: %1.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>Su partida no se puede conservar: ya hay otro Cellwright en marcha.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>No se pudo leer la partida conservada de la última vez; se queda donde estaba.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>No se pudo leer la partida conservada de la última vez, así que se ha apartado como %1.</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>No se pudo leer el historial de juego; se queda donde estaba.</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>No se pudo leer el historial de juego, así que se ha apartado como %1.  Empieza uno nuevo.</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>Un nombre de archivo no puede contener comillas dobles (&quot;).  Elija otro nombre.</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>Un nombre de archivo no puede contener * ni ?.  Elija otro nombre.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ese archivo no existe.</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>Es un enlace que da vueltas en círculo.</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>Es una tubería o un socket, no un archivo.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>Nuev&amp;o sudoku</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9 valores iniciales</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18 valores iniciales</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27 valores iniciales</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36 valores iniciales</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45 valores iniciales</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperto</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>&amp;Guardar partida como...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>&amp;Cargar partida...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>Es&amp;tadísticas...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>Imprimir su&amp;dokus...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>&amp;Copiar sudoku</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copiar c&amp;omo</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>Cuadrícula .&amp;sdk</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>Cuadrícula &amp;impresa</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>Cuadrícula de &amp;candidatos</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>Pe&amp;gar sudoku</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>&amp;Pausar partida</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>Modo &amp;lápiz</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>Relle&amp;nar candidatos</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>&amp;Borrar candidatos</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>&amp;Explicar siguiente paso</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Mostrar &amp;cronómetro</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Colaborar</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>Hacer un &amp;donativo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RESOLVER</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>PISTA</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Sudoku de Cellwright</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>Además de los números dados, imprimir:</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>&amp;Números escritos</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>&amp;Candidatos</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>No se pudo imprimir el sudoku en «%1».</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwright no puede imprimir: no se pudo cargar su módulo de impresión desde «%1».  %2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwright no puede imprimir: «%1» pertenece a otra versión de Cellwright.</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>Imprimir sudokus...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Sudokus de Cellwright</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Número de sudokus:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Sudokus por &amp;página:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Soluciones en las últimas páginas</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>Creando el sudoku %1 de %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Imprimiendo la página %1 de %2...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>No se pudieron imprimir los sudokus en «%1».</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>Sudoku %1 · %2 · segundo %3</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Sudoku %1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>No es un sudoku: el enlace de SudokuWiki contiene %n casilla.</numerusform>
            <numerusform>No es un sudoku: el enlace de SudokuWiki contiene %n casillas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>No es un sudoku: el enlace de SudokuWiki contiene %n casilla.</numerusform>
            <numerusform>No es un sudoku: el enlace de SudokuWiki contiene %n casillas.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>No es un sudoku: la cuadrícula de la línea de HoDoKu contiene algo que no son casillas.</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>No es un sudoku: la línea de HoDoKu contiene %n casilla.</numerusform>
            <numerusform>No es un sudoku: la línea de HoDoKu contiene %n casillas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>No es un sudoku: la línea de HoDoKu contiene %n casilla.</numerusform>
            <numerusform>No es un sudoku: la línea de HoDoKu contiene %n casillas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>No es un sudoku: contiene %n casilla.</numerusform>
            <numerusform>No es un sudoku: contiene %n casillas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>No es un sudoku: contiene %n casilla.</numerusform>
            <numerusform>No es un sudoku: contiene %n casillas.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>No es un sudoku: la línea %1 no es una fila de 9 casillas.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>No es un sudoku: contiene datos binarios, no texto.</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>No es un sudoku: las casillas vacías necesitan un punto o un cero.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>No es un sudoku: no contiene ninguna cuadrícula.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>No es un sudoku: está vacío.</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>una línea de 81 caracteres</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>una lista de líneas de 81 caracteres (.sdm)</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>una cuadrícula .sdk</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>una cuadrícula impresa</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>una cuadrícula de candidatos</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>un enlace de SudokuWiki</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>una línea de HoDoKu</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>una partida guardada de Cellwright</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>ningún número dado</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n número dado</numerusform>
            <numerusform>%n números dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n número dado</numerusform>
            <numerusform>%n números dados</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>No se ha pegado nada.  %1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>Los números dados del sudoku están en conflicto: %1.</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>Pegado: el primero de %1 sudokus en %2, %3.</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>Cargado: el primero de %1 sudokus en %2, %3.</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>Pegado: %1, %2.</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>Cargado: %1, %2.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>El sudoku no tiene solución.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>El sudoku tiene una única solución.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>El sudoku tiene más de una solución.</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>Copiado como %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>El portapapeles no contiene texto.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>Empezados</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resueltos</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Sin ayuda</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>Sudokus empezados y resueltos, y tiempos, por tipo</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>&amp;Reiniciar estadísticas</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>Aún no hay racha: resuelva un sudoku hoy para empezar una.</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>Racha actual: %n día con un sudoku resuelto.</numerusform>
            <numerusform>Racha actual: %n días seguidos con un sudoku resuelto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>Racha actual: %n día con un sudoku resuelto.</numerusform>
            <numerusform>Racha actual: %n días seguidos con un sudoku resuelto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>¿Reiniciar las estadísticas?  Todos los recuentos, los mejores tiempos y la racha vuelven a empezar de cero.</translation>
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
        <translation>Se ha dado una pista en (columna %1, fila %2).  Pulse PISTA para otra o RESOLVER para resolver el sudoku.</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>Se ha iniciado una partida nueva con %1 valores.  Pulse PISTA para recibir ayuda o RESOLVER para resolver el sudoku.</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>¡Se ha llegado a una solución válida!  Pulse Vaciar para vaciar la cuadrícula.</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>No se ha encontrado ninguna solución para la cuadrícula.  Compruebe sus valores.  Pulse Vaciar para vaciar la cuadrícula.</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>¡Enhorabuena, ya no necesita más pistas!  La cuadrícula está resuelta.  Pulse Vaciar para vaciar la cuadrícula.</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>Espere mientras se crea el sudoku nuevo...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>El sudoku vuelve a empezar desde sus números dados.  El cronómetro también vuelve a empezar.</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>No hay nada que quitar: Volver a empezar conserva los números dados del sudoku y quita todo lo demás.</translation>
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
            <numerusform>Queda %n casilla.</numerusform>
            <numerusform>Quedan %n casillas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>Queda %n casilla.</numerusform>
            <numerusform>Quedan %n casillas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n casilla en conflicto.</numerusform>
            <numerusform>%n casillas en conflicto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n casilla en conflicto.</numerusform>
            <numerusform>%n casillas en conflicto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>Resuelto en %1.  Elija Archivo &gt; Nuevo sudoku para otro.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Tiempo de juego %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>Resuelto en %1, su mejor tiempo en el nivel %2.  Elija Archivo &gt; Nuevo sudoku para otro.</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>La cuadrícula está llena.</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>La cuadrícula está llena, pero %n casilla está en conflicto.</numerusform>
            <numerusform>La cuadrícula está llena, pero %n casillas están en conflicto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>La cuadrícula está llena, pero %n casilla está en conflicto.</numerusform>
            <numerusform>La cuadrícula está llena, pero %n casillas están en conflicto.</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>Para una partida nueva, elija Archivo &gt; Nuevo sudoku.  O escriba sus propios valores y pulse RESOLVER para obtener la solución.  Pulse PISTA para recibir ayuda (una casilla cada vez).</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>¡Resuelto!  Elija Archivo &gt; Nuevo sudoku para otro.</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>Hola de nuevo.  Su partida está como la dejó: %1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>Modo lápiz activado: las teclas numéricas anotan candidatos.</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>Modo lápiz desactivado: las teclas numéricas escriben números.</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>En pausa.  Pulse Reanudar o cualquier tecla numérica para seguir.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nuevo sudoku</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Pegar sudoku</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>Rellenar candidatos</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>Borrar candidatos</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>Explicar siguiente paso</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RESOLVER</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>PISTA</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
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
        <translation>Número dado</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>Colocado como ayuda</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>Candidatos %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>En conflicto con %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Modo lápiz</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>Números para la fila %1, columna %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Columna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Columna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Columna 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Columna 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Columna 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Columna 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Columna 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Columna 8</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>Columna 9</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Fila 1</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Fila 2</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>Fila 3</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>Fila 4</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>Fila 5</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>Fila 6</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>Fila 7</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>Fila 8</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>Fila 9</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RESOLVER</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>PISTA</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tiempo de juego</translation>
    </message>
</context>
</TS>
