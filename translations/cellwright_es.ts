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
    <message>
        <source>by the Cellwright team</source>
        <translation>por el equipo de Cellwright</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>la fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>el bloque %1</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 y %2</translation>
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
        <translation>las filas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>las columnas %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>%2 de la fila %1</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>%2 de la columna %1</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>%2 no puede ir en %1</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>las filas %1 y %2, columnas %3 y %4</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>no quedaría sitio para el %2 en %1</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>no quedaría ningún candidato en %1</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>los solitarios darían entonces %1</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>los solitarios darían %1</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>entonces %1 no podría ser %2, porque %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1; así que %2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1, y entonces %2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>%1 solo puede contener %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>En %1, el %2 solo puede ir en %3.</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>El pivote: solo puede contener %1.</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>Un ala: solo puede contener %1.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>%1: cuatro casillas en dos bloques, dos de las cuales solo pueden contener %2.</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing con el pivote en %1.</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>Rectángulo único de tipo %1 en %2.</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>BUG (Bivalue Universal Grave) en %1.</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>Skyscraper sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>Cometa sobre el %1 en %2 y %3.</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>Turbot fish sobre el %1 en %2 y %3.</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>X-Wing con aleta sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>X-Wing sashimi sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>Swordfish con aleta sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>Swordfish sashimi sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing en %1 y %2.</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>Contradicción de colores sobre el %1.</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>Trampa de colores sobre el %1.</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>Cadena X sobre el %1 entre %2 y %3.</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>Cadena XY entre %1 y %2.</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>Cadena de inferencias alternas entre %1 y %2.</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>Conjuntos casi bloqueados en %1 y %2.</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing con el conjunto pivote en %1.</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>Cadena forzada de unidad sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>Cadena forzada de casilla desde %1.</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>Reducción al absurdo en %1.</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>%1 solo puede contener %2; %3, solo %4; %5, solo %6.  Si la primera no contiene el %7, lo contiene una de las otras, así que ninguna casilla que vea las tres puede contener el %7.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>%1: cuatro casillas en dos bloques, tres de las cuales solo pueden contener %2.  Si %3 también contuviera uno de ellos, las cuatro casillas podrían intercambiar sus dos números, y el sudoku tendría dos soluciones.  Esto supone una solución única: %3 no puede contener %4.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>%1: cuatro casillas en dos bloques; dos de ellas solo pueden contener %2, y las otras dos solo esos y %3.  Si ninguna de las otras dos fuera %3, las cuatro casillas podrían intercambiar sus dos números, y el sudoku tendría dos soluciones.  Esto supone una solución única: %4 o %5 contiene el %3, y ninguna casilla que vea ambas puede contener el %3.</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>Esto supone una solución única: %1 o %2 contiene uno de los números %3, los que tienen además de esos dos, o las cuatro casillas podrían intercambiar sus dos números.</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>Con %1 (solo %2), a %3 les queda %n sitio en %4, así que ninguna otra casilla en %4 puede contener %5.</numerusform>
            <numerusform>Con %1 (solo %2), a %3 les quedan %n sitios en %4, así que ninguna otra casilla en %4 puede contener %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>En %1, el %2 solo puede ir en %3 o en %4; si alguna contuviera %5, las cuatro casillas podrían intercambiar sus números y el sudoku tendría dos soluciones.  Con una solución única, ninguna de las dos puede contener %5.</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>Toda casilla vacía salvo %1 solo puede contener dos números, y en cada fila, columna y bloque cada número puede ir en dos sitios o en ninguno, salvo el %2 en las unidades de %1.  Si %1 no fuera %2, el sudoku no tendría solución o tendría varias.  Esto supone una solución única: %1 contiene el %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>En %1, el %2 solo puede ir en %3, y en %4 solo en %5.</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>%1 y %2 se ven, así que no pueden contener ambas el %3: %4 o %5 lo contiene, y ninguna casilla que vea ambas puede contener el %3.</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1 y %2 solo pueden contener %3.  En %4, el %5 solo puede ir en %6, que ve la primera, y en %7, que ve la segunda; así que las dos casillas no pueden contener ambas el %5: una de ellas contiene el %8, y ninguna casilla que vea ambas puede contener el %8.</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>Unidos por enlaces fuertes (unidades donde el %1 solo tiene dos sitios), los sitios del %1 toman dos colores: uno para %2, el otro para %3.  Uno de los colores contiene el %1 en todas sus casillas.</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>Dos casillas del primer color se ven, así que no es ese: %1 no pueden contener el %2.</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>Una casilla que ve ambos colores no puede contener el %1: %2.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1.  De dos candidatos unidos por =, al menos uno es cierto; por –, como mucho uno.  Luego el %4 está en %2 o en %3, y ninguna casilla que vea ambas puede ser %4.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1.  De dos candidatos unidos por =, al menos uno es cierto; por –, como mucho uno.  Así que %2 o %3 es cierto, y %4.</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>Cada candidato %1 de uno ve cada candidato %1 del otro, así que como mucho uno de ellos contiene el %1, y el otro contiene todos sus demás números: uno de ellos contiene el %2, y ninguna casilla que vea cada candidato %2 de ambos puede contener el %2.</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>El primer conjunto, el pivote, comparte el %1 con el segundo y el %2 con el tercero, y de dos conjuntos que comparten uno de ellos, como mucho uno lo contiene.  Al pivote solo le falta uno de sus números, así que contiene el %1 o el %2; por tanto, al segundo le falta el %1 o al tercero el %2, y ese contiene todos sus demás números: uno de ellos contiene el %3, y ninguna casilla que vea cada candidato %3 de ambos puede contener el %3.</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>si %1 es %2, eso basta para descartarlo</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>si %1 es %2, los solitarios dan %3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  En todo caso, %2 contiene el %3.</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  En todo caso, %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>Si %1 fuera %2, cualquier forma de completar la cuadrícula desde ahí llegaría a una casilla sin candidatos, como muestra una búsqueda.  Así que %1 no es %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>Si %1 fuera %2, %3.  Así que %1 no es %2.</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>Un sitio para el %1 en %2.</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>Con el techo del rectángulo, parte de un subconjunto: solo puede contener %1.</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>Una esquina del rectángulo: solo puede contener %1.</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>La única casilla con tres candidatos: %1.</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>Una aleta: un sitio para el %1 en %2, fuera de %3.</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>Uno de los dos sitios para el %1 en %2.</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>Aquí, el %1 toma el primer color.</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>Aquí, el %1 toma el segundo color.</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>En la cadena: %1.</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>En el primer conjunto casi bloqueado: solo puede contener %1.</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>En el segundo conjunto casi bloqueado: solo puede contener %1.</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>En el tercer conjunto casi bloqueado: solo puede contener %1.</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>Contiene el %1 en cualquier caso.</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>Se supone que contiene el %1.</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>Cada uno de sus candidatos, %1, lleva a la misma deducción.</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>Un sitio para el %1 en %2: cada uno lleva a la misma deducción.</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>contendría el %1 si %2 contuviera el %3</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>se quedaría entonces sin candidatos</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>Pierde un candidato por el camino.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>Pareja desnuda en %1.</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>Trío desnudo en %1.</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>Cuarteto desnudo en %1.</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>Pareja oculta en %1.</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>Trío oculto en %1.</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>Cuarteto oculto en %1.</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>Solitario oculto en %1.</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>Solitario desnudo en %1.</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>Candidatos bloqueados: en %1, el %2 solo puede ir en %3.</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>X-Wing sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>Swordfish sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>Jellyfish sobre el %1 en %2.</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing con el pivote en %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>En %1, el %2 solo puede ir en %3 (%4), así que ninguna otra casilla en %3 puede contener el %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>Juntas, %1 solo pueden contener %2, así que ninguna otra casilla en %3 puede contener %4.</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>En %1, los números %2 solo pueden ir en %3, así que esas casillas no pueden contener ningún otro número.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>En %1, el %2 solo puede ir en %3, así que ninguna otra casilla de esas filas puede contener el %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>En %1, el %2 solo puede ir en %3, así que ninguna otra casilla de esas columnas puede contener el %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>%1 solo puede contener %2.  Si contiene el %3, %4 contiene el %5; si contiene el %6, %7 contiene el %5.  En cualquier caso, ninguna casilla que vea ambas puede contener el %5.</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>Solo puede contener %1.</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>En %2, el %1 solo puede ir aquí.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>Contiene el %1, lo que descarta el %1 en %2.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>Contiene el %1, lo que descarta el %1 en casillas que están en %2.</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>En %2, el %1 puede ir aquí.</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>Parte de la pareja: solo puede contener %1.</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>Parte del trío: solo puede contener %1.</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>Parte del cuarteto: solo puede contener %1.</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>Uno de los sitios de los números %1 en %2.</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>Pierde %1.</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>%1 contiene %2, en conflicto con %3.</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>%1 contiene dos veces el %2, en %3.</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>Contiene %1, en conflicto con %2.</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>Contiene el otro %1 en %2.</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>%1 contiene %2, que no encaja con la solución.</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>La solución tiene otro número en %1.</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>Contiene %1, que no encaja con la solución.</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>Los candidatos anotados en %1 no incluyen su número.</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>%1 tiene anotados %2, pero la solución tiene ahí otro número.</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>Los candidatos %1 no incluyen su número.</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>Los números dados no tienen solución.</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>Los números mostrados no llevan a ninguna solución.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Los números dados admiten más de una solución.  PISTA muestra un número de una de ellas.</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Los números mostrados admiten más de una solución.  PISTA muestra un número de una de ellas.</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>El sudoku está resuelto.  No hay siguiente paso.</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>No queda ningún paso que puedan encontrar los solitarios, candidatos bloqueados, parejas, tríos, X-Wings, Swordfish o XY-Wings.  Pulse PISTA para revelar un número.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>En %1, el %2 solo puede ir en %3, salvo por las aletas (%4).  O una aleta contiene el %2, o esas filas lo contienen en %3; así que ninguna casilla que esté a la vez en %6 y en %5, fuera de %1, puede contener el %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>En %1, el %2 solo puede ir en %3, salvo por las aletas (%4).  O una aleta contiene el %2, o esas columnas lo contienen en %3; así que ninguna casilla que esté a la vez en %6 y en %5, fuera de %1, puede contener el %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>En %1, el %2 solo puede ir en %3, salvo por la aleta (%4).  O la aleta contiene el %2, o esas filas lo contienen en %3; así que ninguna casilla que esté a la vez en %6 y en %5, fuera de %1, puede contener el %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>En %1, el %2 solo puede ir en %3, salvo por la aleta (%4).  O la aleta contiene el %2, o esas columnas lo contienen en %3; así que ninguna casilla que esté a la vez en %6 y en %5, fuera de %1, puede contener el %2.</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>El primer conjunto, %1, solo puede contener %2.</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>El segundo conjunto, %1, solo puede contener %2.</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>El tercer conjunto, %1, solo puede contener %2.</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>Cada conjunto tiene un número más que casillas, así que contiene todos sus números menos uno.</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Si %1 fuera %2, seguirían solitarios y %n prueba menor, que descarta un candidato, y al final %3.  Así que %1 no es %2.</numerusform>
            <numerusform>Si %1 fuera %2, seguirían solitarios y %n pruebas menores, cada una descartando un candidato, y al final %3.  Así que %1 no es %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Si %1 fuera %2, seguirían solitarios y %n prueba menor, que descarta un candidato, y al final %3.  Así que %1 no es %2.</numerusform>
            <numerusform>Si %1 fuera %2, seguirían solitarios y %n pruebas menores, cada una descartando un candidato, y al final %3.  Así que %1 no es %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1 pierde %2.</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1 pierden %2.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>Eslabones %1 de %2, uno de ellos en un extremo.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>Eslabones %1 de %2.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>Eslabón %1 de %2, en un extremo.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>Eslabón %1 de %2.</translation>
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
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>Los números dados no tienen solución, así que el sudoku no tiene valoración.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>Los números dados admiten más de una solución, así que el sudoku no tiene valoración.</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>Las técnicas no pueden terminar este sudoku, así que no tiene valoración.</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>El sudoku ya está resuelto: no requiere ningún paso.</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>Valoración %1 (%2); paso más difícil: %3; %n paso.</numerusform>
            <numerusform>Valoración %1 (%2); paso más difícil: %3; %n pasos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>Valoración %1 (%2); paso más difícil: %3; %n paso.</numerusform>
            <numerusform>Valoración %1 (%2); paso más difícil: %3; %n pasos.</numerusform>
        </translation>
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
    <message>
        <source>Ex&amp;treme</source>
        <translation>Ex&amp;tremo</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>&amp;Pointing</source>
        <translation>Interacción blo&amp;que-línea</translation>
    </message>
    <message>
        <source>&amp;Claiming</source>
        <translation>Interacción &amp;línea-bloque</translation>
    </message>
    <message>
        <source>&amp;Naked pair</source>
        <translation>Pareja &amp;desnuda</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>&amp;Pareja oculta</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>X-Win&amp;g</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>&amp;Trío desnudo</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>Sw&amp;ordfish</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>Trío oc&amp;ulto</translation>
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
        <translation>Rectángulo único de tipo &amp;1</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>Rectángulo único de tipo &amp;2</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>Rectángulo único de tipo &amp;3</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>Rectángulo único de tipo &amp;4</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>Cuarteto des&amp;nudo</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>&amp;Jellyfish</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>Cuart&amp;eto oculto</translation>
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
        <translation>Co&amp;meta</translation>
    </message>
    <message>
        <source>T&amp;urbot fish</source>
        <translation>Tur&amp;bot fish</translation>
    </message>
    <message>
        <source>&amp;Finned X-Wing</source>
        <translation>&amp;X-Wing con aleta</translation>
    </message>
    <message>
        <source>Sashi&amp;mi X-Wing</source>
        <translation>X-Wing sas&amp;himi</translation>
    </message>
    <message>
        <source>&amp;W-Wing</source>
        <translation>W-W&amp;ing</translation>
    </message>
    <message>
        <source>Finne&amp;d Swordfish</source>
        <translation>&amp;Swordfish con aleta</translation>
    </message>
    <message>
        <source>Sashimi Sw&amp;ordfish</source>
        <translation>S&amp;wordfish sashimi</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>&amp;Coloreado simple</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>Cadena X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>Cadena XY</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>Cadena de inferencias &amp;alternas</translation>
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
        <translation>Cadena forzada de unidad</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>Cadena &amp;forzada de casilla</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>&amp;Reducción al absurdo</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>Valorar el s&amp;udoku</translation>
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
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Un sudoku para practicar: %1.  Todos los candidatos están anotados y no hace falta nada más difícil.  Si se atasca, elija Editar &gt; Explicar siguiente paso.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Un sudoku para practicar: %1.  Todos los candidatos están anotados y no hace falta nada más difícil.  Si se atasca, elija Editar &gt; Explicar siguiente paso.</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>No hay a mano ningún sudoku para practicar: %1.</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>La cuadrícula está vacía, así que no hay ningún sudoku que valorar.  Elija Archivo &gt; Nuevo sudoku o escriba un sudoku.</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>Valorando el sudoku...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>solitario oculto</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>un solitario oculto</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>solitario desnudo</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>un solitario desnudo</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>interacción bloque-línea</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>interacción línea-bloque</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>pareja desnuda</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>una pareja desnuda</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>pareja oculta</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>una pareja oculta</translation>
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
        <translation>trío desnudo</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>un trío desnudo</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>un Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>trío oculto</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>un trío oculto</translation>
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
        <translation>rectángulo único de tipo 1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>un rectángulo único de tipo 1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>rectángulo único de tipo 2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>un rectángulo único de tipo 2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>rectángulo único de tipo 3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>un rectángulo único de tipo 3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>rectángulo único de tipo 4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>un rectángulo único de tipo 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>cuarteto desnudo</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>un cuarteto desnudo</translation>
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
        <translation>cuarteto oculto</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>un cuarteto oculto</translation>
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
        <translation>un Skyscraper</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>cometa</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>una cometa</translation>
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
        <translation>X-Wing con aleta</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>un X-Wing con aleta</translation>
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
        <translation>Swordfish con aleta</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>un Swordfish con aleta</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>Swordfish sashimi</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>un Swordfish sashimi</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>coloreado simple</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>cadena X</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>una cadena X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>cadena XY</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>una cadena XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>cadena de inferencias alternas</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>una cadena de inferencias alternas</translation>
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
        <translation>cadena forzada de unidad</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>una cadena forzada de unidad</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>cadena forzada de casilla</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>una cadena forzada de casilla</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>reducción al absurdo</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>una reducción al absurdo</translation>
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
