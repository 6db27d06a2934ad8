<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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

このプログラムが気に入ったら、または次のバージョンへのご要望があれば、メールをください。

お楽しみください！</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>寄付をお願いします（学費の助けになります）：%1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>少しだけ寄付する...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>Cellwrightについて...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>by the Cellwright team</source>
        <translation>Cellwrightチーム</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1行</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1列</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>ブロック%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1ほか%nマス</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1ほか%nマス</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>数独の問題を遊び、解き、作ります。</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>保存したゲーム、または「ゲームを読み込む」で読めるいずれかの形式の問題。</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[ファイル]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: ファイルは一度に1つだけ指定してください（%n個指定されました）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>数独パズル</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>9×9の数字パズルを解き、遊び、作ります</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;数独;ナンプレ;パズル;数字;論理;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>数独を解き、遊び、作ります</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwrightは9×9の数字パズルのための小さなデスクトッププログラムです。盤面に問題を入力して盤面全体を解かせることも、ヒントを1つずつもらうこともできます。</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>初期数字が9、18、27、36、45個の新しい問題、または解が1つだけで初級からエキスパートまで難易度の付いた新しい問題</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>ヒントは空きマス1つの答えを表示します</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>ゲームは小さなテキストファイルに保存し、読み込み直せます</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>問題は一般的なテキスト形式で貼り付け、コピー、読み込みができます：81文字の行、.sdk、印刷用の盤面とメモ付きの盤面、SudokuWikiのリンク、HoDoKuの行</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1強調表示：%2。</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>完了。次の一手は、もう一度「次の一手を解説」を選んでください。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two items of a list of choices</comment>
        <translation>%1か%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>%1行</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>%1列</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>%1行の%2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>%1列の%2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>%1から%2を除外</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>%1行と%2行、%3列と%4列</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>%1に%2の入る場所がなくなる</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>%1の候補がなくなる</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>するとシングルで%1が決まり</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>シングルで%1が決まり</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>すると%1は%2ではありえず（%3）</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1、したがって%2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1、そして%2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>%1の候補は%2だけです。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>%1で%2が入るのは%3だけです。</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>ピボット：候補は%1だけです。</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>ウイング：候補は%1だけです。</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>%1は2つのブロックにまたがる4マスで、そのうち2マスの候補は%2だけです。</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing（ピボットは%1）。</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>ユニークレクタングル タイプ%1（%2）。</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>BUG（バイバリュー・ユニバーサル・グレイブ）：%1。</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>%1のスカイスクレイパー（%2）。</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>%1の2ストリングカイト（%2と%3）。</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>%1のターボットフィッシュ（%2と%3）。</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>%1のフィン付きX-Wing（%2）。</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>%1のサシミX-Wing（%2）。</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>%1のフィン付きソードフィッシュ（%2）。</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>%1のサシミソードフィッシュ（%2）。</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing（%1と%2）。</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>%1のカラーラップ（色の矛盾）。</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>%1のカラートラップ。</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>%1のXチェーン（%2から%3まで）。</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>XYチェーン（%1から%2まで）。</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>交互推論チェーン（%1から%2まで）。</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>%1と%2のALS（ほぼロックされたセット）。</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing（ピボットのセットは%1）。</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>%2での%1のハウス・フォーシングチェーン。</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>%1からのマス・フォーシングチェーン。</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>%1での背理法。</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>%1の候補は%2だけ、%3は%4だけ、%5は%6だけです。最初のマスが%7でなければほかのどちらかがそれになるので、3マスすべてが見えるマスには%7は入りません。</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>%1は2つのブロックにまたがる4マスで、そのうち3マスの候補は%2だけです。%3にもそのどちらかが入ると、4マスの2つの数字を入れ替えられるので、解が2つになってしまいます。これは解が1つだけであることを前提にしています：%3に%4は入りません。</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>%1は2つのブロックにまたがる4マスで、そのうち2マスの候補は%2だけ、残りの2マスはそれに%3を加えたものだけです。残りの2マスのどちらも%3でなければ、4マスの2つの数字を入れ替えられるので、解が2つになってしまいます。これは解が1つだけであることを前提にしています：%4か%5が%3になり、両方が見えるマスには%3は入りません。</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>これは解が1つだけであることを前提にしています：%1か%2には%3（この2つ以外の数字）のどれかが入ります。さもなければ4マスの2つの数字を入れ替えられます。</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>%1（候補は%2だけ）を合わせると、%4で%3が入る場所は%n箇所になるので、%4のほかのマスには%5は入りません。</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>%1で%2が入るのは%3と%4だけなので、どちらかにそれが入ります。どちらかに%5が入ると、4マスの2つの数字を入れ替えられるので、解が2つになってしまいます。これは解が1つだけであることを前提にしています：どちらにも%5は入りません。</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>%1以外の空きマスはどれも候補が2つだけで、どの行・列・ブロックでも各数字の入る場所は2つか0です（%1のハウスの%2を除く）。%1が%2でなければ、解がないか複数になります。これは解が1つだけであることを前提にしています：%1は%2です。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>%1で%2が入るのは%3だけ、%4では%5だけです。</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>%1と%2は互いに見えるので、両方が%3になることはありません：%4か%5がそれになり、両方が見えるマスには%3は入りません。</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1と%2の候補は%3だけです。%4で%5が入るのは、1つ目が見える%6と、2つ目が見える%7だけなので、2マスが両方とも%5になることはありません：どちらかが%8になり、両方が見えるマスには%8は入りません。</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>強いリンク（%1の入る場所が2つだけのハウス）でつなぐと、%1の入る場所は2色に分かれます：%2が一方、%3がもう一方です。どちらかの色のマスすべてに%1が入ります。</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>1つ目の色の2マスが互いに見えるので、その色ではありません：%1のどれにも%2は入りません。</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>両方の色が見えるマスには%1は入りません：%2。</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1。=で結ばれた2つの候補は少なくとも一方が真、–で結ばれた2つは多くとも一方が真です。よって%2か%3が%4になり、両方が見えるマスには%4は入りません。</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1。=で結ばれた2つの候補は少なくとも一方が真、–で結ばれた2つは多くとも一方が真です。よって%2か%3が真となり、%4。</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>一方のすべての%1がもう一方のすべての%1を見ているので、%1を含むのは多くとも一方だけで、もう一方はほかのすべての数字を含みます：どちらかが%2を含み、両方のすべての%2が見えるマスには%2は入りません。</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>1つ目のセット（ピボット）は2つ目と%1を、3つ目と%2を共有し、その数字を共有する2つのセットのうち、それを含むのは多くとも一方です。ピボットは数字が1つ欠けるだけなので、%1か%2を含みます。よって2つ目に%1が欠けるか3つ目に%2が欠け、そのセットはほかのすべての数字を含みます：どちらかが%3を含み、両方のすべての%3が見えるマスには%3は入りません。</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>%1が%2なら、それだけでその候補は消え</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>%1が%2なら、シングルで%3が決まり</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1ます。どちらにしても%2は%3です。</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1ます。どちらにしても、%2。</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>%1が%2だとすると、探索によれば、そこから盤面をどう埋めても候補のないマスに行き着きます。よって%1は%2ではありません。</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>%1が%2だとすると、%3。よって%1は%2ではありません。</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>%2で%1が入る場所。</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>長方形の屋根とともに部分集合を作ります：候補は%1だけです。</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>長方形の角：候補は%1だけです。</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>候補が3つある唯一のマス：%1。</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>フィン：%2の%3の外で%1が入る場所。</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>%2で%1が入る2つの場所の一方。</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>ここの%1は1つ目の色です。</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>ここの%1は2つ目の色です。</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>チェーン上：%1。</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>1つ目のALS：候補は%1だけです。</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>2つ目のALS：候補は%1だけです。</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>3つ目のALS：候補は%1だけです。</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>どちらにしても%1が入ります。</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>%1と仮定します。</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>どの候補（%1）からも同じ結論になります。</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>%2で%1が入る場所：どれからも同じ結論になります。</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>%2が%3のとき%1</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>その後は候補なし</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>途中で候補が1つ消えます。</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>%1のネイキッドペア。</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>%1のネイキッドトリプル。</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>%1のネイキッドクアッド。</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>%1のヒドゥンペア。</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>%1のヒドゥントリプル。</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>%1のヒドゥンクアッド。</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>%1のヒドゥンシングル。</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>%1のネイキッドシングル。</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>ロックされた候補：%1で%2が入るのは%3の中だけです。</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>%1のX-Wing（%2）。</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>%1のソードフィッシュ（%2）。</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>%1のジェリーフィッシュ（%2）。</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing（ピボットは%1）。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>%1で%2が入るのは%3の中（%4）だけなので、%3のほかのマスには%2は入りません。</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>%1に入るのは合わせて%2だけなので、%3のほかのマスには%4は入りません。</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>%1で数字%2が入るのは%3だけなので、それらのマスにほかの数字は入りません。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>%1で%2が入るのは%3だけなので、それらの行のほかのマスには%2は入りません。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>%1で%2が入るのは%3だけなので、それらの列のほかのマスには%2は入りません。</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>%1の候補は%2だけです。ここが%3なら%4が%5になり、%6なら%7が%5になります。どちらにしても、両方が見えるマスには%5は入りません。</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>候補は%1だけです。</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>%2で%1が入るのはここだけです。</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>%1が入っているので、%2から%1が消えます。</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>%1が入っているので、%2のマスから%1が消えます。</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>%2で%1はここに入れます。</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>ペアの一部：候補は%1だけです。</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>トリプルの一部：候補は%1だけです。</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>クアッドの一部：候補は%1だけです。</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>%2で%1が入る場所の1つ。</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>%1が消えます。</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>%1の%2は%3と矛盾します。</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>%1に%2が2つあります：%3。</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>この%1は%2と矛盾します。</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>%2のもう1つの%1です。</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>%1の%2は解と合いません。</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>解では%1に別の数字が入ります。</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>この%1は解と合いません。</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>%1のメモに正しい数字が含まれていません。</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>%1のメモは%2ですが、解では別の数字が入ります。</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>メモ%1に正しい数字が含まれていません。</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>初期数字には解がありません。</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>表示されている数字からは解を完成できません。</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>初期数字では解が複数あります。「ヒント」はそのうち1つの解の数字を示します。</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>表示されている数字では解が複数あります。「ヒント」はそのうち1つの解の数字を示します。</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>問題は解けています。次の一手はありません。</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>シングル、ロックされた候補、ペア、トリプル、X-Wing、ソードフィッシュ、XY-Wingで見つかる手はもうありません。「ヒント」を押すと数字を1つ表示します。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>%1で%2が入るのは%3だけです（%4のフィンを除く）。フィンに%2が入るか、これらの行の%3にそれが入るかのどちらかなので、%5の中で%1の外にある%6のマスには%2は入りません。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>%1で%2が入るのは%3だけです（%4のフィンを除く）。フィンに%2が入るか、これらの列の%3にそれが入るかのどちらかなので、%5の中で%1の外にある%6のマスには%2は入りません。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>%1で%2が入るのは%3だけです（%4のフィンを除く）。フィンに%2が入るか、これらの行の%3にそれが入るかのどちらかなので、%5の中で%1の外にある%6のマスには%2は入りません。</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>%1で%2が入るのは%3だけです（%4のフィンを除く）。フィンに%2が入るか、これらの列の%3にそれが入るかのどちらかなので、%5の中で%1の外にある%6のマスには%2は入りません。</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>1つ目のセット（%1）の候補は%2だけです。</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>2つ目のセット（%1）の候補は%2だけです。</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>3つ目のセット（%1）の候補は%2だけです。</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>どのセットも数字がマスより1つ多いので、1つを除くすべての数字を含みます。</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>%1が%2だとすると、シングルと、候補を1つずつ消す%n回の小さな仮定が続き、最後に%3。よって%1は%2ではありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>%1が%2だとすると、シングルと、候補を1つずつ消す%n回の小さな仮定が続き、最後に%3。よって%1は%2ではありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1から%2が消えます。</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1から%2が消えます。</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>チェーンの%2個中%1番目のリンク（うち1つは端）。</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>チェーンの%2個中%1番目のリンク。</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>チェーンの%2個中%1番目のリンク（端）。</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>チェーンの%2個中%1番目のリンク。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Cellwrightを閉じる</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>閉じる前にゲームを保存しますか？</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>ゲームを「%1」から読み込めませんでした。</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>ゲームを「%1」に保存できませんでした。</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>名前を付けてゲームを保存...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>ゲームを読み込む...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>ゲームを保存しました。</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>ゲームを読み込みました。</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Cellwrightのゲーム (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>問題 (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>問題の盤面 (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>問題の行 (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>保存したゲームではありません：ファイルが空です。</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>保存したゲームではありません：%2マスのうち%1マスで終わっています。</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>保存したゲームではありません：テキストではなくバイナリデータです。</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>保存したゲームではありません：%1行目に数字がありません。</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>保存したゲームではありません：%1行目が数字ではなく%2です。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>ゲームを保持できません：ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>ゲームを保持できません：フォルダーが読み取り専用です。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>ゲームを保持できません：フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>ゲームを保持できません：フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>ゲームを保持できません：書き込めません。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>ゲームを保持できません：%1。</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>ゲームを保持できません：別のCellwrightが実行中です。</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>前回から保持していたゲームを読み込めませんでした。ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>前回から保持していたゲームを読み込めなかったため、%1として退避しました。</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>プレイ記録を読み込めませんでした。ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>プレイ記録を読み込めなかったため、%1として退避しました。新しい記録を始めます。</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>ファイル名に二重引用符 (&quot;) は使えません。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>ファイル名に * や ? は使えません。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>そのファイルはありません。</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>読み取る権限がありません。</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>循環しているリンクです。</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>ファイルではなく、パイプかソケットです。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>ファイルではなく、デバイスです。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>ファイルではありません。</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>エクストリーム</translation>
    </message>
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>初期数字には解がないため、この問題には評価がありません。</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>初期数字では解が複数あるため、この問題には評価がありません。</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>テクニックではこの問題を最後まで解けないため、評価がありません。</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>問題はすでに解けています：手順は要りません。</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1.%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>評価%1（%2）：最も難しい手は%3、全%n手。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>評価%1（%2）：最も難しい手は%3、全%n手。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>新しいゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>新しい問題(&amp;N)</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>初期数字9個</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>初期数字18個</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>初期数字27個</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>初期数字36個</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>初期数字45個</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>初級(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中級(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>上級(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>エキスパート(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>名前を付けてゲームを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>ゲームを読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>統計(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>印刷プレビュー(&amp;V)...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>問題を印刷(&amp;U)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>問題をコピー(&amp;O)</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>形式を選んでコピー(&amp;A)</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>.sdk形式の盤面(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>印刷用の盤面(&amp;P)</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>メモ付きの盤面(&amp;M)</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>問題を貼り付け(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>最初からやり直す(&amp;S)</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>一時停止(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>メモモード(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>メモをすべて記入(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>メモを消去(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>次の一手を解説(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>時計を表示(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>サポート(&amp;S)</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>寄付する(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>このプログラムについて(&amp;A)...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>解く</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>「%1」を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>「%1」をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>エクストリーム(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>練習(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Pointing</source>
        <translation>ポインティング(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Claiming</source>
        <translation>クレーミング(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Naked pair</source>
        <translation>ネイキッドペア(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>ヒドゥンペア(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>X-Wing(&amp;X)</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>ネイキッドトリプル(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>ソードフィッシュ(&amp;S)</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>ヒドゥントリプル(&amp;T)</translation>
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
        <translation>ユニークレクタングル タイプ1(&amp;1)</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>ユニークレクタングル タイプ2(&amp;2)</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>ユニークレクタングル タイプ3(&amp;3)</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>ユニークレクタングル タイプ4(&amp;4)</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>ネイキッドクアッド(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>ジェリーフィッシュ(&amp;J)</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>ヒドゥンクアッド(&amp;I)</translation>
    </message>
    <message>
        <source>Bi&amp;value universal grave</source>
        <translation>BUG（バイバリュー・ユニバーサル・グレイブ）(&amp;V)</translation>
    </message>
    <message>
        <source>S&amp;kyscraper</source>
        <translation>スカイスクレイパー(&amp;K)</translation>
    </message>
    <message>
        <source>2-Strin&amp;g Kite</source>
        <translation>2ストリングカイト(&amp;G)</translation>
    </message>
    <message>
        <source>T&amp;urbot fish</source>
        <translation>ターボットフィッシュ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Finned X-Wing</source>
        <translation>フィン付きX-Wing(&amp;F)</translation>
    </message>
    <message>
        <source>Sashi&amp;mi X-Wing</source>
        <translation>サシミX-Wing(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;W-Wing</source>
        <translation>W-Wing(&amp;W)</translation>
    </message>
    <message>
        <source>Finne&amp;d Swordfish</source>
        <translation>フィン付きソードフィッシュ(&amp;D)</translation>
    </message>
    <message>
        <source>Sashimi Sw&amp;ordfish</source>
        <translation>サシミソードフィッシュ(&amp;O)</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>シンプルカラーリング(&amp;L)</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>Xチェーン</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XYチェーン</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>交互推論チェーン(&amp;R)</translation>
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
        <translation>ハウス・フォーシングチェーン</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>マス・フォーシングチェーン(&amp;E)</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>背理法(&amp;B)</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>この問題を評価(&amp;I)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Cellwrightの問題</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>初期数字のほかに印刷するもの：</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>記入した数字(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>メモ(&amp;P)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>問題を「%1」に印刷できませんでした。</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwrightは印刷できません：印刷用の部品を「%1」から読み込めませんでした。%2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwrightは印刷できません：「%1」は別のバージョンのCellwrightのものです。</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>問題を印刷...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Cellwrightの問題集</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>問題数(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>難易度(&amp;G)：</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>1ページの問題数(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>最後のページに解答を付ける(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>問題を作成しています（%1/%2）...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>ページを印刷しています（%1/%2）...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>問題集を「%1」に印刷できませんでした。</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>問題%1 · %2 · 第%3秒</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>問題%1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>問題ではありません：SudokuWikiのリンクのマスが%n個です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>問題ではありません：SudokuWikiのリンクのマスが%n個です。</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>問題ではありません：HoDoKuの行の盤面にマス以外のものがあります。</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>問題ではありません：HoDoKuの行のマスが%n個です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>問題ではありません：HoDoKuの行のマスが%n個です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>問題ではありません：マスが%n個です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>問題ではありません：マスが%n個です。</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>問題ではありません：%1行目が9マスの行になっていません。</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>問題ではありません：テキストではなくバイナリデータです。</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>問題ではありません：空きマスには点かゼロが必要です。</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>問題ではありません：盤面がありません。</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>問題ではありません：空です。</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>81文字の行</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>81文字の行のリスト（.sdm）</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>.sdk形式の盤面</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>印刷用の盤面</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>メモ付きの盤面</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>SudokuWikiのリンク</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>HoDoKuの行</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>Cellwrightの保存したゲーム</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>初期数字なし</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>初期数字%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>初期数字%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>何も貼り付けませんでした。%1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>問題の初期数字が矛盾しています：%1。</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>%2に含まれる%1問のうち最初の問題を貼り付けました：%3。</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>%2に含まれる%1問のうち最初の問題を読み込みました：%3。</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>%1を貼り付けました：%2。</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>%1を読み込みました：%2。</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>この問題には解がありません。</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>この問題の解は1つだけです。</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>この問題には解が複数あります。</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>%1としてコピーしました。</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>クリップボードにテキストがありません。</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>ヒントなし</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>タイムの中央値</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>種類別の開始・クリアした問題数とタイム</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>統計をリセット(&amp;R)</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>連続記録はまだありません：今日問題を解くと始まります。</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>現在の連続記録：%n日連続で問題をクリア。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>現在の連続記録：%n日連続で問題をクリア。</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>統計をリセットしますか？すべての回数、ベストタイム、連続記録がゼロからやり直しになります。</translation>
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
        <translation>%2行%1列にヒントを出しました。「ヒント」でもう1つ、「解く」で盤面全体を解きます。</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>初期数字%1個で新しいゲームを始めました。「ヒント」で手助け、「解く」で盤面全体を解きます。</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>正しい解にたどり着きました！「リセット」で盤面を消去します。</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>解が見つかりませんでした。入力した数字を確認してください。「リセット」で盤面を消去します。</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>おめでとうございます。もうヒントは要りません！盤面は解けました。「リセット」で盤面を消去します。</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>新しい問題を作成しています。お待ちください...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>問題を初期数字からやり直します。時計も最初からです。</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>消すものがありません：「最初からやり直す」は初期数字を残し、ほかをすべて消します。</translation>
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
        <translation>%1時間%2分</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left.</source>
        <translation>
            <numerusform>残り%nマス。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>残り%nマス。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%nマスが矛盾しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%nマスが矛盾しています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>%1で解けました。次の問題は「ファイル &gt; 新しい問題」から。</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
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
        <translation>プレイ時間 %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>%1で解けました。%2のベストタイムです。次の問題は「ファイル &gt; 新しい問題」から。</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>盤面が埋まりました。</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>盤面が埋まりましたが、%nマスが矛盾しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>盤面が埋まりましたが、%nマスが矛盾しています。</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>新しいゲームは「ファイル &gt; 新しい問題」から。自分で数字を入力して「解く」を押すと解を求めます。「ヒント」を押すと1マスずつ手助けします。</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>解けました！次の問題は「ファイル &gt; 新しい問題」から。</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>おかえりなさい。ゲームは前回のままです：%1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>メモモード オン：数字キーでメモを記入します。</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>メモモード オフ：数字キーで数字を入力します。</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>一時停止中です。「再開」か数字キーで続けます。</translation>
    </message>
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>練習用の問題：%1。候補はすべて記入済みで、これより難しい手は要りません。行き詰まったら「編集 &gt; 次の一手を解説」を選んでください。</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>練習用の問題：%1。候補はすべて記入済みで、これより難しい手は要りません。行き詰まったら「編集 &gt; 次の一手を解説」を選んでください。</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>%1を練習できる問題がありません。</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>盤面が空なので、評価する問題がありません。「ファイル &gt; 新しい問題」を選ぶか、問題を入力してください。</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>問題を評価しています...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>ヒドゥンシングル</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>ヒドゥンシングル</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>ネイキッドシングル</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>ネイキッドシングル</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>ポインティング</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>クレーミング</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>ネイキッドペア</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>ネイキッドペア</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>ヒドゥンペア</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>ヒドゥンペア</translation>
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
        <translation>ネイキッドトリプル</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>ネイキッドトリプル</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>ソードフィッシュ</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>ソードフィッシュ</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>ヒドゥントリプル</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>ヒドゥントリプル</translation>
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
        <translation>ユニークレクタングル タイプ1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>ユニークレクタングル タイプ1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>ユニークレクタングル タイプ2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>ユニークレクタングル タイプ2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>ユニークレクタングル タイプ3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>ユニークレクタングル タイプ3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>ユニークレクタングル タイプ4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>ユニークレクタングル タイプ4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>ネイキッドクアッド</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>ネイキッドクアッド</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>ジェリーフィッシュ</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>ジェリーフィッシュ</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>ヒドゥンクアッド</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>ヒドゥンクアッド</translation>
    </message>
    <message>
        <source>bivalue universal grave</source>
        <translation>BUG（バイバリュー・ユニバーサル・グレイブ）</translation>
    </message>
    <message>
        <source>a bivalue universal grave</source>
        <translation>BUG（バイバリュー・ユニバーサル・グレイブ）</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>スカイスクレイパー</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>スカイスクレイパー</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>2ストリングカイト</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>2ストリングカイト</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>ターボットフィッシュ</translation>
    </message>
    <message>
        <source>a Turbot fish</source>
        <translation>ターボットフィッシュ</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>フィン付きX-Wing</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>フィン付きX-Wing</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>サシミX-Wing</translation>
    </message>
    <message>
        <source>a sashimi X-Wing</source>
        <translation>サシミX-Wing</translation>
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
        <translation>フィン付きソードフィッシュ</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>フィン付きソードフィッシュ</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>サシミソードフィッシュ</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>サシミソードフィッシュ</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>シンプルカラーリング</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>Xチェーン</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>Xチェーン</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XYチェーン</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>XYチェーン</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>交互推論チェーン</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>交互推論チェーン</translation>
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
        <translation>ハウス・フォーシングチェーン</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>ハウス・フォーシングチェーン</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>マス・フォーシングチェーン</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>マス・フォーシングチェーン</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>背理法</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>背理法</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>新しい問題</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>ゲームの読み込み</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>問題の貼り付け</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>最初からやり直し</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>メモの記入</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>メモの消去</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>次の一手の解説</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>解く</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>初期数字</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>ヒントで配置</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>メモ %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>%1と矛盾</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>%1行%2列の数字</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>1列</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>2列</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>3列</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>4列</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>5列</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>6列</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>7列</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>8列</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>9列</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>1行</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>2行</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>3行</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>4行</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>5行</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>6行</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>7行</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>8行</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>9行</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>解く</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>プレイ時間</translation>
    </message>
</context>
</TS>
