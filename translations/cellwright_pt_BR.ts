<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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

Mande um e-mail se você gostar deste programa ou se tiver sugestões para a próxima versão.

Divirta-se!</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>Faça uma doação (e me ajude a pagar a faculdade) visitando %1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>Doar uns trocados...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>Sobre o Cellwright...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>by the Cellwright team</source>
        <translation>pela equipe do Cellwright</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>região %1</translation>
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
            <numerusform>%1 e mais %n casa</numerusform>
            <numerusform>%1 e mais %n casas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1 e mais %n casa</numerusform>
            <numerusform>%1 e mais %n casas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>Jogue, resolva e crie quebra-cabeças Sudoku.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>Um jogo salvo ou um quebra-cabeça em qualquer um dos formatos que Carregar jogo lê.</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[arquivo]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: um arquivo por vez, por favor; %n foi informado.</numerusform>
            <numerusform>cellwright: um arquivo por vez, por favor; %n foram informados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>Quebra-cabeça Sudoku</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>Resolva, jogue e crie quebra-cabeças numéricos 9×9</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;quebra-cabeça;número;lógica;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>Resolva, jogue e crie quebra-cabeças Sudoku</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>O Cellwright é um pequeno programa para o quebra-cabeça numérico 9×9. Digite um quebra-cabeça na grade e deixe que ele resolva a grade inteira, ou peça uma dica de cada vez.</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>Novos quebra-cabeças com 9, 18, 27, 36 ou 45 números revelados, ou com uma única solução, de Fácil a Especialista</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>Uma dica revela a solução de uma casa vazia</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>Os jogos são salvos em pequenos arquivos de texto e carregados de volta</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>Os quebra-cabeças são colados, copiados e abertos nos formatos de texto comuns: linhas de 81 caracteres, .sdk, grades impressas e com anotações, links do SudokuWiki e linhas do HoDoKu</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1  Destacado: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Pronto.  Escolha Explicar próximo passo de novo para o seguinte.</translation>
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
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>linhas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>colunas %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>linha %1, %2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>coluna %1, %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>na %1 não pode haver %2</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>linhas %1 e %2, colunas %3 e %4</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>não sobraria lugar para o %2 na %1</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>não sobraria nenhum candidato na %1</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>os únicos dariam então %1</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>os únicos dariam %1</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>então %1 não poderia ser %2, pois %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1; portanto %2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1, e então %2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>Na %1 só pode haver %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>Na %1, o %2 só pode ficar em %3.</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>O pivô: só pode conter %1.</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>Uma asa: só pode conter %1.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>As casas nas %1 ocupam duas regiões; duas delas só podem ter %2.</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing com o pivô na %1.</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>Retângulo único do tipo %1 nas %2.</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>Bivalue universal grave na %1.</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>Skyscraper do %1 nas %2.</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>2-String Kite do %1 na %2 e na %3.</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>Turbot fish do %1 na %2 e na %3.</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>Finned X-Wing do %1 nas %2.</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>Sashimi X-Wing do %1 nas %2.</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>Finned Swordfish do %1 nas %2.</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>Sashimi Swordfish do %1 nas %2.</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing na %1 e na %2.</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>Contradição de cores com o %1.</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>Armadilha de cores com o %1.</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>Cadeia X do %1 da %2 à %3.</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>Cadeia XY da %1 à %2.</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>Cadeia de inferência alternada de %1 a %2.</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>Conjuntos quase bloqueados na %1 e na %2.</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing com o conjunto pivô na %1.</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>Cadeia forçada do %1 na %2.</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>Cadeia forçada a partir da %1.</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>Prova por contradição na %1.</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>Na %1 só pode haver %2; na %3, só %4; na %5, só %6.  Se a primeira não tiver o %7, uma das outras terá, então nenhuma casa que vê as três pode ter o %7.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>As casas nas %1 ocupam duas regiões, e três delas só podem ter %2.  Se também na %3 houvesse um deles, os dois dígitos poderiam trocar de lugar nas quatro casas, e haveria duas soluções.  Supondo uma única solução: na %3 não pode haver %4.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>As casas nas %1 ocupam duas regiões; duas delas só podem ter %2, as outras duas só esses e %3.  Se em nenhuma das outras duas estivesse o %3, os dois dígitos poderiam trocar de lugar nas quatro casas, e haveria duas soluções.  Supondo uma única solução: o %3 está na %4 ou na %5, e nenhuma casa que vê as duas pode ter o %3.</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>Supondo uma única solução: na %1 ou na %2 está um de %3, seus dígitos além daqueles dois, senão os dois dígitos poderiam trocar de lugar nas quatro casas.</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>Com a %1, que só pode conter %2, os dígitos %3 ficam com só %n lugar na %4, então nenhuma outra casa da %4 pode ter %5.</numerusform>
            <numerusform>Com a %1, que só pode conter %2, os dígitos %3 ficam com só %n lugares na %4, então nenhuma outra casa da %4 pode ter %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>Na %1, o %2 só pode ficar na %3 ou na %4, então está em uma delas; se uma delas tivesse o %5, os dois dígitos poderiam trocar de lugar nas quatro casas, e haveria duas soluções.  Supondo uma única solução: nenhuma das duas pode ter o %5.</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>Toda casa vazia, exceto a da %1, só pode ter dois dígitos, e em cada linha, coluna e região cada dígito pode ficar em dois lugares ou em nenhum, exceto o %2 nas unidades da %1.  Se o %2 não estivesse na %1, não haveria solução ou haveria várias.  Supondo uma única solução: o %2 está na %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>Na %1, o %2 só pode ficar em %3, e na %4 só em %5.</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>As casas na %1 e na %2 se veem, então não podem ter ambas o %3: ele está na %4 ou na %5, e nenhuma casa que vê as duas pode ter o %3.</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>Na %1 e na %2 só pode haver %3.  Na %4, o %5 só pode ficar na %6, que vê a primeira, e na %7, que vê a segunda; então as duas casas não podem ter ambas o %5: uma delas tem o %8, e nenhuma casa que vê as duas pode ter o %8.</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>Ligados por elos fortes (unidades em que o %1 tem só dois lugares), os lugares do %1 recebem duas cores: %2 uma, %3 a outra.  Uma das cores tem o %1 em todas as suas casas.</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>Duas casas da primeira cor se veem, então não é essa: nenhuma de %1 pode ter o %2.</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>Uma casa que vê as duas cores não pode ter o %1: %2.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1.  De dois candidatos ligados por =, ao menos um é verdadeiro; por –, no máximo um.  Então o %4 está na %2 ou na %3, e nenhuma casa que vê as duas pode ter o %4.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1.  De dois candidatos ligados por =, ao menos um é verdadeiro; por –, no máximo um.  Então %2 ou %3 é verdadeiro, e %4.</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>Todo %1 de um vê todo %1 do outro, então no máximo um deles tem o %1, e o outro tem todos os seus outros dígitos: um deles tem o %2, e nenhuma casa que vê todo %2 dos dois pode ter o %2.</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>O primeiro conjunto, o pivô, compartilha o %1 com o segundo e o %2 com o terceiro, e de dois conjuntos que compartilham um deles, no máximo um o contém.  Ao pivô falta só um de seus dígitos, então ele tem o %1 ou o %2; então ao segundo falta o %1 ou ao terceiro falta o %2, e esse tem todos os seus outros dígitos: um deles tem o %3, e nenhuma casa que vê todo %3 dos dois pode ter o %3.</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>se o %2 estiver na %1, só isso já o exclui</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>se o %2 estiver na %1, os únicos dão %3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  De qualquer forma, o %3 está na %2.</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  De qualquer forma, %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>Se o %2 estivesse na %1, toda forma de preencher a grade a partir daí chegaria a uma casa sem candidatos, como mostra uma busca.  Então o %2 não está na %1.</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>Se o %2 estivesse na %1, %3.  Então o %2 não está na %1.</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>Um lugar para o %1 na %2.</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>Com o teto do retângulo, parte de um subconjunto: só pode conter %1.</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>Um canto do retângulo: só pode conter %1.</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>A única casa com três candidatos: %1.</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>Uma barbatana: um lugar para o %1 na %2 fora das %3.</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>Um dos dois lugares para o %1 na %2.</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>O %1 aqui recebe a primeira cor.</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>O %1 aqui recebe a segunda cor.</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>Na cadeia: %1.</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>No primeiro conjunto quase bloqueado: só pode conter %1.</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>No segundo conjunto quase bloqueado: só pode conter %1.</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>No terceiro conjunto quase bloqueado: só pode conter %1.</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>Tem o %1 de qualquer forma.</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>Supõe-se que tenha %1.</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>Cada um de seus candidatos, %1, leva à mesma dedução.</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>Um lugar para o %1 na %2: cada um leva à mesma dedução.</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>teria o %1 se o %3 estivesse na %2</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>ficaria então sem nenhum candidato</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>Perde um candidato no caminho.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>Par nu na %1.</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>Trio nu na %1.</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>Quarteto nu na %1.</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>Par oculto na %1.</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>Trio oculto na %1.</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>Quarteto oculto na %1.</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>Único oculto na %1.</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>Único nu na %1.</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>Candidatos bloqueados: na %1, o %2 só pode ficar na %3.</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>X-Wing do %1 nas %2.</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>Swordfish do %1 nas %2.</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>Jellyfish do %1 nas %2.</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing com o pivô na %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>Na %1, o %2 só pode ficar na %3 (%4), então nenhuma outra casa da %3 pode ter o %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>Juntas, as casas na %1 só podem conter %2, então nenhuma outra casa da %3 pode ter %4.</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>Na %1, os dígitos %2 só podem ficar em %3, então essas casas não podem conter nenhum outro dígito.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>Nas %1, o %2 só pode ficar nas %3, então nenhuma outra casa dessas linhas pode ter o %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>Nas %1, o %2 só pode ficar nas %3, então nenhuma outra casa dessas colunas pode ter o %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>Na %1 só pode haver %2.  Se houver o %3, o %5 está na %4; se houver o %6, o %5 está na %7.  De qualquer forma, nenhuma casa que vê as duas pode ter o %5.</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>Só pode conter %1.</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>O %1 só pode ficar aqui na %2.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>Tem o %1, o que exclui o %1 da %2.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>Tem o %1, o que exclui o %1 de casas da %2.</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>O %1 pode ficar aqui na %2.</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>Parte do par: só pode conter %1.</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>Parte do trio: só pode conter %1.</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>Parte do quarteto: só pode conter %1.</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>Um dos lugares para o %1 na %2.</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>Perde %1.</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>O %2 na %1 está em conflito com o da %3.</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>A %1 tem o %2 duas vezes, em %3.</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>Tem o %1, que está em conflito com o da %2.</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>Tem o outro %1 da %2.</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>O %2 na %1 não combina com a solução.</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>A solução tem outro dígito na %1.</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>Tem o %1, que não combina com a solução.</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>As anotações na %1 deixam de fora o dígito dela.</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>Na %1 estão anotados %2, mas a solução tem outro dígito ali.</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>As anotações %1 deixam de fora o dígito da casa.</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>As pistas não têm solução.</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>Os dígitos mostrados não podem ser completados.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>As pistas permitem mais de uma solução.  DICA mostra um dígito de uma delas.</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Os dígitos mostrados permitem mais de uma solução.  DICA mostra um dígito de uma delas.</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>O quebra-cabeça está resolvido.  Não há próximo passo.</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>Não resta nenhum passo que únicos, candidatos bloqueados, pares, trios, X-Wings, Swordfish ou XY-Wings possam encontrar.  Pressione DICA para revelar um dígito.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>Nas %1, o %2 só pode ficar nas %3, exceto pelas barbatanas em %4.  Ou uma barbatana tem o %2, ou essas linhas o têm nas %3; então nenhuma casa em %6 na %5, fora das %1, pode ter o %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>Nas %1, o %2 só pode ficar nas %3, exceto pelas barbatanas em %4.  Ou uma barbatana tem o %2, ou essas colunas o têm nas %3; então nenhuma casa em %6 na %5, fora das %1, pode ter o %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>Nas %1, o %2 só pode ficar nas %3, exceto pela barbatana na %4.  Ou a barbatana tem o %2, ou essas linhas o têm nas %3; então nenhuma casa em %6 na %5, fora das %1, pode ter o %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>Nas %1, o %2 só pode ficar nas %3, exceto pela barbatana na %4.  Ou a barbatana tem o %2, ou essas colunas o têm nas %3; então nenhuma casa em %6 na %5, fora das %1, pode ter o %2.</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>O primeiro conjunto, %1, só pode conter %2.</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>O segundo conjunto, %1, só pode conter %2.</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>O terceiro conjunto, %1, só pode conter %2.</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>Cada conjunto tem um dígito a mais do que casas, então contém todos os seus dígitos menos um.</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Se o %2 estivesse na %1, viriam únicos e %n tentativa menor, que exclui um candidato, e no fim %3.  Então o %2 não está na %1.</numerusform>
            <numerusform>Se o %2 estivesse na %1, viriam únicos e %n tentativas menores, cada uma excluindo um candidato, e no fim %3.  Então o %2 não está na %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Se o %2 estivesse na %1, viriam únicos e %n tentativa menor, que exclui um candidato, e no fim %3.  Então o %2 não está na %1.</numerusform>
            <numerusform>Se o %2 estivesse na %1, viriam únicos e %n tentativas menores, cada uma excluindo um candidato, e no fim %3.  Então o %2 não está na %1.</numerusform>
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
        <translation>%1 perdem %2.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>Elos %1 de %2 da cadeia, um deles em uma ponta.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>Elos %1 de %2 da cadeia.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>Elo %1 de %2 da cadeia, em uma ponta.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>Elo %1 de %2 da cadeia.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Fechar o Cellwright</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>Salvar o jogo antes de fechar?</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>Não foi possível carregar seu jogo de “%1”.</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>Não foi possível salvar seu jogo em “%1”.</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Salvar jogo como...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Carregar jogo...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>Seu jogo foi salvo.</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>Seu jogo foi carregado.</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Jogos do Cellwright (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>Quebra-cabeças (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>Grade de quebra-cabeça (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>Linha de quebra-cabeça (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>Não é um jogo salvo: o arquivo está vazio.</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>Não é um jogo salvo: ele termina depois de %1 de %2 casas.</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>Não é um jogo salvo: ele contém dados binários, não texto.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>Não é um jogo salvo: a linha %1 não tem número.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>Não é um jogo salvo: a linha %1 contém %2, não um dígito.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>Seu jogo não pode ser guardado: o disco está cheio.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>Seu jogo não pode ser guardado: a pasta dele é somente leitura.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>Seu jogo não pode ser guardado: não é possível gravar na pasta dele.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>Seu jogo não pode ser guardado: a pasta dele não pode ser criada.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>Seu jogo não pode ser guardado: ele não pode ser gravado.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>Seu jogo não pode ser guardado: %1.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>Seu jogo não pode ser guardado: outro Cellwright está em execução.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>O jogo guardado da última vez não pôde ser lido e continua onde estava.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>O jogo guardado da última vez não pôde ser lido, por isso foi posto de lado como %1.</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>O histórico de jogo não pôde ser lido e continua onde estava.</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>O histórico de jogo não pôde ser lido, por isso foi posto de lado como %1.  Um novo começa.</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>Um nome de arquivo não pode conter aspas duplas (&quot;).  Escolha outro nome.</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>Um nome de arquivo não pode conter * nem ?.  Escolha outro nome.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>Você não tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>É um link que anda em círculos.</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>É um pipe ou socket, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>É um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Não é um arquivo.</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>As pistas não têm solução, por isso o quebra-cabeça não tem nota.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>As pistas permitem mais de uma solução, por isso o quebra-cabeça não tem nota.</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>As técnicas não conseguem terminar este quebra-cabeça, por isso ele não tem nota.</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>O quebra-cabeça já está resolvido: não precisa de nenhum passo.</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>Nota %1 (%2): o passo mais difícil é %3; %n passo.</numerusform>
            <numerusform>Nota %1 (%2): o passo mais difícil é %3; %n passos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>Nota %1 (%2): o passo mais difícil é %3; %n passo.</numerusform>
            <numerusform>Nota %1 (%2): o passo mais difícil é %3; %n passos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>Novo &amp;jogo</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9 números iniciais</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18 números iniciais</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27 números iniciais</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36 números iniciais</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45 números iniciais</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Especialista</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>&amp;Salvar jogo como...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>&amp;Carregar jogo...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>Es&amp;tatísticas...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>Imprimir &amp;quebra-cabeças...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>&amp;Copiar quebra-cabeça</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copi&amp;ar como</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>Grade .&amp;sdk</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>Grade &amp;impressa</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>Grade com a&amp;notações</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>Co&amp;lar quebra-cabeça</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Reco&amp;meçar</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>&amp;Pausar jogo</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>Modo de a&amp;notação</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>Preencher ano&amp;tações</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>Apa&amp;gar anotações</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>&amp;Explicar próximo passo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela &amp;cheia</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Mostrar re&amp;lógio</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>A&amp;poiar</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>Fazer uma &amp;doação</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Sobre ...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RESOLVER</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>DICA</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>E&amp;xtremo</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Praticar</translation>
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
        <translation>Par &amp;nu</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>Par &amp;oculto</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>&amp;X-Wing</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>&amp;Trio nu</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>&amp;Swordfish</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>Trio oc&amp;ulto</translation>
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
        <translation>Retângulo único do tipo &amp;1</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>Retângulo único do tipo &amp;2</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>Retângulo único do tipo &amp;3</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>Retângulo único do tipo &amp;4</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>&amp;Quarteto nu</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>&amp;Jellyfish</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>Qu&amp;arteto oculto</translation>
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
        <translation>Co&amp;loração simples</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>Cadeia X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>Cadeia XY</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>Cadeia de inferência alte&amp;rnada</translation>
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
        <translation>Cadeia forçada de unidade</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>Cad&amp;eia forçada de casa</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>Prova por contrad&amp;ição</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>A&amp;valiar quebra-cabeça</translation>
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
        <translation>Quebra-cabeça do Cellwright</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Quebra-cabeça</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>Além das pistas, imprimir:</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>&amp;Dígitos preenchidos</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>&amp;Anotações</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>Não foi possível imprimir o quebra-cabeça em “%1”.</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>O Cellwright não pode imprimir: seu módulo de impressão não pôde ser carregado de “%1”.  %2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>O Cellwright não pode imprimir: “%1” pertence a outra versão do Cellwright.</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>Imprimir quebra-cabeças...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Quebra-cabeças do Cellwright</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Número de quebra-cabeças:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>N&amp;ível:</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Quebra-cabeças por &amp;página:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Soluções nas últimas páginas</translation>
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
        <translation>Criando o quebra-cabeça %1 de %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Imprimindo a página %1 de %2...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>Não foi possível imprimir os quebra-cabeças em “%1”.</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>Quebra-cabeça %1 · %2 · segundo %3</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluções</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Quebra-cabeça %1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>Não é um quebra-cabeça: o link do SudokuWiki contém %n casa.</numerusform>
            <numerusform>Não é um quebra-cabeça: o link do SudokuWiki contém %n casas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>Não é um quebra-cabeça: o link do SudokuWiki contém %n casa.</numerusform>
            <numerusform>Não é um quebra-cabeça: o link do SudokuWiki contém %n casas.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>Não é um quebra-cabeça: a grade da linha do HoDoKu contém algo além de casas.</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>Não é um quebra-cabeça: a linha do HoDoKu contém %n casa.</numerusform>
            <numerusform>Não é um quebra-cabeça: a linha do HoDoKu contém %n casas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>Não é um quebra-cabeça: a linha do HoDoKu contém %n casa.</numerusform>
            <numerusform>Não é um quebra-cabeça: a linha do HoDoKu contém %n casas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>Não é um quebra-cabeça: ele contém %n casa.</numerusform>
            <numerusform>Não é um quebra-cabeça: ele contém %n casas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>Não é um quebra-cabeça: ele contém %n casa.</numerusform>
            <numerusform>Não é um quebra-cabeça: ele contém %n casas.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>Não é um quebra-cabeça: a linha %1 não é uma fileira de 9 casas.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>Não é um quebra-cabeça: ele contém dados binários, não texto.</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>Não é um quebra-cabeça: casas vazias precisam de um ponto ou de um zero.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>Não é um quebra-cabeça: ele não contém nenhuma grade.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>Não é um quebra-cabeça: está vazio.</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>uma linha de 81 caracteres</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>uma lista de linhas de 81 caracteres (.sdm)</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>uma grade .sdk</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>uma grade impressa</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>uma grade com anotações</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>um link do SudokuWiki</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>uma linha do HoDoKu</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>um jogo salvo do Cellwright</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>nenhuma pista</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>Nada foi colado.  %1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>As pistas do quebra-cabeça estão em conflito: %1.</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>Colado: o primeiro de %1 quebra-cabeças em %2, %3.</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>Carregado: o primeiro de %1 quebra-cabeças em %2, %3.</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>Colado: %1, %2.</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>Carregado: %1, %2.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>O quebra-cabeça não tem solução.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>O quebra-cabeça tem uma única solução.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>O quebra-cabeça tem mais de uma solução.</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>Copiado como %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>A área de transferência não contém texto.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>Iniciados</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvidos</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Sem ajuda</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>Quebra-cabeças iniciados e resolvidos, e tempos, por tipo</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>&amp;Zerar estatísticas</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>Nenhuma sequência ainda: resolva um quebra-cabeça hoje para começar uma.</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>Sequência atual: %n dia com um quebra-cabeça resolvido.</numerusform>
            <numerusform>Sequência atual: %n dias seguidos com um quebra-cabeça resolvido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>Sequência atual: %n dia com um quebra-cabeça resolvido.</numerusform>
            <numerusform>Sequência atual: %n dias seguidos com um quebra-cabeça resolvido.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>Zerar as estatísticas?  Todas as contagens, os melhores tempos e a sequência recomeçam do zero.</translation>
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
        <translation>Uma dica foi dada em  (coluna %1, linha %2).  DICA dá outra, RESOLVER resolve o sudoku inteiro.</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>Um novo jogo com %1 números iniciais foi começado.  DICA ajuda, RESOLVER resolve o sudoku inteiro.</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>Uma solução válida foi alcançada!  Pressione Limpar para esvaziar a grade.</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>Nenhuma solução foi encontrada para a grade.  Verifique os seus números.  Pressione Limpar para esvaziar a grade.</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>Parabéns, você não precisa mais de dicas!  A grade está resolvida.  Pressione Limpar para esvaziar a grade.</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>Aguarde enquanto o novo quebra-cabeça é criado...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>O quebra-cabeça recomeça das suas pistas.  O relógio também recomeça.</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>Não há nada a remover: Recomeçar mantém as pistas e remove todo o resto.</translation>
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
            <numerusform>Resta %n casa.</numerusform>
            <numerusform>Restam %n casas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>Resta %n casa.</numerusform>
            <numerusform>Restam %n casas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n casa em conflito.</numerusform>
            <numerusform>%n casas em conflito.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n casa em conflito.</numerusform>
            <numerusform>%n casas em conflito.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>Resolvido em %1.  Escolha Arquivo &gt; Novo quebra-cabeça para outro.</translation>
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
        <translation>Tempo de jogo %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>Resolvido em %1, seu melhor tempo no nível %2 até agora.  Escolha Arquivo &gt; Novo quebra-cabeça para outro.</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>A grade está cheia.</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>A grade está cheia, mas %n casa está em conflito.</numerusform>
            <numerusform>A grade está cheia, mas %n casas estão em conflito.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>A grade está cheia, mas %n casa está em conflito.</numerusform>
            <numerusform>A grade está cheia, mas %n casas estão em conflito.</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>Para um novo jogo, escolha Arquivo &gt; Novo quebra-cabeça.  Ou digite seus próprios números e pressione RESOLVER.  DICA ajuda (uma casa por vez).</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>Resolvido!  Escolha Arquivo &gt; Novo quebra-cabeça para outro.</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>Bem-vindo de volta.  Seu jogo está como você o deixou: %1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>Modo de anotação ativado: as teclas numéricas fazem anotações.</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>Modo de anotação desativado: as teclas numéricas inserem dígitos.</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>Pausado.  Pressione Continuar ou uma tecla numérica para seguir.</translation>
    </message>
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Um quebra-cabeça para praticar: %1.  Todos os candidatos estão preenchidos, e nada mais difícil é necessário.  Escolha Editar &gt; Explicar próximo passo se travar.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Um quebra-cabeça para praticar: %1.  Todos os candidatos estão preenchidos, e nada mais difícil é necessário.  Escolha Editar &gt; Explicar próximo passo se travar.</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>Não há nenhum quebra-cabeça à mão para praticar: %1.</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>A grade está vazia, então não há quebra-cabeça para avaliar.  Escolha Arquivo &gt; Novo quebra-cabeça, ou digite um quebra-cabeça.</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>Avaliando o quebra-cabeça...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>único oculto</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>um único oculto</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>único nu</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>um único nu</translation>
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
        <translation>par nu</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>um par nu</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>par oculto</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>um par oculto</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>um X-Wing</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>trio nu</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>um trio nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>um Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>trio oculto</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>um trio oculto</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>um XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>um XYZ-Wing</translation>
    </message>
    <message>
        <source>unique rectangle of type 1</source>
        <translation>retângulo único do tipo 1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>um retângulo único do tipo 1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>retângulo único do tipo 2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>um retângulo único do tipo 2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>retângulo único do tipo 3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>um retângulo único do tipo 3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>retângulo único do tipo 4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>um retângulo único do tipo 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>quarteto nu</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>um quarteto nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>um Jellyfish</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>quarteto oculto</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>um quarteto oculto</translation>
    </message>
    <message>
        <source>bivalue universal grave</source>
        <translation>bivalue universal grave</translation>
    </message>
    <message>
        <source>a bivalue universal grave</source>
        <translation>um bivalue universal grave</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>um Skyscraper</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>2-String Kite</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>um 2-String Kite</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>Turbot fish</translation>
    </message>
    <message>
        <source>a Turbot fish</source>
        <translation>um Turbot fish</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>finned X-Wing</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>um finned X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>sashimi X-Wing</translation>
    </message>
    <message>
        <source>a sashimi X-Wing</source>
        <translation>um sashimi X-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>um W-Wing</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>finned Swordfish</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>um finned Swordfish</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>sashimi Swordfish</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>um sashimi Swordfish</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>coloração simples</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>cadeia X</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>uma cadeia X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>cadeia XY</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>uma cadeia XY</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>cadeia de inferência alternada</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>uma cadeia de inferência alternada</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>um ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>um ALS-XY-Wing</translation>
    </message>
    <message>
        <source>unit forcing chain</source>
        <translation>cadeia forçada de unidade</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>uma cadeia forçada de unidade</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>cadeia forçada de casa</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>uma cadeia forçada de casa</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>prova por contradição</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>uma prova por contradição</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carregar jogo</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Colar quebra-cabeça</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>Preencher anotações</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>Apagar anotações</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>Explicar próximo passo</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RESOLVER</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>DICA</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitação</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>Anotação</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>Colocado como ajuda</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>Anotações %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>Em conflito com %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>Dígitos para linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Coluna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Coluna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Coluna 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Coluna 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Coluna 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Coluna 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Coluna 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Coluna 8</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>Coluna 9</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Linha 1</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Linha 2</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>Linha 3</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>Linha 4</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>Linha 5</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>Linha 6</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>Linha 7</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>Linha 8</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>Linha 9</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RESOLVER</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>DICA</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tempo de jogo</translation>
    </message>
</context>
</TS>
