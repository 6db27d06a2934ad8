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
        <translation>bloco %1</translation>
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
