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
        <translation>%1  En surbrillance&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Fait.  Choisissez de nouveau Expliquer l’étape suivante pour la prochaine.</translation>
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
