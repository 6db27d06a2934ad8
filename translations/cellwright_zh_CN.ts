<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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

如果您喜欢这个程序，或对下一版本有什么建议，请给我发邮件。

祝您玩得开心！</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>请访问%1捐助（帮我支付大学学费）</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>捐一两块钱...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>关于Cellwright...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>第%1宫</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1及另外%n格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1及另外%n格</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>玩数独、解数独、出数独题目。</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>保存的游戏，或“载入游戏”能读取的任一格式的题目。</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[文件]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: 一次只能打开一个文件，但给出了%n个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>数独游戏</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>解答、游玩和创建9×9填数谜题</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;数独;谜题;数字;逻辑;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>解答、游玩和创建数独题目</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwright是一个玩9×9填数谜题的小型桌面程序。把题目输入盘面后，可以让它解出整个盘面，也可以每次只要一个提示。</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>新题目可有9、18、27、36或45个已知数，也可以是只有唯一解、从简单到专家分级的题目</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>每个提示揭示一个空格的答案</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>游戏保存为小型文本文件，并可重新载入</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>题目可以用常见的文本格式粘贴、复制和打开：81个字符的行、.sdk、打印格式盘面和带笔记的盘面、SudokuWiki链接以及HoDoKu行</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1已高亮：%2。</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>完成。再次选择“解释下一步”可查看下一步。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>关闭Cellwright</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>关闭前是否保存游戏？</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>无法从“%1”载入游戏。</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>无法将游戏保存到“%1”。</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>游戏另存为...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>载入游戏...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>游戏已保存。</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>游戏已载入。</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Cellwright游戏 (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>题目 (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>题目盘面 (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>题目行 (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>这不是保存的游戏：文件是空的。</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>这不是保存的游戏：%2格中只有%1格。</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>这不是保存的游戏：内容是二进制数据，而不是文本。</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>这不是保存的游戏：第%1行没有数字。</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>这不是保存的游戏：第%1行是%2，不是数字。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>无法保留游戏：磁盘已满。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>无法保留游戏：所在文件夹是只读的。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>无法保留游戏：无法写入所在文件夹。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>无法保留游戏：无法创建所在文件夹。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>无法保留游戏：无法写入。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>无法保留游戏：%1。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>无法保留游戏：另一个Cellwright正在运行。</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>无法读取上次保留的游戏，它仍留在原处。</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>无法读取上次保留的游戏，已将其另存为%1。</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>无法读取游戏记录，它仍留在原处。</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>无法读取游戏记录，已将其另存为%1。将开始新的记录。</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>文件名不能包含双引号 (&quot;)。请另选一个名称。</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>文件名不能包含 * 或 ?。请另选一个名称。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>没有这个文件。</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>您没有读取它的权限。</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>这是一个循环链接。</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>这是管道或套接字，不是文件。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>这是设备，不是文件。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>这不是文件。</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>极限</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>新游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>新题目(&amp;N)</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9个已知数</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18个已知数</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27个已知数</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36个已知数</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45个已知数</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中等(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>困难(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>专家(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>游戏另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>载入游戏(&amp;L)...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>统计(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>打印题目(&amp;U)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>复制题目(&amp;O)</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>复制为(&amp;A)</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>.sdk盘面(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>打印格式盘面(&amp;P)</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>带笔记的盘面(&amp;M)</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>粘贴题目(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>重新开始(&amp;S)</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>暂停游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>笔记模式(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>填入全部笔记(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>清除笔记(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>解释下一步(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>显示计时(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>支持(&amp;S)</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>捐助(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>求解</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销“%1”(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做“%1”(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Cellwright数独题目</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>除已知数外，还打印：</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>已填的数字(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>笔记(&amp;P)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>无法将题目打印到“%1”。</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwright无法打印：无法从“%1”载入打印组件。%2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwright无法打印：“%1”属于另一个版本的Cellwright。</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>打印题目...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Cellwright数独题集</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>题目数量(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>难度(&amp;G)：</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>每页题目数(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>在最后几页附上答案(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>正在生成第%1题，共%2题...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>正在打印第%1页，共%2页...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>无法将题集打印到“%1”。</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>第%1题 · %2 · 第%3秒</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>第%1题</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>这不是题目：SudokuWiki链接中有%n格。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>这不是题目：SudokuWiki链接中有%n格。</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>这不是题目：HoDoKu行的盘面中有格以外的内容。</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>这不是题目：HoDoKu行中有%n格。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>这不是题目：HoDoKu行中有%n格。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>这不是题目：其中有%n格。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>这不是题目：其中有%n格。</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>这不是题目：第%1行不是9格组成的一行。</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>这不是题目：内容是二进制数据，而不是文本。</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>这不是题目：空格需要用点或零表示。</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>这不是题目：其中没有盘面。</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>这不是题目：内容是空的。</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>81个字符的行</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>81个字符的行的列表（.sdm）</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>.sdk盘面</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>打印格式盘面</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>带笔记的盘面</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>SudokuWiki链接</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>HoDoKu行</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>Cellwright保存的游戏</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>没有已知数</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n个已知数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n个已知数</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>未粘贴任何内容。%1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>题目的已知数互相冲突：%1。</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>已粘贴%2中%1道题目的第一道：%3。</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>已载入%2中%1道题目的第一道：%3。</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>已粘贴%1：%2。</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>已载入%1：%2。</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>该题目无解。</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>该题目有唯一解。</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>该题目有多个解。</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>已复制为%1。</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>剪贴板中没有文本。</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>解出</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>未用提示</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最佳用时</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>用时中位数</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>按类型统计的开始和解出的题目数及用时</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>重置统计(&amp;R)</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>还没有连续记录：今天解出一道题即可开始。</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>当前连续记录：连续%n天解出题目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>当前连续记录：连续%n天解出题目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>要重置统计吗？所有计数、最佳用时和连续记录都将从零开始。</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1  %2</source>
        <comment>two sentences one after the other</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>A hint has been given at  (column %1, row %2).  Press HINT for another, or SOLVE to solve the Sudoku matrix.</source>
        <translation>已在第%2行第%1列给出提示。按“提示”再给一个，按“求解”解出整个数独。</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>已开始有%1个已知数的新游戏。按“提示”获得帮助，按“求解”解出整个数独。</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>已得到正确的解！按“重置”清空盘面。</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>未找到解。请检查您填入的数字。按“重置”清空盘面。</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>恭喜，您已不再需要提示！盘面已解出。按“重置”清空盘面。</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>正在生成新题目，请稍候...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>题目从已知数重新开始。计时也重新开始。</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>没有可清除的内容：“重新开始”会保留题目的已知数，清除其他一切。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds taken</comment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <comment>minutes and seconds taken</comment>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes taken</comment>
        <translation>%1小时%2分</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left.</source>
        <translation>
            <numerusform>还剩%n格。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>还剩%n格。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n格有冲突。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n格有冲突。</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>用时%1解出。选择“文件 &gt; 新题目”再来一题。</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>已用时间 %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>用时%1解出，是您“%2”难度的最佳成绩。选择“文件 &gt; 新题目”再来一题。</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>盘面已填满。</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>盘面已填满，但有%n格冲突。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>盘面已填满，但有%n格冲突。</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>要开始新游戏，请选择“文件 &gt; 新题目”。也可以输入自己的数字，然后按“求解”得出答案。按“提示”获得帮助（每次一格）。</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>解出了！选择“文件 &gt; 新题目”再来一题。</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>欢迎回来。游戏保持着您离开时的样子：%1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>笔记模式已开启：数字键用来记笔记。</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>笔记模式已关闭：数字键用来填数字。</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>已暂停。按“继续”或任意数字键继续。</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>新题目</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>载入游戏</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>粘贴题目</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>填入全部笔记</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>清除笔记</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>解释下一步</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>求解</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>笔记</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>已知数</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>由提示填入</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>笔记 %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>与%1冲突</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>第%1行第%2列的数字</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>第1列</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>第2列</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>第3列</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>第4列</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>第5列</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>第6列</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>第7列</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>第8列</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>第9列</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>第1行</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>第2行</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>第3行</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>第4行</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>第5行</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>第6行</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>第7行</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>第8行</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>第9行</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>求解</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>用时</translation>
    </message>
</context>
</TS>
