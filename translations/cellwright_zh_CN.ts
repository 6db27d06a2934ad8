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
    <message>
        <source>by the Cellwright team</source>
        <translation>Cellwright团队</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two items of a list of choices</comment>
        <translation>%1或%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>第%1行%2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>第%1列%2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>%1不能填%2</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>第%1、%2行与第%3、%4列</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>%1中%2将无处可填</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>%1将没有候选数</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>随后由唯一数可得%1</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>由唯一数可得%1</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>于是%1不能是%2，因为%3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1；所以%2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1，然后%2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>%1只能填%2。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>在%1中，%2只能填在%3。</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>枢纽格：只能填%1。</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>翼格：只能填%1。</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>%1是位于两个宫中的四格；其中两格只能填%2。</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing，枢纽格在%1。</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>%2的第%1类唯一矩形。</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>全双值坟墓（BUG），位于%1。</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>数字%1的摩天楼，位于%2。</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>数字%1的双线风筝，位于%2和%3。</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>数字%1的多宝鱼，位于%2和%3。</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>数字%1的带鳍X-Wing，位于%2。</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>数字%1的刺身X-Wing，位于%2。</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>数字%1的带鳍剑鱼，位于%2。</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>数字%1的刺身剑鱼，位于%2。</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing，位于%1和%2。</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>数字%1的染色矛盾。</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>数字%1的染色陷阱。</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>数字%1的X链，从%2到%3。</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>XY链，从%1到%2。</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>交替推理链，从%1到%2。</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>%1和%2中的待定数组（ALS）。</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing，枢纽数组在%1。</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>%2中数字%1的区域强制链。</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>从%1出发的单格强制链。</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>在%1使用反证法。</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>%1只能填%2；%3只能填%4；%5只能填%6。如果第一格不是%7，另外两格之一就是它，所以能同时看到这三格的格都不能填%7。</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>%1是位于两个宫中的四格，其中三格只能填%2。如果%3也填其中之一，这四格中的两个数字就可以互换，题目会有两个解。这依赖于题目只有唯一解：%3不能填%4。</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>%1是位于两个宫中的四格；其中两格只能填%2，另外两格只能填这两个数和%3。如果另外两格都不是%3，这四格中的两个数字就可以互换，题目会有两个解。这依赖于题目只有唯一解：%4或%5是%3，能同时看到两者的格都不能填%3。</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>这依赖于题目只有唯一解：%1或%2必须填%3（这两个数以外的数字）之一，否则这四格中的两个数字就可以互换。</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>加上%1（只能填%2），%3在%4中只剩%n个位置，所以%4中的其他格都不能填%5。</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>在%1中，%2只能填在%3和%4，所以其中之一是它；如果其中任一格填%5，这四格中的两个数字就可以互换，题目会有两个解。这依赖于题目只有唯一解：两者都不能填%5。</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>除%1外，每个空格都只能填两个数，并且在每行、每列和每宫中，每个数字都可以填在两个位置或无处可填，只有%1所在区域中的%2例外。如果%1不是%2，题目将无解或有多个解。这依赖于题目只有唯一解：%1是%2。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>在%1中，%2只能填在%3；在%4中只能填在%5。</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>%1和%2互相可见，不能同时是%3：%4或%5必有一个是它，能同时看到两者的格都不能填%3。</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1和%2只能填%3。在%4中，%5只能填在%6（看得到第一格）和%7（看得到第二格）；所以这两格不能同时是%5：其中之一是%8，能同时看到两者的格都不能填%8。</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>用强链（%1只有两个位置的区域）连接后，%1的各个位置分成两种颜色：%2为一种，%3为另一种。其中一种颜色的所有格都是%1。</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>第一种颜色中有两格互相可见，所以不是这种颜色：%1都不能填%2。</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>能同时看到两种颜色的格不能填%1：%2。</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1。用=连接的两个候选数至少有一个为真；用–连接的两个至多有一个为真。所以%2或%3是%4，能同时看到两者的格都不能填%4。</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1。用=连接的两个候选数至少有一个为真；用–连接的两个至多有一个为真。所以%2或%3为真，并且%4。</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>一个数组中的每个%1都能看到另一个数组中的每个%1，所以至多一个数组含有%1，另一个含有它所有其他数字：其中之一含有%2，能看到两者所有%2的格都不能填%2。</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>第一个数组（枢纽）与第二个共有%1，与第三个共有%2，而共有其中一个数字的两个数组至多一个含有它。枢纽只缺一个数字，所以含有%1或%2；因此第二个缺%1或第三个缺%2，而那个数组含有它所有其他数字：其中之一含有%3，能看到两者所有%3的格都不能填%3。</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>若%1是%2，仅此一点就排除了它</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>若%1是%2，由唯一数可得%3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1。无论哪种情况，%2都是%3。</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1。无论哪种情况，%2。</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>如果%1是%2，搜索表明，从那里继续填盘面的每种方式都会遇到没有候选数的格。所以%1不是%2。</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>如果%1是%2，%3。所以%1不是%2。</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>%2中%1的一个位置。</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>与矩形的顶部一起构成数组的一部分：只能填%1。</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>矩形的一个角：只能填%1。</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>唯一有三个候选数的格：%1。</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>鳍：%2中%3以外%1的一个位置。</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>%2中%1的两个位置之一。</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>这里的%1为第一种颜色。</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>这里的%1为第二种颜色。</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>链上：%1。</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>在第一个待定数组中：只能填%1。</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>在第二个待定数组中：只能填%1。</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>在第三个待定数组中：只能填%1。</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>无论哪种情况都是%1。</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>假设为%1。</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>它的每个候选数（%1）都得出相同的结论。</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>%2中%1的一个位置：每个都得出相同的结论。</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>若%2是%3则为%1</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>随后将没有候选数</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>途中失去一个候选数。</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>%1中的显性数对。</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>%1中的显性三数组。</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>%1中的显性四数组。</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>%1中的隐性数对。</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>%1中的隐性三数组。</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>%1中的隐性四数组。</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>%1中的隐性唯一候选数。</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>%1的唯一候选数。</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>区块：在%1中，%2只能填在%3中。</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>数字%1的X-Wing，位于%2。</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>数字%1的剑鱼，位于%2。</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>数字%1的水母，位于%2。</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing，枢纽格在%1。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>在%1中，%2只能填在%3中（%4），所以%3中的其他格都不能填%2。</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>%1合起来只能填%2，所以%3中的其他格都不能填%4。</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>在%1中，数字%2只能填在%3，所以这些格不能填其他数字。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>在%1中，%2只能填在%3，所以这些行的其他格都不能填%2。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>在%1中，%2只能填在%3，所以这些列的其他格都不能填%2。</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>%1只能填%2。如果它是%3，%4就是%5；如果它是%6，%7就是%5。无论哪种情况，能同时看到两者的格都不能填%5。</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>只能填%1。</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>在%2中，%1只能填在这里。</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>这里是%1，因此%2不能填%1。</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>这里是%1，因此%2中的格不能填%1。</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>在%2中，%1可以填在这里。</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>数对的一格：只能填%1。</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>三数组的一格：只能填%1。</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>四数组的一格：只能填%1。</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>%2中%1的位置之一。</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>失去%1。</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>%1是%2，与%3冲突。</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>%1中%2出现了两次：%3。</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>这里是%1，与%2冲突。</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>%2中的另一个%1。</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>%1是%2，与答案不符。</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>答案中%1是另一个数字。</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>这里是%1，与答案不符。</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>%1的笔记中没有正确的数字。</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>%1的笔记是%2，但答案中这里是另一个数字。</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>笔记%1中没有正确的数字。</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>已知数无解。</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>当前显示的数字无法补全为答案。</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>已知数允许多个解。“提示”会显示其中一个解的数字。</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>当前显示的数字允许多个解。“提示”会显示其中一个解的数字。</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>题目已解出。没有下一步了。</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>唯一数、区块、数对、三数组、X-Wing、剑鱼和XY-Wing都找不到下一步了。按“提示”揭示一个数字。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>在%1中，%2只能填在%3，%4的鳍除外。要么某个鳍是%2，要么这些行在%3中有它；所以%5中位于%1以外的%6各格都不能填%2。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>在%1中，%2只能填在%3，%4的鳍除外。要么某个鳍是%2，要么这些列在%3中有它；所以%5中位于%1以外的%6各格都不能填%2。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>在%1中，%2只能填在%3，%4的鳍除外。要么鳍是%2，要么这些行在%3中有它；所以%5中位于%1以外的%6各格都不能填%2。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>在%1中，%2只能填在%3，%4的鳍除外。要么鳍是%2，要么这些列在%3中有它；所以%5中位于%1以外的%6各格都不能填%2。</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>第一个数组（%1）只能填%2。</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>第二个数组（%1）只能填%2。</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>第三个数组（%1）只能填%2。</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>每个数组的数字都比格多一个，所以它含有除一个以外的所有数字。</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>如果%1是%2，接下来会有唯一数推导和%n次较小的尝试（每次排除一个候选数），最后%3。所以%1不是%2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>如果%1是%2，接下来会有唯一数推导和%n次较小的尝试（每次排除一个候选数），最后%3。所以%1不是%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1失去%2。</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1失去%2。</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>链的第%1环（共%2环），其中一环在链端。</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>链的第%1环（共%2环）。</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>链的第%1环（共%2环），位于链端。</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>链的第%1环（共%2环）。</translation>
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
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>已知数无解，所以该题目没有评分。</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>已知数允许多个解，所以该题目没有评分。</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>这些技巧无法解完这道题目，所以它没有评分。</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>题目已经解出：不需要任何步骤。</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1.%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>评分%1（%2）：最难的一步是%3；共%n步。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>评分%1（%2）：最难的一步是%3；共%n步。</numerusform>
        </translation>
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
    <message>
        <source>Ex&amp;treme</source>
        <translation>极限(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>练习(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Pointing</source>
        <translation>宫区块(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Claiming</source>
        <translation>行列区块(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Naked pair</source>
        <translation>显性数对(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>隐性数对(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>X-Wing(&amp;X)</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>显性三数组(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>剑鱼(&amp;S)</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>隐性三数组(&amp;T)</translation>
    </message>
    <message>
        <source>X&amp;Y-Wing</source>
        <translation>XY-Wing(&amp;Y)</translation>
    </message>
    <message>
        <source>XY&amp;Z-Wing</source>
        <translation>XYZ-Wing(&amp;Z)</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;1</source>
        <translation>第1类唯一矩形(&amp;1)</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>第2类唯一矩形(&amp;2)</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>第3类唯一矩形(&amp;3)</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>第4类唯一矩形(&amp;4)</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>显性四数组(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>水母(&amp;J)</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>隐性四数组(&amp;I)</translation>
    </message>
    <message>
        <source>Bi&amp;value universal grave</source>
        <translation>全双值坟墓(&amp;V)</translation>
    </message>
    <message>
        <source>S&amp;kyscraper</source>
        <translation>摩天楼(&amp;K)</translation>
    </message>
    <message>
        <source>2-Strin&amp;g Kite</source>
        <translation>双线风筝(&amp;G)</translation>
    </message>
    <message>
        <source>T&amp;urbot fish</source>
        <translation>多宝鱼(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Finned X-Wing</source>
        <translation>带鳍X-Wing(&amp;F)</translation>
    </message>
    <message>
        <source>Sashi&amp;mi X-Wing</source>
        <translation>刺身X-Wing(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;W-Wing</source>
        <translation>W-Wing(&amp;W)</translation>
    </message>
    <message>
        <source>Finne&amp;d Swordfish</source>
        <translation>带鳍剑鱼(&amp;D)</translation>
    </message>
    <message>
        <source>Sashimi Sw&amp;ordfish</source>
        <translation>刺身剑鱼(&amp;O)</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>简单染色(&amp;L)</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X链</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY链</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>交替推理链(&amp;R)</translation>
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
        <translation>区域强制链</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>单格强制链(&amp;E)</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>反证法(&amp;B)</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>给题目评分(&amp;I)</translation>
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
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>练习题目：%1。所有候选数都已填入，不需要更难的技巧。卡住时请选择“编辑 &gt; 解释下一步”。</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>练习题目：%1。所有候选数都已填入，不需要更难的技巧。卡住时请选择“编辑 &gt; 解释下一步”。</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>没有可用于练习%1的题目。</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>盘面是空的，没有可评分的题目。请选择“文件 &gt; 新题目”，或输入一道题目。</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>正在给题目评分...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>隐性唯一候选数</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>隐性唯一候选数</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>唯一候选数</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>唯一候选数</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>宫区块</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>行列区块</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>显性数对</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>显性数对</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>隐性数对</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>隐性数对</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>an X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>显性三数组</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>显性三数组</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>剑鱼</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>剑鱼</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>隐性三数组</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>隐性三数组</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>an XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>an XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>unique rectangle of type 1</source>
        <translation>第1类唯一矩形</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>第1类唯一矩形</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>第2类唯一矩形</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>第2类唯一矩形</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>第3类唯一矩形</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>第3类唯一矩形</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>第4类唯一矩形</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>第4类唯一矩形</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>显性四数组</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>显性四数组</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>水母</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>水母</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>隐性四数组</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>隐性四数组</translation>
    </message>
    <message>
        <source>bivalue universal grave</source>
        <translation>全双值坟墓</translation>
    </message>
    <message>
        <source>a bivalue universal grave</source>
        <translation>全双值坟墓</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>摩天楼</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>摩天楼</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>双线风筝</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>双线风筝</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>多宝鱼</translation>
    </message>
    <message>
        <source>a Turbot fish</source>
        <translation>多宝鱼</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>带鳍X-Wing</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>带鳍X-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>刺身X-Wing</translation>
    </message>
    <message>
        <source>a sashimi X-Wing</source>
        <translation>刺身X-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>a W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>finned Swordfish</source>
        <translation>带鳍剑鱼</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>带鳍剑鱼</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>刺身剑鱼</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>刺身剑鱼</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>简单染色</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X链</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>X链</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY链</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>XY链</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>交替推理链</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>交替推理链</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>an ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>an ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>unit forcing chain</source>
        <translation>区域强制链</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>区域强制链</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>单格强制链</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>单格强制链</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>反证法</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>反证法</translation>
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
