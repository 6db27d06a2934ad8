<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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

Écrivez-moi si ce programme vous plaît, ou si vous avez des idées pour la prochaine version.

Bon jeu&#xa0;!</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>Faites un don (et aidez-moi à payer mes études) sur %1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>Donner quelques euros...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>À propos de Cellwright...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>by the Cellwright team</source>
        <translation>par l’équipe Cellwright</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloc %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1 et %n autre case</numerusform>
            <numerusform>%1 et %n autres cases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1 et %n autre case</numerusform>
            <numerusform>%1 et %n autres cases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>Jouer, résoudre et créer des grilles de sudoku.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>Une partie enregistrée ou une grille, dans l’un des formats que lit «&#xa0;Charger une partie&#xa0;».</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[fichier]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright&#xa0;: un seul fichier à la fois, s’il vous plaît&#xa0;; %n a été donné.</numerusform>
            <numerusform>cellwright&#xa0;: un seul fichier à la fois, s’il vous plaît&#xa0;; %n ont été donnés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>Jeu de sudoku</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>Résoudre, jouer et créer des grilles de chiffres 9×9</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;casse-tête;grille;chiffres;logique;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>Résoudre, jouer et créer des grilles de sudoku</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwright est un petit programme de bureau pour le casse-tête de chiffres 9×9. Saisissez une grille et laissez-le la résoudre entièrement, ou demandez un indice à la fois.</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>Nouvelles grilles avec 9, 18, 27, 36 ou 45 chiffres dévoilés, ou à solution unique, de Facile à Expert</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>Un indice dévoile la solution d’une case vide</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>Les parties sont enregistrées dans de petits fichiers texte et rechargées</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>Les grilles se collent, se copient et s’ouvrent dans les formats texte courants&#xa0;: lignes de 81 caractères, .sdk, grilles imprimées ou avec candidats, liens SudokuWiki et lignes HoDoKu</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1  Surlignées&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Fait.  Choisissez de nouveau Expliquer l’étape suivante pour la prochaine.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two items of a list of choices</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>colonnes %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>ligne %1, %2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>colonne %1, %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>pas de %2 en %1</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>lignes %1 et %2, colonnes %3 et %4</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>il ne resterait aucune place pour le %2 en %1</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>il ne resterait aucun candidat en %1</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>les singletons donneraient alors %1</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>les singletons donneraient %1</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>alors %1 ne pourrait pas valoir %2, car %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1&#xa0;; donc %2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1, et alors %2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>%1 ne peut contenir que %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3.</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>Le pivot&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>Une aile&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>%1&#xa0;: quatre cases sur deux blocs, dont deux ne peuvent contenir que %2.</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing, son pivot en %1.</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>Rectangle unique de type %1 en %2.</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>BUG (Bivalue Universal Grave) en %1.</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>Gratte-ciel sur le %1 en %2.</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>Cerf-volant sur le %1 en %2 et %3.</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>Turbot fish sur le %1 en %2 et %3.</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>X-Wing à aileron sur le %1 en %2.</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>X-Wing sashimi sur le %1 en %2.</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>Swordfish à aileron sur le %1 en %2.</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>Swordfish sashimi sur le %1 en %2.</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing en %1 et %2.</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>Contradiction de couleurs sur le %1.</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>Piège de couleurs sur le %1.</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>Chaîne X sur le %1, de %2 à %3.</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>Chaîne XY de %1 à %2.</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>Chaîne d’inférences alternées de %1 à %2.</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>Ensembles presque verrouillés en %1 et %2.</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing, son ensemble pivot en %1.</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>Chaîne de forçage d’unité sur le %1 en %2.</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>Chaîne de forçage de case en %1.</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>Preuve par l’absurde en %1.</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>%1 ne peut contenir que %2&#xa0;; %3 que %4&#xa0;; %5 que %6.  Si la première ne contient pas le %7, l’une des autres le contient, donc aucune case qui voit les trois ne peut contenir le %7.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>%1&#xa0;: quatre cases sur deux blocs, dont trois ne peuvent contenir que %2.  Si %3 contenait aussi l’un d’eux, les quatre cases pourraient échanger leurs chiffres et la grille aurait deux solutions.  Avec une solution unique, %3 ne peut pas contenir %4.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>%1&#xa0;: quatre cases sur deux blocs&#xa0;; deux d’entre elles ne peuvent contenir que %2, les deux autres que ceux-ci et %3.  Si aucune des deux autres n’était un %3, les quatre cases pourraient échanger leurs chiffres et la grille aurait deux solutions.  Avec une solution unique, %4 ou %5 contient le %3, et aucune case voyant les deux ne peut contenir le %3.</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>Avec une solution unique, %1 ou %2 contient l’un des chiffres %3, leurs chiffres en plus de ces deux-là, sinon les quatre cases pourraient échanger leurs chiffres.</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>Avec %1 (seulement %2), il ne reste que %n place pour %3 en %4, donc aucune autre case en %4 ne peut contenir %5.</numerusform>
            <numerusform>Avec %1 (seulement %2), il ne reste que %n places pour %3 en %4, donc aucune autre case en %4 ne peut contenir %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3 ou %4&#xa0;; si l’une d’elles contenait %5, les quatre cases pourraient échanger leurs chiffres et la grille aurait deux solutions.  Avec une solution unique, aucune des deux ne peut contenir %5.</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>Toute case vide, sauf celle en %1, ne peut contenir que deux chiffres, et dans chaque ligne, colonne et bloc, chaque chiffre a deux places ou aucune, sauf le %2 dans les unités de la case en %1.  Si la case en %1 n’était pas un %2, la grille n’aurait aucune solution ou plusieurs.  Avec une solution unique, la case en %1 contient le %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3, et en %4 qu’en %5.</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>%1 et %2 se voient, donc une au plus contient le %3&#xa0;: %4 ou %5 le contient, et aucune case voyant les deux ne peut contenir le %3.</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1 et %2 ne peuvent contenir que %3.  En %4, le %5 ne peut aller qu’en %6, qui voit la première, ou en %7, qui voit la seconde&#xa0;; elles ne peuvent donc pas toutes deux valoir %5&#xa0;: l’une d’elles vaut %8, et aucune case voyant les deux ne peut contenir le %8.</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>Reliées par des liens forts (unités où le %1 n’a que deux places), les places du %1 prennent deux couleurs&#xa0;: l’une pour %2, l’autre pour %3.  L’une des couleurs contient le %1 dans toutes ses cases.</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>Deux cases de la première couleur se voient, ce n’est donc pas celle-là&#xa0;: pas de %2 en %1.</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>Aucune case voyant les deux couleurs ne peut contenir le %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1.  Entre deux candidats reliés par =, l’un au moins est vrai&#xa0;; par –, l’un au plus.  Donc le %4 est en %2 ou en %3, et aucune case voyant les deux ne peut contenir le %4.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1.  Entre deux candidats reliés par =, l’un au moins est vrai&#xa0;; par –, l’un au plus.  Donc %2 ou %3 est vrai, et %4.</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>Chaque %1 de l’un voit chaque %1 de l’autre, donc au plus l’un d’eux contient le %1, et l’autre contient tous ses autres chiffres&#xa0;: l’un d’eux contient le %2, et aucune case qui voit tous les %2 des deux ne peut contenir le %2.</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>Le premier ensemble, le pivot, partage le %1 avec le deuxième et le %2 avec le troisième, et de deux ensembles partageant l’un de ces chiffres, un au plus le contient.  Il ne manque au pivot qu’un de ses chiffres, il contient donc le %1 ou le %2&#xa0;; donc il manque le %1 au deuxième ou le %2 au troisième, et celui-là contient tous ses autres chiffres&#xa0;: l’un d’eux contient le %3, et aucune case qui voit tous les %3 des deux ne peut contenir le %3.</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>le %2 en %1 suffit à l’exclure</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>le %2 en %1 donne par singletons %3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  De toute façon, le %3 est en %2.</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  De toute façon, %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>Avec le %2 en %1, toute façon de remplir la grille à partir de là mènerait à une case sans candidat, comme le montre une recherche.  Donc le %2 n’est pas en %1.</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>Avec le %2 en %1, %3.  Donc le %2 n’est pas en %1.</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>Une place pour le %1 en %2.</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>Avec le toit du rectangle, fait partie d’un sous-ensemble&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>Un coin du rectangle&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>La seule case à trois candidats&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>Un aileron&#xa0;: une place pour le %1 en %2, hors %3.</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>L’une des deux places pour le %1 en %2.</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>Ici, le %1 prend la première couleur.</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>Ici, le %1 prend la seconde couleur.</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>Sur la chaîne&#xa0;: %1.</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>Dans le premier ensemble presque verrouillé&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>Dans le deuxième ensemble presque verrouillé&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>Dans le troisième ensemble presque verrouillé&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>Contient le %1 dans tous les cas.</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>Supposée contenir le %1.</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>Chacun de ses candidats, %1, mène à la même déduction.</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>Une place pour le %1 en %2&#xa0;: chacune mène à la même déduction.</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>contiendrait le %1 avec le %3 en %2</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>n’aurait alors plus aucun candidat</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>Perd un candidat en chemin.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>Paire nue en %1.</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>Triplet nu en %1.</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>Quadruplet nu en %1.</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>Paire cachée en %1.</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>Triplet caché en %1.</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>Quadruplet caché en %1.</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>Singleton caché en %1.</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>Singleton nu en %1.</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>Candidats verrouillés&#xa0;: en %1, le %2 ne peut aller qu’en %3.</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>X-Wing sur le %1 en %2.</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>Swordfish sur le %1 en %2.</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>Jellyfish sur le %1 en %2.</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing, son pivot en %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3 (%4), donc aucune autre case en %3 ne peut contenir le %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>Les cases %1 ne peuvent contenir ensemble que %2, donc aucune autre case en %3 ne peut contenir %4.</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>En %1, les chiffres %2 ne peuvent aller qu’en %3, donc ces cases ne peuvent contenir aucun autre chiffre.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3, donc aucune autre case de ces lignes ne peut contenir le %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3, donc aucune autre case de ces colonnes ne peut contenir le %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>%1 ne peut contenir que %2.  Si elle contient le %3, %4 contient le %5&#xa0;; si elle contient le %6, %7 contient le %5.  Dans tous les cas, aucune case voyant les deux ne peut contenir le %5.</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>Ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>En %2, le %1 ne peut aller qu’ici.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>Contient le %1, ce qui exclut le %1 en %2.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>Contient le %1, ce qui exclut le %1 de certaines cases en %2.</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>En %2, le %1 peut aller ici.</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>Fait partie de la paire&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>Fait partie du triplet&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>Fait partie du quadruplet&#xa0;: ne peut contenir que %1.</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>L’une des places des chiffres %1 en %2.</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>Perd %1.</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>%1 contient %2, en conflit avec %3.</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>Le %2 est deux fois en %1, en %3.</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>Contient %1, en conflit avec %2.</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>Contient l’autre %1 en %2.</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>%1 contient %2, qui ne correspond pas à la solution.</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>La solution a un autre chiffre en %1.</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>Contient %1, qui ne correspond pas à la solution.</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>Les candidats notés en %1 omettent son chiffre.</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>%1 a pour candidats %2, mais la solution y a un autre chiffre.</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>Les candidats %1 omettent son chiffre.</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>Les chiffres donnés n’ont aucune solution.</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>Les chiffres affichés ne mènent à aucune solution.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Les chiffres donnés permettent plus d’une solution.  INDICE montre un chiffre de l’une d’elles.</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Les chiffres affichés permettent plus d’une solution.  INDICE montre un chiffre de l’une d’elles.</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>La grille est résolue.  Il n’y a pas d’étape suivante.</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>Il ne reste aucune étape que les singletons, candidats verrouillés, paires, triplets, X-Wings, Swordfish ou XY-Wings puissent trouver.  Appuyez sur INDICE pour dévoiler un chiffre.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3, sauf dans les ailerons (%4).  Soit un aileron contient le %2, soit ces lignes l’ont en %3&#xa0;; donc, hors %1, aucune case à la fois en %6 et en %5 ne peut contenir le %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3, sauf dans les ailerons (%4).  Soit un aileron contient le %2, soit ces colonnes l’ont en %3&#xa0;; donc, hors %1, aucune case à la fois en %6 et en %5 ne peut contenir le %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3, sauf dans l’aileron (%4).  Soit l’aileron contient le %2, soit ces lignes l’ont en %3&#xa0;; donc, hors %1, aucune case à la fois en %6 et en %5 ne peut contenir le %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>En %1, le %2 ne peut aller qu’en %3, sauf dans l’aileron (%4).  Soit l’aileron contient le %2, soit ces colonnes l’ont en %3&#xa0;; donc, hors %1, aucune case à la fois en %6 et en %5 ne peut contenir le %2.</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>Le premier ensemble, %1, ne peut contenir que %2.</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>Le deuxième ensemble, %1, ne peut contenir que %2.</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>Le troisième ensemble, %1, ne peut contenir que %2.</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>Chaque ensemble a un chiffre de plus que de cases, il contient donc tous ses chiffres sauf un.</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Avec le %2 en %1, suivraient des singletons et %n essai plus petit, qui exclut un candidat, et à la fin %3.  Donc le %2 n’est pas en %1.</numerusform>
            <numerusform>Avec le %2 en %1, suivraient des singletons et %n essais plus petits, chacun excluant un candidat, et à la fin %3.  Donc le %2 n’est pas en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Avec le %2 en %1, suivraient des singletons et %n essai plus petit, qui exclut un candidat, et à la fin %3.  Donc le %2 n’est pas en %1.</numerusform>
            <numerusform>Avec le %2 en %1, suivraient des singletons et %n essais plus petits, chacun excluant un candidat, et à la fin %3.  Donc le %2 n’est pas en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1 perd %2.</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1 perdent %2.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>Maillons %1 sur %2, dont un à une extrémité.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>Maillons %1 sur %2.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>Maillon %1 sur %2, à une extrémité.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>Maillon %1 sur %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Fermer Cellwright</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>Enregistrer la partie avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>Impossible de charger votre partie depuis «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>Impossible d’enregistrer votre partie dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Enregistrer la partie sous...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Charger une partie...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>Votre partie a été enregistrée.</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>Votre partie a été chargée.</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Parties Cellwright (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>Grilles (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>Grille (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>Grille en une ligne (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>Ce n’est pas une partie enregistrée&#xa0;: le fichier est vide.</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>Ce n’est pas une partie enregistrée&#xa0;: le fichier s’arrête après %1 cases sur %2.</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>Ce n’est pas une partie enregistrée&#xa0;: le fichier contient des données binaires, pas du texte.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>Ce n’est pas une partie enregistrée&#xa0;: la ligne %1 ne contient pas de nombre.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>Ce n’est pas une partie enregistrée&#xa0;: la ligne %1 contient %2, pas un chiffre.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>Votre partie ne peut pas être conservée&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>Votre partie ne peut pas être conservée&#xa0;: son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>Votre partie ne peut pas être conservée&#xa0;: impossible d’écrire dans son dossier.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>Votre partie ne peut pas être conservée&#xa0;: impossible de créer son dossier.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>Votre partie ne peut pas être conservée&#xa0;: impossible de l’écrire.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>Votre partie ne peut pas être conservée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>Votre partie ne peut pas être conservée&#xa0;: un autre Cellwright est déjà ouvert.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>La partie conservée la dernière fois est illisible&#xa0;; elle reste où elle était.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>La partie conservée la dernière fois est illisible&#xa0;; elle a été mise de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>L’historique de jeu est illisible&#xa0;; il reste où il était.</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>L’historique de jeu est illisible&#xa0;; il a été mis de côté sous le nom %1.  Un nouveau commence.</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>Un nom de fichier ne peut pas contenir de guillemet droit (&quot;).  Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>Un nom de fichier ne peut contenir ni * ni&#xa0;?.  Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>Vous n’avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>C’est un lien qui tourne en rond.</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>C’est un tube ou une socket, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C’est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n’est pas un fichier.</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>Les chiffres donnés n’ont aucune solution, la grille n’a donc pas de note.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>Les chiffres donnés permettent plus d’une solution, la grille n’a donc pas de note.</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>Les techniques ne peuvent pas terminer cette grille, elle n’a donc pas de note.</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>La grille est déjà résolue&#xa0;: elle ne demande aucune étape.</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>Note %1 (%2)&#xa0;; étape la plus difficile&#xa0;: %3&#xa0;; %n étape.</numerusform>
            <numerusform>Note %1 (%2)&#xa0;; étape la plus difficile&#xa0;: %3&#xa0;; %n étapes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>Note %1 (%2)&#xa0;; étape la plus difficile&#xa0;: %3&#xa0;; %n étape.</numerusform>
            <numerusform>Note %1 (%2)&#xa0;; étape la plus difficile&#xa0;: %3&#xa0;; %n étapes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>Nouvelle &amp;grille</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9 valeurs initiales</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18 valeurs initiales</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27 valeurs initiales</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36 valeurs initiales</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45 valeurs initiales</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>&amp;Enregistrer la partie sous...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>&amp;Charger une partie...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>Imp&amp;rimer des grilles...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>&amp;Copier la grille</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copier au &amp;format</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>Grille .&amp;sdk</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>Grille &amp;imprimée</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>Grille de &amp;candidats</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>Co&amp;ller une grille</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Recomme&amp;ncer</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>Mettre en &amp;pause</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>&amp;Mode crayon</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>Rempl&amp;ir les candidats</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>&amp;Effacer les candidats</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>E&amp;xpliquer l’étape suivante</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Afficher le &amp;chronomètre</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Soutien</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RÉSOUDRE</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>INDICE</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>Ex&amp;trême</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;Pointing</source>
        <translation>Interaction &amp;bloc-ligne</translation>
    </message>
    <message>
        <source>&amp;Claiming</source>
        <translation>Interaction &amp;ligne-bloc</translation>
    </message>
    <message>
        <source>&amp;Naked pair</source>
        <translation>&amp;Paire nue</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>Paire &amp;cachée</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>&amp;X-Wing</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>&amp;Triplet nu</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>&amp;Swordfish</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>Tripl&amp;et caché</translation>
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
        <translation>Rectangle unique de type &amp;1</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>Rectangle unique de type &amp;2</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>Rectangle unique de type &amp;3</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>Rectangle unique de type &amp;4</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>&amp;Quadruplet nu</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>&amp;Jellyfish</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>Quadruplet cach&amp;é</translation>
    </message>
    <message>
        <source>Bi&amp;value universal grave</source>
        <translation>BUG (Bi&amp;value Universal Grave)</translation>
    </message>
    <message>
        <source>S&amp;kyscraper</source>
        <translation>&amp;Gratte-ciel</translation>
    </message>
    <message>
        <source>2-Strin&amp;g Kite</source>
        <translation>Cer&amp;f-volant</translation>
    </message>
    <message>
        <source>T&amp;urbot fish</source>
        <translation>T&amp;urbot fish</translation>
    </message>
    <message>
        <source>&amp;Finned X-Wing</source>
        <translation>X-Wing à a&amp;ileron</translation>
    </message>
    <message>
        <source>Sashi&amp;mi X-Wing</source>
        <translation>X-Wing sashi&amp;mi</translation>
    </message>
    <message>
        <source>&amp;W-Wing</source>
        <translation>&amp;W-Wing</translation>
    </message>
    <message>
        <source>Finne&amp;d Swordfish</source>
        <translation>Swordfish &amp;à aileron</translation>
    </message>
    <message>
        <source>Sashimi Sw&amp;ordfish</source>
        <translation>Swordfish sas&amp;himi</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>C&amp;oloriage simple</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>Chaîne X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>Chaîne XY</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>Chaîne d’infé&amp;rences alternées</translation>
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
        <translation>Chaîne de forçage d’unité</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>Chaîne de for&amp;çage de case</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>Preuve par l’&amp;absurde</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>Noter la &amp;grille</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Grille Cellwright</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>En plus des chiffres donnés, imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>Chiffres &amp;saisis</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>&amp;Candidats</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>Impossible d’imprimer la grille vers «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwright ne peut pas imprimer&#xa0;: son module d’impression n’a pas pu être chargé depuis «&#xa0;%1&#xa0;».  %2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwright ne peut pas imprimer&#xa0;: «&#xa0;%1&#xa0;» appartient à une autre version de Cellwright.</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>Imprimer des grilles...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Grilles Cellwright</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Nombre de grilles&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Grilles par &amp;page&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Solutions sur les dernières pages</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>Création de la grille %1 sur %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Impression de la page %1 sur %2...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>Impossible d’imprimer les grilles vers «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>Grille %1 · %2 · seconde %3</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Grille %1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>Ce n’est pas une grille&#xa0;: le lien SudokuWiki contient %n case.</numerusform>
            <numerusform>Ce n’est pas une grille&#xa0;: le lien SudokuWiki contient %n cases.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>Ce n’est pas une grille&#xa0;: le lien SudokuWiki contient %n case.</numerusform>
            <numerusform>Ce n’est pas une grille&#xa0;: le lien SudokuWiki contient %n cases.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>Ce n’est pas une grille&#xa0;: la grille de la ligne HoDoKu contient autre chose que des cases.</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>Ce n’est pas une grille&#xa0;: la ligne HoDoKu contient %n case.</numerusform>
            <numerusform>Ce n’est pas une grille&#xa0;: la ligne HoDoKu contient %n cases.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>Ce n’est pas une grille&#xa0;: la ligne HoDoKu contient %n case.</numerusform>
            <numerusform>Ce n’est pas une grille&#xa0;: la ligne HoDoKu contient %n cases.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>Ce n’est pas une grille&#xa0;: elle compte %n case.</numerusform>
            <numerusform>Ce n’est pas une grille&#xa0;: elle compte %n cases.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>Ce n’est pas une grille&#xa0;: elle compte %n case.</numerusform>
            <numerusform>Ce n’est pas une grille&#xa0;: elle compte %n cases.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>Ce n’est pas une grille&#xa0;: la ligne %1 n’est pas une rangée de 9 cases.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>Ce n’est pas une grille&#xa0;: ce sont des données binaires, pas du texte.</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>Ce n’est pas une grille&#xa0;: les cases vides demandent un point ou un zéro.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>Ce n’est pas une grille&#xa0;: aucune grille n’y figure.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>Ce n’est pas une grille&#xa0;: c’est vide.</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>une ligne de 81 caractères</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>une liste de lignes de 81 caractères (.sdm)</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>une grille .sdk</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>une grille imprimée</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>une grille de candidats</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>un lien SudokuWiki</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>une ligne HoDoKu</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>une partie Cellwright enregistrée</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>aucun chiffre donné</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n chiffre donné</numerusform>
            <numerusform>%n chiffres donnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n chiffre donné</numerusform>
            <numerusform>%n chiffres donnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>Rien n’a été collé.  %1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>Les chiffres donnés de la grille sont en conflit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>Collé&#xa0;: la première des %1 grilles dans %2, %3.</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>Chargé&#xa0;: la première des %1 grilles dans %2, %3.</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>Collé&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>Chargé&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>La grille n’a aucune solution.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>La grille a une seule solution.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>La grille a plus d’une solution.</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>Copié&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>Commencées</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Sans aide</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>Grilles commencées et résolues, et temps, par type</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>&amp;Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>Pas encore de série&#xa0;: résolvez une grille aujourd’hui pour en commencer une.</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>Série en cours&#xa0;: %n jour avec une grille résolue.</numerusform>
            <numerusform>Série en cours&#xa0;: %n jours d’affilée avec une grille résolue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>Série en cours&#xa0;: %n jour avec une grille résolue.</numerusform>
            <numerusform>Série en cours&#xa0;: %n jours d’affilée avec une grille résolue.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>Réinitialiser les statistiques&#xa0;?  Tous les compteurs, les meilleurs temps et la série repartent de zéro.</translation>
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
        <translation>Un indice a été donné en (colonne %1, ligne %2).  Appuyez sur INDICE pour un autre, ou sur RÉSOUDRE pour résoudre la grille.</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>Une nouvelle partie a été créée avec %1 valeurs.  Appuyez sur INDICE pour de l’aide, ou sur RÉSOUDRE pour résoudre la grille.</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>Une solution valide a été trouvée&#xa0;!  Appuyez sur Vider pour vider la grille.</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>Aucune solution n’a été trouvée pour la grille.  Veuillez vérifier vos valeurs.  Appuyez sur Vider pour vider la grille.</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>Félicitations, vous n’avez plus besoin d’indices&#xa0;!  La grille est résolue.  Appuyez sur Vider pour vider la grille.</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>Veuillez patienter pendant la création de la nouvelle grille...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>La grille repart de ses chiffres donnés.  Le chronomètre repart aussi.</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>Il n’y a rien à retirer&#xa0;: Recommencer garde les chiffres donnés de la grille et retire tout le reste.</translation>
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
            <numerusform>%n case restante.</numerusform>
            <numerusform>%n cases restantes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>%n case restante.</numerusform>
            <numerusform>%n cases restantes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n case en conflit.</numerusform>
            <numerusform>%n cases en conflit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n case en conflit.</numerusform>
            <numerusform>%n cases en conflit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>Résolu en %1.  Choisissez Fichier &gt; Nouvelle grille pour une autre.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Temps de jeu %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>Résolu en %1, votre meilleur temps au niveau %2.  Choisissez Fichier &gt; Nouvelle grille pour une autre.</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>La grille est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>La grille est pleine, mais %n case est en conflit.</numerusform>
            <numerusform>La grille est pleine, mais %n cases sont en conflit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>La grille est pleine, mais %n case est en conflit.</numerusform>
            <numerusform>La grille est pleine, mais %n cases sont en conflit.</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>Pour une nouvelle partie, choisissez Fichier &gt; Nouvelle grille.  Ou saisissez vos propres valeurs et appuyez sur RÉSOUDRE pour obtenir la solution.  Appuyez sur INDICE pour de l’aide (une case à la fois).</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>Résolu&#xa0;!  Choisissez Fichier &gt; Nouvelle grille pour une autre.</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>Bon retour.  Votre partie est telle que vous l’avez laissée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>Mode crayon activé&#xa0;: les touches chiffres notent des candidats.</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>Mode crayon désactivé&#xa0;: les touches chiffres placent des chiffres.</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>En pause.  Appuyez sur Reprendre ou sur une touche chiffre pour continuer.</translation>
    </message>
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Une grille d’entraînement&#xa0;: %1.  Tous les candidats sont notés, et rien de plus difficile n’est nécessaire.  Si vous êtes bloqué, choisissez Édition &gt; Expliquer l’étape suivante.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Une grille d’entraînement&#xa0;: %1.  Tous les candidats sont notés, et rien de plus difficile n’est nécessaire.  Si vous êtes bloqué, choisissez Édition &gt; Expliquer l’étape suivante.</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>Aucune grille d’entraînement n’est disponible pour&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>La grille est vide&#xa0;: il n’y a rien à noter.  Choisissez Fichier &gt; Nouvelle grille, ou saisissez une grille.</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>Calcul de la note de la grille...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>singleton caché</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>un singleton caché</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>singleton nu</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>un singleton nu</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>interaction bloc-ligne</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>interaction ligne-bloc</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>paire nue</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>une paire nue</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>paire cachée</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>une paire cachée</translation>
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
        <translation>triplet nu</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>un triplet nu</translation>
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
        <translation>triplet caché</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>un triplet caché</translation>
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
        <translation>rectangle unique de type 1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>un rectangle unique de type 1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>rectangle unique de type 2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>un rectangle unique de type 2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>rectangle unique de type 3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>un rectangle unique de type 3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>rectangle unique de type 4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>un rectangle unique de type 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quadruplet nu</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>un quadruplet nu</translation>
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
        <translation>quadruplet caché</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>un quadruplet caché</translation>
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
        <translation>gratte-ciel</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>un gratte-ciel</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>cerf-volant</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>un cerf-volant</translation>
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
        <translation>X-Wing à aileron</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>un X-Wing à aileron</translation>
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
        <translation>Swordfish à aileron</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>un Swordfish à aileron</translation>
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
        <translation>coloriage simple</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>chaîne X</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>une chaîne X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>chaîne XY</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>une chaîne XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>chaîne d’inférences alternées</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>une chaîne d’inférences alternées</translation>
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
        <translation>chaîne de forçage d’unité</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>une chaîne de forçage d’unité</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>chaîne de forçage de case</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>une chaîne de forçage de case</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>preuve par l’absurde</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>une preuve par l’absurde</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Coller une grille</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>Remplir les candidats</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>Effacer les candidats</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>Expliquer l’étape suivante</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RÉSOUDRE</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>INDICE</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>Candidat</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>Chiffre donné</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>Placé par l’aide</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>Candidats %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>En conflit avec %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Mode crayon</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>Chiffres pour la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Colonne 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Colonne 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Colonne 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Colonne 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Colonne 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Colonne 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Colonne 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Colonne 8</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>Colonne 9</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Ligne 1</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Ligne 2</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>Ligne 3</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>Ligne 4</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>Ligne 5</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>Ligne 6</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>Ligne 7</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>Ligne 8</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>Ligne 9</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RÉSOUDRE</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>INDICE</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Temps de jeu</translation>
    </message>
</context>
</TS>
