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

このプログラムを気に入ったら、または次のバージョンへのご要望があれば、メールをください。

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
