<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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

Напишите мне, если программа вам понравилась или у вас есть идеи для новой версии.

Приятной игры!</translation>
    </message>
    <message>
        <source>Please make a donation (and help me pay for college) by visiting %1</source>
        <translation>Сделайте пожертвование (и помогите мне оплатить учёбу) на странице %1</translation>
    </message>
    <message>
        <source>Donate a buck or two...</source>
        <translation>Пожертвовать пару долларов...</translation>
    </message>
    <message>
        <source>About Cellwright...</source>
        <translation>О программе Cellwright...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>by the Cellwright team</source>
        <translation>Команда Cellwright</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>блок %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several cells</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two cells of several</comment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cell</source>
        <translation>
            <numerusform>%1 и ещё %n клетка</numerusform>
            <numerusform>%1 и ещё %n клетки</numerusform>
            <numerusform>%1 и ещё %n клеток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more cells</source>
        <translation>
            <numerusform>%1 и ещё %n клетка</numerusform>
            <numerusform>%1 и ещё %n клетки</numerusform>
            <numerusform>%1 и ещё %n клеток</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Play, solve and make Sudoku puzzles.</source>
        <translation>Играйте, решайте и составляйте судоку.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the help</comment>
        <translation>файл</translation>
    </message>
    <message>
        <source>A saved game or a puzzle in any of the formats Load Game reads.</source>
        <translation>Сохранённая игра или головоломка в любом формате, который читает «Загрузить игру».</translation>
    </message>
    <message>
        <source>[file]</source>
        <comment>the argument in the help&apos;s first line</comment>
        <translation>[файл]</translation>
    </message>
    <message numerus="yes">
        <source>cellwright: one file at a time, please; %n were given.</source>
        <translation>
            <numerusform>cellwright: укажите только один файл; указан %n.</numerusform>
            <numerusform>cellwright: укажите только один файл; указано %n.</numerusform>
            <numerusform>cellwright: укажите только один файл; указано %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Sudoku Puzzle</source>
        <translation>Головоломка судоку</translation>
    </message>
    <message>
        <source>Solve, play and create 9×9 number-placement puzzles</source>
        <translation>Решайте, играйте и составляйте числовые головоломки 9×9</translation>
    </message>
    <message>
        <source>sudoku;puzzle;number;logic;</source>
        <translation>sudoku;судоку;головоломка;числа;логика;</translation>
    </message>
    <message>
        <source>Solve, play and create Sudoku puzzles</source>
        <translation>Решайте, играйте и составляйте судоку</translation>
    </message>
    <message>
        <source>Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into its grid and let it solve the whole grid, or ask for one hint at a time.</source>
        <translation>Cellwright — небольшая программа для числовой головоломки 9×9. Введите головоломку в её сетку и дайте программе решить всю сетку или просите по одной подсказке.</translation>
    </message>
    <message>
        <source>New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert</source>
        <translation>Новые головоломки с 9, 18, 27, 36 или 45 открытыми цифрами или с единственным решением, от лёгких до экспертных</translation>
    </message>
    <message>
        <source>A hint reveals the solution of one empty cell</source>
        <translation>Подсказка открывает решение одной пустой клетки</translation>
    </message>
    <message>
        <source>Games are saved to small text files and loaded back</source>
        <translation>Игры сохраняются в небольшие текстовые файлы и загружаются из них</translation>
    </message>
    <message>
        <source>Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, printed and pencil-mark grids, SudokuWiki links and HoDoKu lines</source>
        <translation>Головоломки вставляются, копируются и открываются в распространённых текстовых форматах: строки из 81 символа, .sdk, печатные сетки и сетки с пометками, ссылки SudokuWiki и строки HoDoKu</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>%1  Highlighted: %2.</source>
        <translation>%1  Выделено: %2.</translation>
    </message>
    <message>
        <source>Done.  Choose Explain Next Step again for the next one.</source>
        <translation>Готово.  Чтобы увидеть следующий шаг, снова выберите «Объяснить следующий шаг».</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>between two items of a list, before the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two items of a list of choices</comment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>between two clauses of a sentence</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>rows %1</source>
        <comment>two or more rows by their numbers: rows 2 and 7</comment>
        <translation>строки %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <comment>two or more columns by their numbers: columns 2 and 7</comment>
        <translation>столбцы %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <comment>a row and the columns of cells in it</comment>
        <translation>строка %1, %2</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <comment>a column and the rows of cells in it</comment>
        <translation>столбец %1, %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <comment>cells and the digits they lose</comment>
        <translation>%1 — исключено %2</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <comment>a rectangle&apos;s four corners</comment>
        <translation>строки %1 и %2, столбцы %3 и %4</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <comment>where a trial ends</comment>
        <translation>в группе «%1» не осталось бы места для %2</translation>
    </message>
    <message>
        <source>%1 would have no candidate left</source>
        <comment>where a trial ends</comment>
        <translation>у клетки %1 не осталось бы кандидатов</translation>
    </message>
    <message>
        <source>singles would then give %1</source>
        <comment>a clause of a trial</comment>
        <translation>тогда одиночки дали бы %1</translation>
    </message>
    <message>
        <source>singles would give %1</source>
        <comment>a clause of a trial</comment>
        <translation>одиночки дали бы %1</translation>
    </message>
    <message>
        <source>then %1 could not be %2, for %3</source>
        <comment>a clause of a trial: a candidate refuted by an inner trial</comment>
        <translation>тогда в %1 не могло бы стоять %2, поскольку %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1; значит, %2</translation>
    </message>
    <message>
        <source>%1, and then %2</source>
        <comment>a trial&apos;s clauses and its end</comment>
        <translation>%1, а затем %2</translation>
    </message>
    <message>
        <source>%1 can hold only %2.</source>
        <translation>%1: возможно только %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3.</source>
        <translation>В группе «%1» место для %2 — только %3.</translation>
    </message>
    <message>
        <source>The pivot: can hold only %1.</source>
        <translation>Опорная клетка: возможно только %1.</translation>
    </message>
    <message>
        <source>A wing: can hold only %1.</source>
        <translation>Крыло: возможно только %1.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2.</source>
        <translation>%1 — четыре клетки в двух блоках; в двух из них возможны только %2.</translation>
    </message>
    <message>
        <source>XYZ-Wing with its pivot at %1.</source>
        <translation>XYZ-Wing, опорная клетка: %1.</translation>
    </message>
    <message>
        <source>Unique rectangle of type %1 in %2.</source>
        <translation>Уникальный прямоугольник типа %1: %2.</translation>
    </message>
    <message>
        <source>Bivalue universal grave at %1.</source>
        <translation>Бивалентная универсальная могила (BUG): %1.</translation>
    </message>
    <message>
        <source>Skyscraper on %1 in %2.</source>
        <translation>Небоскрёб на цифре %1: %2.</translation>
    </message>
    <message>
        <source>2-String Kite on %1 in %2 and %3.</source>
        <translation>Воздушный змей на цифре %1: %2 и %3.</translation>
    </message>
    <message>
        <source>Turbot fish on %1 in %2 and %3.</source>
        <translation>Рыба-тюрбо на цифре %1: %2 и %3.</translation>
    </message>
    <message>
        <source>Finned X-Wing on %1 in %2.</source>
        <translation>X-Wing с плавником на цифре %1: %2.</translation>
    </message>
    <message>
        <source>Sashimi X-Wing on %1 in %2.</source>
        <translation>X-Wing сашими на цифре %1: %2.</translation>
    </message>
    <message>
        <source>Finned Swordfish on %1 in %2.</source>
        <translation>Рыба-меч с плавником на цифре %1: %2.</translation>
    </message>
    <message>
        <source>Sashimi Swordfish on %1 in %2.</source>
        <translation>Рыба-меч сашими на цифре %1: %2.</translation>
    </message>
    <message>
        <source>W-Wing on %1 and %2.</source>
        <translation>W-Wing: %1 и %2.</translation>
    </message>
    <message>
        <source>Colour wrap on %1.</source>
        <translation>Противоречие цветов на цифре %1.</translation>
    </message>
    <message>
        <source>Colour trap on %1.</source>
        <translation>Ловушка цветов на цифре %1.</translation>
    </message>
    <message>
        <source>X-Chain on %1 from %2 to %3.</source>
        <translation>X-цепь на цифре %1: %2 → %3.</translation>
    </message>
    <message>
        <source>XY-Chain from %1 to %2.</source>
        <translation>XY-цепь: %1 → %2.</translation>
    </message>
    <message>
        <source>Alternating inference chain from %1 to %2.</source>
        <translation>Цепь чередующихся выводов: %1 → %2.</translation>
    </message>
    <message>
        <source>Almost locked sets in %1 and %2.</source>
        <translation>Почти закрытые наборы: %1 и %2.</translation>
    </message>
    <message>
        <source>ALS-XY-Wing with its pivot set in %1.</source>
        <translation>ALS-XY-Wing, опорный набор: %1.</translation>
    </message>
    <message>
        <source>Unit forcing chain on %1 in %2.</source>
        <translation>Форсирующая цепь по группе на цифре %1: %2.</translation>
    </message>
    <message>
        <source>Cell forcing chain from %1.</source>
        <translation>Форсирующая цепь от клетки: %1.</translation>
    </message>
    <message>
        <source>Proof by contradiction at %1.</source>
        <translation>Доказательство от противного: %1.</translation>
    </message>
    <message>
        <source>%1 can hold only %2; %3 only %4; %5 only %6.  If the first does not hold %7, one of the others does, so no cell that sees all three can hold %7.</source>
        <translation>%1: возможно только %2; %3: только %4; %5: только %6.  Если в первой клетке нет %7, то она есть в одной из других, поэтому в клетках, видящих все три, %7 исключается.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes, and three of them can hold only %2.  Were %3 to hold one of them too, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %3 cannot hold %4.</source>
        <translation>%1 — четыре клетки в двух блоках, и в трёх из них возможны только %2.  Будь в клетке %3 одна из них, цифры в четырёх клетках можно было бы поменять местами, и решений было бы два.  Решение единственно, поэтому клетка %3 не может содержать %4.</translation>
    </message>
    <message>
        <source>%1 are four cells in two boxes; two of them can hold only %2, the other two only those and %3.  Were neither of the other two %3, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: %4 or %5 holds %3, and no cell that sees both can hold %3.</source>
        <translation>%1 — четыре клетки в двух блоках; в двух из них возможны только %2, в двух других — только они и %3.  Если бы ни одна из двух других не содержала %3, цифры в четырёх клетках можно было бы поменять местами, и решений было бы два.  Решение единственно, поэтому %4 или %5 содержит %3, и в видящих обе клетках %3 исключается.</translation>
    </message>
    <message>
        <source>This relies on the puzzle having one solution: %1 or %2 holds one of %3, their digits beyond those two, or the four cells could take the two digits either way round.</source>
        <translation>Решение единственно, поэтому %1 или %2 содержит одну из цифр %3 (их цифр сверх этих двух), иначе цифры в четырёх клетках можно было бы поменять местами.</translation>
    </message>
    <message numerus="yes">
        <source>With %1, which can hold only %2, that leaves %3 to %n places in %4, so no other cell of %4 can hold %5.</source>
        <translation>
            <numerusform>Вместе с клетками %1 (возможно только %2) для %3 остаётся %n место в группе «%4», поэтому ни одна другая клетка группы «%4» не может содержать %5.</numerusform>
            <numerusform>Вместе с клетками %1 (возможно только %2) для %3 остаются %n места в группе «%4», поэтому ни одна другая клетка группы «%4» не может содержать %5.</numerusform>
            <numerusform>Вместе с клетками %1 (возможно только %2) для %3 остаётся %n мест в группе «%4», поэтому ни одна другая клетка группы «%4» не может содержать %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 and %4, so one of them holds it; were either to hold %5, the four cells could take the two digits either way round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: neither can hold %5.</source>
        <translation>В группе «%1» место для %2 — только %3 и %4, и будь в любой из них %5, цифры в четырёх клетках можно было бы поменять местами — решений было бы два.  Решение единственно, поэтому в них %5 исключается.</translation>
    </message>
    <message>
        <source>Every empty cell but %1 can hold only two digits, and in every row, column and box each digit can go in two places or none, but for %2 in the units of %1.  Were %1 not %2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: %1 holds %2.</source>
        <translation>Во всех пустых клетках, кроме %1, возможны только две цифры, и в каждой строке, столбце и блоке каждая цифра может стоять в двух местах или ни в одном, кроме %2 в группах клетки %1.  Если бы клетка %1 не содержала %2, у головоломки не было бы решений или было бы несколько.  Решение единственно, поэтому %1 содержит %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, and in %4 only in %5.</source>
        <translation>В группе «%1» место для %2 — только %3, в группе «%4» — только %5.</translation>
    </message>
    <message>
        <source>%1 and %2 see each other, so they cannot both hold %3: %4 or %5 holds it, and no cell that sees both can hold %3.</source>
        <translation>%1 и %2 видят друг друга, поэтому %3 — не в обеих: её содержит %4 или %5, и в видящих обе клетках %3 исключается.</translation>
    </message>
    <message>
        <source>%1 and %2 can hold only %3.  In %4, %5 can go only in %6, which sees the first, and %7, which sees the second; so the two cells cannot both hold %5: one of them holds %8, and no cell that sees both can hold %8.</source>
        <translation>%1 и %2: возможны только %3.  В группе «%4» место для %5 — только %6 (видит первую) и %7 (видит вторую), так что %5 есть не в обеих клетках: в одной из них %8, и в видящих обе клетках %8 исключается.</translation>
    </message>
    <message>
        <source>Joined by strong links (units where %1 has only two places), the places of %1 take two colours: %2 one, %3 the other.  One colour holds %1 in all its cells.</source>
        <translation>Места для %1, соединённые сильными связями (группами, где у %1 только два места), получают два цвета: %2 — один, %3 — другой.  Один из цветов содержит %1 во всех своих клетках.</translation>
    </message>
    <message>
        <source>Two cells of the first colour see each other, so it is not that one: none of %1 can hold %2.</source>
        <translation>Две клетки первого цвета видят друг друга, значит, это не он: ни одна из клеток %1 не может содержать %2.</translation>
    </message>
    <message>
        <source>A cell that sees both colours cannot hold %1: %2.</source>
        <translation>Клетка, видящая оба цвета, не может содержать %1: %2.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 holds %4, and no cell that sees both can hold %4.</source>
        <translation>%1.  Через = верен хотя бы один кандидат, через – не более одного.  Значит, %2 или %3 содержит %4, и в видящих обе клетках %4 исключается.</translation>
    </message>
    <message>
        <source>%1.  Of two candidates joined by =, one at least is true; of two joined by –, one at most.  So %2 or %3 is true, and %4.</source>
        <translation>%1.  Через = верен хотя бы один кандидат, через – не более одного.  Значит, верно %2 или %3, и %4.</translation>
    </message>
    <message>
        <source>Every %1 of the one sees every %1 of the other, so at most one of them holds %1, and the other holds all its other digits: one of them holds %2, and no cell that sees every %2 of both can hold %2.</source>
        <translation>Каждая %1 одного набора видит каждую %1 другого, поэтому %1 есть не более чем в одном из них, а другой содержит все свои остальные цифры: один из них содержит %2, и в клетках, видящих все %2 обоих наборов, %2 исключается.</translation>
    </message>
    <message>
        <source>The first set, the pivot, shares %1 with the second and %2 with the third, and of two sets that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds %1 or %2; so the second lacks %1 or the third lacks %2, and that one holds all its other digits: one of them holds %3, and no cell that sees every %3 of both can hold %3.</source>
        <translation>Первый набор, опорный, делит %1 со вторым и %2 с третьим, а из двух наборов, деливших такую цифру, её содержит не более одного.  В опорном наборе не хватает лишь одной из его цифр, поэтому он содержит %1 или %2; значит, во втором нет %1 или в третьем нет %2, и этот набор содержит все свои остальные цифры: один из них содержит %3, и в клетках, видящих все %3 обоих, %3 исключается.</translation>
    </message>
    <message>
        <source>if %1 holds %2, that alone rules it out</source>
        <comment>a branch of a forcing chain</comment>
        <translation>%1 = %2: одно это исключает кандидата</translation>
    </message>
    <message>
        <source>if %1 holds %2, singles give %3</source>
        <comment>a branch of a forcing chain</comment>
        <translation>%1 = %2: одиночки дают %3</translation>
    </message>
    <message>
        <source>%1.  Either way, %2 holds %3.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  В любом случае %2 содержит %3.</translation>
    </message>
    <message>
        <source>%1.  Either way, %2.</source>
        <comment>a forcing chain&apos;s branches</comment>
        <translation>%1.  В итоге: %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, every way to fill the grid on from there would come to a cell with no candidate left, as a search shows.  So %1 is not %2.</source>
        <translation>Если бы в клетке %1 стояла %2, то, как показывает перебор, любой способ заполнять сетку дальше привёл бы к клетке без кандидатов.  Значит, в клетке %1 не %2.</translation>
    </message>
    <message>
        <source>If %1 were %2, %3.  So %1 is not %2.</source>
        <translation>Если бы в клетке %1 стояла %2, %3.  Значит, в клетке %1 не %2.</translation>
    </message>
    <message>
        <source>A place for %1 in %2.</source>
        <translation>Место для %1 в группе «%2».</translation>
    </message>
    <message>
        <source>With the rectangle&apos;s roof, part of a subset: can hold only %1.</source>
        <translation>Вместе с крышей прямоугольника — часть подмножества: возможно только %1.</translation>
    </message>
    <message>
        <source>A corner of the rectangle: can hold only %1.</source>
        <translation>Угол прямоугольника: возможно только %1.</translation>
    </message>
    <message>
        <source>The one cell with three candidates: %1.</source>
        <translation>Единственная клетка с тремя кандидатами: %1.</translation>
    </message>
    <message>
        <source>A fin: a place for %1 in %2 outside %3.</source>
        <translation>Плавник: место для %1 в группе «%2» вне групп «%3».</translation>
    </message>
    <message>
        <source>One of the two places for %1 in %2.</source>
        <translation>Одно из двух мест для %1 в группе «%2».</translation>
    </message>
    <message>
        <source>%1 here takes the first colour.</source>
        <translation>%1 здесь получает первый цвет.</translation>
    </message>
    <message>
        <source>%1 here takes the second colour.</source>
        <translation>%1 здесь получает второй цвет.</translation>
    </message>
    <message>
        <source>On the chain: %1.</source>
        <translation>В цепи: %1.</translation>
    </message>
    <message>
        <source>In the first almost locked set: can hold only %1.</source>
        <translation>В первом почти закрытом наборе: возможно только %1.</translation>
    </message>
    <message>
        <source>In the second almost locked set: can hold only %1.</source>
        <translation>Во втором почти закрытом наборе: возможно только %1.</translation>
    </message>
    <message>
        <source>In the third almost locked set: can hold only %1.</source>
        <translation>В третьем почти закрытом наборе: возможно только %1.</translation>
    </message>
    <message>
        <source>Holds %1 either way.</source>
        <translation>В любом случае содержит %1.</translation>
    </message>
    <message>
        <source>Assumed to hold %1.</source>
        <translation>Предполагается, что здесь %1.</translation>
    </message>
    <message>
        <source>Each of its candidates, %1, leads to the same deduction.</source>
        <translation>Каждый из её кандидатов (%1) ведёт к одному и тому же выводу.</translation>
    </message>
    <message>
        <source>A place for %1 in %2: each leads to the same deduction.</source>
        <translation>Место для %1 в группе «%2»: каждое ведёт к одному и тому же выводу.</translation>
    </message>
    <message>
        <source>would hold %1 if %2 held %3</source>
        <comment>what a cell of a forcing chain would hold in one branch</comment>
        <translation>содержала бы %1, если бы %2 содержала %3</translation>
    </message>
    <message>
        <source>would then have no candidate left</source>
        <comment>a cell where a trial ends</comment>
        <translation>тогда осталась бы без кандидатов</translation>
    </message>
    <message>
        <source>Loses a candidate on the way.</source>
        <translation>По ходу теряет кандидата.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence made of what a cell would hold</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Naked pair in %1.</source>
        <translation>Открытая пара: %1.</translation>
    </message>
    <message>
        <source>Naked triple in %1.</source>
        <translation>Открытая тройка: %1.</translation>
    </message>
    <message>
        <source>Naked quad in %1.</source>
        <translation>Открытая четвёрка: %1.</translation>
    </message>
    <message>
        <source>Hidden pair in %1.</source>
        <translation>Скрытая пара: %1.</translation>
    </message>
    <message>
        <source>Hidden triple in %1.</source>
        <translation>Скрытая тройка: %1.</translation>
    </message>
    <message>
        <source>Hidden quad in %1.</source>
        <translation>Скрытая четвёрка: %1.</translation>
    </message>
    <message>
        <source>Hidden single in %1.</source>
        <translation>Скрытая одиночка: %1.</translation>
    </message>
    <message>
        <source>Naked single at %1.</source>
        <translation>Открытая одиночка: %1.</translation>
    </message>
    <message>
        <source>Locked candidates: in %1, %2 can go only in %3.</source>
        <translation>Запертые кандидаты: %1 — место для %2 только в группе «%3».</translation>
    </message>
    <message>
        <source>X-Wing on %1 in %2.</source>
        <translation>X-Wing на цифре %1: %2.</translation>
    </message>
    <message>
        <source>Swordfish on %1 in %2.</source>
        <translation>Рыба-меч на цифре %1: %2.</translation>
    </message>
    <message>
        <source>Jellyfish on %1 in %2.</source>
        <translation>Медуза на цифре %1: %2.</translation>
    </message>
    <message>
        <source>XY-Wing with its pivot at %1.</source>
        <translation>XY-Wing, опорная клетка: %1.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3 (%4), so no other cell of %3 can hold %2.</source>
        <translation>В группе «%1» место для %2 — только в группе «%3» (%4), поэтому ни одна другая клетка группы «%3» не может содержать %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2 between them, so no other cell of %3 can hold %4.</source>
        <translation>%1: вместе возможны только %2, поэтому ни одна другая клетка группы «%3» не может содержать %4.</translation>
    </message>
    <message>
        <source>In %1, the digits %2 can go only in %3, so those cells can hold no other digit.</source>
        <translation>В группе «%1» место для цифр %2 — только %3, поэтому в этих клетках не может быть других цифр.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those rows can hold %2.</source>
        <translation>В группах «%1» место для %2 — только %3, поэтому ни одна другая клетка этих строк не может содержать %2.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, so no other cell of those columns can hold %2.</source>
        <translation>В группах «%1» место для %2 — только %3, поэтому ни одна другая клетка этих столбцов не может содержать %2.</translation>
    </message>
    <message>
        <source>%1 can hold only %2.  If it holds %3, %4 holds %5; if it holds %6, %7 holds %5.  Either way, no cell that sees both can hold %5.</source>
        <translation>%1: возможно только %2.  Если здесь %3, то %4 содержит %5; если здесь %6, то %7 содержит %5.  В любом случае в видящих обе клетках %5 исключается.</translation>
    </message>
    <message>
        <source>Can hold only %1.</source>
        <translation>Возможно только %1.</translation>
    </message>
    <message>
        <source>%1 can go only here in %2.</source>
        <translation>В группе «%2» место для %1 — только здесь.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of %2.</source>
        <translation>Содержит %1, что исключает %1 в клетке %2.</translation>
    </message>
    <message>
        <source>Holds %1, which rules %1 out of cells of %2.</source>
        <translation>Содержит %1, что исключает %1 в клетках группы «%2».</translation>
    </message>
    <message>
        <source>%1 can go here in %2.</source>
        <translation>В группе «%2» %1 может стоять здесь.</translation>
    </message>
    <message>
        <source>Part of the pair: can hold only %1.</source>
        <translation>Часть пары: возможно только %1.</translation>
    </message>
    <message>
        <source>Part of the triple: can hold only %1.</source>
        <translation>Часть тройки: возможно только %1.</translation>
    </message>
    <message>
        <source>Part of the quad: can hold only %1.</source>
        <translation>Часть четвёрки: возможно только %1.</translation>
    </message>
    <message>
        <source>One of the places for %1 in %2.</source>
        <translation>Одно из мест для %1 в группе «%2».</translation>
    </message>
    <message>
        <source>Loses %1.</source>
        <translation>Теряет %1.</translation>
    </message>
    <message>
        <source>%1 holds %2, which clashes with %3.</source>
        <translation>%1 содержит %2, что конфликтует с %3.</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3.</source>
        <translation>%1 дважды содержит %2: %3.</translation>
    </message>
    <message>
        <source>Holds %1, which clashes with %2.</source>
        <translation>Содержит %1, что конфликтует с %2.</translation>
    </message>
    <message>
        <source>Holds the other %1 of %2.</source>
        <translation>Содержит вторую %1 группы «%2».</translation>
    </message>
    <message>
        <source>%1 holds %2, which does not fit the solution.</source>
        <translation>%1 содержит %2, что не сходится с решением.</translation>
    </message>
    <message>
        <source>The solution has another digit at %1.</source>
        <translation>В решении здесь другая цифра: %1.</translation>
    </message>
    <message>
        <source>Holds %1, which does not fit the solution.</source>
        <translation>Содержит %1, что не сходится с решением.</translation>
    </message>
    <message>
        <source>The pencil marks at %1 leave out its digit.</source>
        <translation>Пометки в клетке %1 не включают её цифру.</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the solution has another digit there.</source>
        <translation>%1 — пометки %2, но в решении здесь другая цифра.</translation>
    </message>
    <message>
        <source>Pencil marks %1 leave out its digit.</source>
        <translation>Пометки %1 не включают её цифру.</translation>
    </message>
    <message>
        <source>The clues have no solution.</source>
        <translation>У исходных цифр нет решения.</translation>
    </message>
    <message>
        <source>No completion exists for the digits shown.</source>
        <translation>Показанные цифры нельзя дополнить до решения.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Исходные цифры допускают больше одного решения.  ПОДСКАЗКА покажет цифру одного из них.</translation>
    </message>
    <message>
        <source>The digits shown allow more than one solution.  HINT shows a digit of one of them.</source>
        <translation>Показанные цифры допускают больше одного решения.  ПОДСКАЗКА покажет цифру одного из них.</translation>
    </message>
    <message>
        <source>The puzzle is solved.  There is no next step.</source>
        <translation>Головоломка решена.  Следующего шага нет.</translation>
    </message>
    <message>
        <source>No step is left that singles, locked candidates, pairs, triples, X-Wings, Swordfish or XY-Wings can find.  Press HINT to reveal a digit.</source>
        <translation>Не осталось шагов, которые могли бы найти одиночки, запертые кандидаты, пары, тройки, X-Wing, рыба-меч или XY-Wing.  Нажмите ПОДСКАЗКА, чтобы открыть цифру.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>В группах «%1» место для %2 — только %3, кроме плавников: %4.  %2 стоит либо в плавнике, либо в этих строках на линиях «%3»; поэтому в группе «%5» на линиях «%6» вне «%1» %2 исключается.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fins at %4.  Either a fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>В группах «%1» место для %2 — только %3, кроме плавников: %4.  %2 стоит либо в плавнике, либо в этих столбцах на линиях «%3»; поэтому в группе «%5» на линиях «%6» вне «%1» %2 исключается.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those rows hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>В группах «%1» место для %2 — только %3, кроме плавника: %4.  %2 стоит либо в плавнике, либо в этих строках на линиях «%3»; поэтому в группе «%5» на линиях «%6» вне «%1» %2 исключается.</translation>
    </message>
    <message>
        <source>In %1, %2 can go only in %3, but for the fin at %4.  Either the fin holds %2, or those columns hold it in %3; so no cell of %6 in %5, outside %1, can hold %2.</source>
        <translation>В группах «%1» место для %2 — только %3, кроме плавника: %4.  %2 стоит либо в плавнике, либо в этих столбцах на линиях «%3»; поэтому в группе «%5» на линиях «%6» вне «%1» %2 исключается.</translation>
    </message>
    <message>
        <source>The first set, %1, can hold only %2.</source>
        <translation>Первый набор (%1): возможны только %2.</translation>
    </message>
    <message>
        <source>The second set, %1, can hold only %2.</source>
        <translation>Второй набор (%1): возможны только %2.</translation>
    </message>
    <message>
        <source>The third set, %1, can hold only %2.</source>
        <translation>Третий набор (%1): возможны только %2.</translation>
    </message>
    <message>
        <source>Each set has one digit more than cells, so it holds all its digits but one.</source>
        <translation>В каждом наборе цифр на одну больше, чем клеток, поэтому он содержит все свои цифры, кроме одной.</translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trial, ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Если бы в клетке %1 стояла %2, последовали бы одиночки и %n меньшая проба, исключающая одного кандидата, а в конце %3.  Значит, в клетке %1 не %2.</numerusform>
            <numerusform>Если бы в клетке %1 стояла %2, последовали бы одиночки и %n меньшие пробы, каждая из которых исключает одного кандидата, а в конце %3.  Значит, в клетке %1 не %2.</numerusform>
            <numerusform>Если бы в клетке %1 стояла %2, последовали бы одиночки и %n меньших проб, каждая из которых исключает одного кандидата, а в конце %3.  Значит, в клетке %1 не %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %1 were %2, singles and %n smaller trials, each ruling out one candidate, would follow, and in the end %3.  So %1 is not %2.</source>
        <translation>
            <numerusform>Если бы в клетке %1 стояла %2, последовали бы одиночки и %n меньшая проба, исключающая одного кандидата, а в конце %3.  Значит, в клетке %1 не %2.</numerusform>
            <numerusform>Если бы в клетке %1 стояла %2, последовали бы одиночки и %n меньшие пробы, каждая из которых исключает одного кандидата, а в конце %3.  Значит, в клетке %1 не %2.</numerusform>
            <numerusform>Если бы в клетке %1 стояла %2, последовали бы одиночки и %n меньших проб, каждая из которых исключает одного кандидата, а в конце %3.  Значит, в клетке %1 не %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 loses %2.</source>
        <comment>one cell loses digits</comment>
        <translation>%1 теряет %2.</translation>
    </message>
    <message>
        <source>%1 lose %2.</source>
        <comment>several cells lose digits</comment>
        <translation>%1 теряют %2.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2, one of them at an end.</source>
        <translation>Звенья цепи %1 из %2, одно из них — на конце.</translation>
    </message>
    <message>
        <source>Chain links %1 of %2.</source>
        <translation>Звенья цепи %1 из %2.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2, at one end.</source>
        <translation>Звено цепи %1 из %2, на конце.</translation>
    </message>
    <message>
        <source>Chain link %1 of %2.</source>
        <translation>Звено цепи %1 из %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Close Cellwright</source>
        <translation>Закрыть Cellwright</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>Сохранить игру перед закрытием?</translation>
    </message>
    <message>
        <source>Your game could not be loaded from &quot;%1&quot;.</source>
        <translation>Не удалось загрузить игру из «%1».</translation>
    </message>
    <message>
        <source>Your game could not be saved to &quot;%1&quot;.</source>
        <translation>Не удалось сохранить игру в «%1».</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Сохранить игру как...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Загрузить игру...</translation>
    </message>
    <message>
        <source>Your game has been saved.</source>
        <translation>Игра сохранена.</translation>
    </message>
    <message>
        <source>Your game has been loaded.</source>
        <translation>Игра загружена.</translation>
    </message>
    <message>
        <source>Cellwright games (*.skg)</source>
        <translation>Игры Cellwright (*.skg)</translation>
    </message>
    <message>
        <source>Puzzles (*.sdk *.sdm *.ss *.txt)</source>
        <translation>Головоломки (*.sdk *.sdm *.ss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Puzzle grid (*.sdk)</source>
        <translation>Сетка головоломки (*.sdk)</translation>
    </message>
    <message>
        <source>Puzzle line (*.txt)</source>
        <translation>Строка головоломки (*.txt)</translation>
    </message>
    <message>
        <source>It is not a saved game: the file is empty.</source>
        <translation>Это не сохранённая игра: файл пуст.</translation>
    </message>
    <message>
        <source>It is not a saved game: it ends after %1 of %2 cells.</source>
        <translation>Это не сохранённая игра: файл обрывается после %1 из %2 клеток.</translation>
    </message>
    <message>
        <source>It is not a saved game: it holds binary data, not text.</source>
        <translation>Это не сохранённая игра: в файле двоичные данные, а не текст.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 has no number.</source>
        <translation>Это не сохранённая игра: в строке %1 нет числа.</translation>
    </message>
    <message>
        <source>It is not a saved game: line %1 holds %2, not a digit.</source>
        <translation>Это не сохранённая игра: в строке %1 стоит %2, а не цифра.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: the disk is full.</source>
        <translation>Текущую игру не удаётся сохранить: диск заполнен.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder is read-only.</source>
        <translation>Текущую игру не удаётся сохранить: её папка доступна только для чтения.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be written to.</source>
        <translation>Текущую игру не удаётся сохранить: в её папку нельзя записывать.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: its folder cannot be made.</source>
        <translation>Текущую игру не удаётся сохранить: не удаётся создать её папку.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: it cannot be written.</source>
        <translation>Текущую игру не удаётся сохранить: её не удаётся записать.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: %1.</source>
        <translation>Текущую игру не удаётся сохранить: %1.</translation>
    </message>
    <message>
        <source>Your game cannot be kept: another Cellwright is running.</source>
        <translation>Текущую игру не удаётся сохранить: уже запущен другой Cellwright.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, and it stays where it was.</source>
        <translation>Игру, сохранённую с прошлого раза, не удалось прочитать; она остаётся на месте.</translation>
    </message>
    <message>
        <source>The game kept from last time could not be read, so it was put aside as %1.</source>
        <translation>Игру, сохранённую с прошлого раза, не удалось прочитать, поэтому она отложена как %1.</translation>
    </message>
    <message>
        <source>The record of play could not be read, and it stays where it was.</source>
        <translation>Статистику игр не удалось прочитать; она остаётся на месте.</translation>
    </message>
    <message>
        <source>The record of play could not be read, so it was put aside as %1.  A new one begins.</source>
        <translation>Статистику игр не удалось прочитать, поэтому она отложена как %1.  Начата новая.</translation>
    </message>
    <message>
        <source>A file name cannot contain a double quote (&quot;).  Please choose another name.</source>
        <translation>Имя файла не может содержать двойную кавычку (&quot;).  Выберите другое имя.</translation>
    </message>
    <message>
        <source>A file name cannot contain * or ?.  Please choose another name.</source>
        <translation>Имя файла не может содержать * или ?.  Выберите другое имя.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файла нет.</translation>
    </message>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>У вас нет прав на его чтение.</translation>
    </message>
    <message>
        <source>It is a link that leads round in a circle.</source>
        <translation>Это ссылка, которая ведёт по кругу.</translation>
    </message>
    <message>
        <source>It is a pipe or socket, not a file.</source>
        <translation>Это канал или сокет, а не файл.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Это устройство, а не файл.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Other</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Экстрим</translation>
    </message>
    <message>
        <source>The clues have no solution, so the puzzle has no rating.</source>
        <translation>У исходных цифр нет решения, поэтому у головоломки нет оценки.</translation>
    </message>
    <message>
        <source>The clues allow more than one solution, so the puzzle has no rating.</source>
        <translation>Исходные цифры допускают больше одного решения, поэтому у головоломки нет оценки.</translation>
    </message>
    <message>
        <source>The techniques cannot finish this puzzle, so it has no rating.</source>
        <translation>Приёмы не могут довести эту головоломку до конца, поэтому у неё нет оценки.</translation>
    </message>
    <message>
        <source>The puzzle is solved already: it takes no step.</source>
        <translation>Головоломка уже решена: шагов не требуется.</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a rating: its whole number and its tenths, 6.6</comment>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n step.</source>
        <translation>
            <numerusform>Оценка %1 (%2): самый трудный шаг — %3; %n шаг.</numerusform>
            <numerusform>Оценка %1 (%2): самый трудный шаг — %3; %n шага.</numerusform>
            <numerusform>Оценка %1 (%2): самый трудный шаг — %3; %n шагов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rated %1 (%2): its hardest step is %3; %n steps.</source>
        <translation>
            <numerusform>Оценка %1 (%2): самый трудный шаг — %3; %n шаг.</numerusform>
            <numerusform>Оценка %1 (%2): самый трудный шаг — %3; %n шага.</numerusform>
            <numerusform>Оценка %1 (%2): самый трудный шаг — %3; %n шагов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>Новая &amp;головоломка</translation>
    </message>
    <message>
        <source>9 Initial Values</source>
        <translation>9 исходных цифр</translation>
    </message>
    <message>
        <source>18 Initial Values</source>
        <translation>18 исходных цифр</translation>
    </message>
    <message>
        <source>27 Initial Values</source>
        <translation>27 исходных цифр</translation>
    </message>
    <message>
        <source>36 Initial Values</source>
        <translation>36 исходных цифр</translation>
    </message>
    <message>
        <source>45 Initial Values</source>
        <translation>45 исходных цифр</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкая</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средняя</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>Сл&amp;ожная</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Экспертная</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>&amp;Сохранить игру как...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation>&amp;Загрузить игру...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>С&amp;татистика...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Пред&amp;варительный просмотр...</translation>
    </message>
    <message>
        <source>Print P&amp;uzzles...</source>
        <translation>Печать голово&amp;ломок...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>C&amp;opy Puzzle</source>
        <translation>&amp;Копировать головоломку</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Копировать в &amp;формате</translation>
    </message>
    <message>
        <source>.&amp;sdk Grid</source>
        <translation>Сетка .&amp;sdk</translation>
    </message>
    <message>
        <source>&amp;Printed Grid</source>
        <translation>&amp;Печатная сетка</translation>
    </message>
    <message>
        <source>Pencil-&amp;Mark Grid</source>
        <translation>Сетка с по&amp;метками</translation>
    </message>
    <message>
        <source>Pas&amp;te Puzzle</source>
        <translation>&amp;Вставить головоломку</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>&amp;Начать заново</translation>
    </message>
    <message>
        <source>Pause &amp;Game</source>
        <translation>Па&amp;уза</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>&amp;Режим пометок</translation>
    </message>
    <message>
        <source>&amp;Fill In Pencil Marks</source>
        <translation>&amp;Заполнить пометки</translation>
    </message>
    <message>
        <source>&amp;Clear Pencil Marks</source>
        <translation>О&amp;чистить пометки</translation>
    </message>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>Объяснить &amp;следующий шаг</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Полноэкранный режим</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Показывать &amp;часы</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>По&amp;ддержка</translation>
    </message>
    <message>
        <source>Make a &amp;Donation</source>
        <translation>&amp;Пожертвовать</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>РЕШИТЬ</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>ПОДСКАЗКА</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить «%1»</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить «%1»</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>Э&amp;кстремальная</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Тренировка</translation>
    </message>
    <message>
        <source>&amp;Pointing</source>
        <translation>&amp;Указывающие кандидаты</translation>
    </message>
    <message>
        <source>&amp;Claiming</source>
        <translation>&amp;Запирающие кандидаты</translation>
    </message>
    <message>
        <source>&amp;Naked pair</source>
        <translation>&amp;Открытая пара</translation>
    </message>
    <message>
        <source>&amp;Hidden pair</source>
        <translation>&amp;Скрытая пара</translation>
    </message>
    <message>
        <source>&amp;X-Wing</source>
        <translation>&amp;X-Wing</translation>
    </message>
    <message>
        <source>N&amp;aked triple</source>
        <translation>Открытая &amp;тройка</translation>
    </message>
    <message>
        <source>&amp;Swordfish</source>
        <translation>&amp;Рыба-меч</translation>
    </message>
    <message>
        <source>Hidden &amp;triple</source>
        <translation>Скр&amp;ытая тройка</translation>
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
        <translation>Уникальный прямоугольник типа &amp;1</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;2</source>
        <translation>Уникальный прямоугольник типа &amp;2</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;3</source>
        <translation>Уникальный прямоугольник типа &amp;3</translation>
    </message>
    <message>
        <source>Unique rectangle of type &amp;4</source>
        <translation>Уникальный прямоугольник типа &amp;4</translation>
    </message>
    <message>
        <source>Naked &amp;quad</source>
        <translation>Открытая &amp;четвёрка</translation>
    </message>
    <message>
        <source>&amp;Jellyfish</source>
        <translation>&amp;Медуза</translation>
    </message>
    <message>
        <source>H&amp;idden quad</source>
        <translation>Скрытая ч&amp;етвёрка</translation>
    </message>
    <message>
        <source>Bi&amp;value universal grave</source>
        <translation>&amp;Бивалентная универсальная могила</translation>
    </message>
    <message>
        <source>S&amp;kyscraper</source>
        <translation>&amp;Небоскрёб</translation>
    </message>
    <message>
        <source>2-Strin&amp;g Kite</source>
        <translation>&amp;Воздушный змей</translation>
    </message>
    <message>
        <source>T&amp;urbot fish</source>
        <translation>Рыба-т&amp;юрбо</translation>
    </message>
    <message>
        <source>&amp;Finned X-Wing</source>
        <translation>X-Wing с &amp;плавником</translation>
    </message>
    <message>
        <source>Sashi&amp;mi X-Wing</source>
        <translation>X-Wing с&amp;ашими</translation>
    </message>
    <message>
        <source>&amp;W-Wing</source>
        <translation>&amp;W-Wing</translation>
    </message>
    <message>
        <source>Finne&amp;d Swordfish</source>
        <translation>Рыба-меч с п&amp;лавником</translation>
    </message>
    <message>
        <source>Sashimi Sw&amp;ordfish</source>
        <translation>Рыба-меч саш&amp;ими</translation>
    </message>
    <message>
        <source>Simp&amp;le colouring</source>
        <translation>Простая рас&amp;краска</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-цепь</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-цепь</translation>
    </message>
    <message>
        <source>Alte&amp;rnating inference chain</source>
        <translation>&amp;Цепь чередующихся выводов</translation>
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
        <translation>Форсирующая цепь по группе</translation>
    </message>
    <message>
        <source>C&amp;ell forcing chain</source>
        <translation>&amp;Форсирующая цепь от клетки</translation>
    </message>
    <message>
        <source>Proof &amp;by contradiction</source>
        <translation>&amp;Доказательство от противного</translation>
    </message>
    <message>
        <source>Rate Th&amp;is Puzzle</source>
        <translation>О&amp;ценить головоломку</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Cellwright puzzle</source>
        <translation>Головоломка Cellwright</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Besides the clues, print:</source>
        <translation>Кроме исходных цифр, печатать:</translation>
    </message>
    <message>
        <source>&amp;Digits filled in</source>
        <translation>&amp;Вписанные цифры</translation>
    </message>
    <message>
        <source>&amp;Pencil marks</source>
        <translation>&amp;Пометки</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to &quot;%1&quot;.</source>
        <translation>Не удалось напечатать головоломку в «%1».</translation>
    </message>
    <message>
        <source>Cellwright cannot print: its printing part could not be loaded from &quot;%1&quot;.  %2</source>
        <translation>Cellwright не может печатать: не удалось загрузить модуль печати из «%1».  %2</translation>
    </message>
    <message>
        <source>Cellwright cannot print: &quot;%1&quot; belongs to another version of Cellwright.</source>
        <translation>Cellwright не может печатать: «%1» относится к другой версии Cellwright.</translation>
    </message>
    <message>
        <source>Print Puzzles...</source>
        <translation>Печать головоломок...</translation>
    </message>
    <message>
        <source>Cellwright puzzles</source>
        <translation>Головоломки Cellwright</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Число головоломок:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Уровень:</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Головоломок на &amp;странице:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Решения на последних страницах</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Making puzzle %1 of %2...</source>
        <translation>Создание головоломки %1 из %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Печать страницы %1 из %2...</translation>
    </message>
    <message>
        <source>The puzzles could not be printed to &quot;%1&quot;.</source>
        <translation>Не удалось напечатать головоломки в «%1».</translation>
    </message>
    <message>
        <source>Puzzle %1 · %2 · second %3</source>
        <translation>Головоломка %1 · %2 · секунда %3</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Решения</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Головоломка %1</translation>
    </message>
</context>
<context>
    <name>Puzzles</name>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cell.</source>
        <translation>
            <numerusform>Это не головоломка: в ссылке SudokuWiki %n клетка.</numerusform>
            <numerusform>Это не головоломка: в ссылке SudokuWiki %n клетки.</numerusform>
            <numerusform>Это не головоломка: в ссылке SudokuWiki %n клеток.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the SudokuWiki link holds %n cells.</source>
        <translation>
            <numerusform>Это не головоломка: в ссылке SudokuWiki %n клетка.</numerusform>
            <numerusform>Это не головоломка: в ссылке SudokuWiki %n клетки.</numerusform>
            <numerusform>Это не головоломка: в ссылке SudokuWiki %n клеток.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: the HoDoKu line&apos;s grid holds something other than cells.</source>
        <translation>Это не головоломка: в сетке строки HoDoKu есть не только клетки.</translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cell.</source>
        <translation>
            <numerusform>Это не головоломка: в строке HoDoKu %n клетка.</numerusform>
            <numerusform>Это не головоломка: в строке HoDoKu %n клетки.</numerusform>
            <numerusform>Это не головоломка: в строке HoDoKu %n клеток.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: the HoDoKu line holds %n cells.</source>
        <translation>
            <numerusform>Это не головоломка: в строке HoDoKu %n клетка.</numerusform>
            <numerusform>Это не головоломка: в строке HoDoKu %n клетки.</numerusform>
            <numerusform>Это не головоломка: в строке HoDoKu %n клеток.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cell.</source>
        <translation>
            <numerusform>Это не головоломка: в ней %n клетка.</numerusform>
            <numerusform>Это не головоломка: в ней %n клетки.</numerusform>
            <numerusform>Это не головоломка: в ней %n клеток.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is not a puzzle: it holds %n cells.</source>
        <translation>
            <numerusform>Это не головоломка: в ней %n клетка.</numerusform>
            <numerusform>Это не головоломка: в ней %n клетки.</numerusform>
            <numerusform>Это не головоломка: в ней %n клеток.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a puzzle: line %1 is not a row of 9 cells.</source>
        <translation>Это не головоломка: строка %1 — не ряд из 9 клеток.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds binary data, not text.</source>
        <translation>Это не головоломка: в ней двоичные данные, а не текст.</translation>
    </message>
    <message>
        <source>It is not a puzzle: blank cells need a dot or a zero.</source>
        <translation>Это не головоломка: пустые клетки обозначаются точкой или нулём.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it holds no grid.</source>
        <translation>Это не головоломка: в ней нет сетки.</translation>
    </message>
    <message>
        <source>It is not a puzzle: it is empty.</source>
        <translation>Это не головоломка: она пуста.</translation>
    </message>
    <message>
        <source>an 81-character line</source>
        <translation>строка из 81 символа</translation>
    </message>
    <message>
        <source>a list of 81-character lines (.sdm)</source>
        <translation>список строк из 81 символа (.sdm)</translation>
    </message>
    <message>
        <source>a .sdk grid</source>
        <translation>сетка .sdk</translation>
    </message>
    <message>
        <source>a printed grid</source>
        <translation>печатная сетка</translation>
    </message>
    <message>
        <source>a pencil-mark grid</source>
        <translation>сетка с пометками</translation>
    </message>
    <message>
        <source>a SudokuWiki link</source>
        <translation>ссылка SudokuWiki</translation>
    </message>
    <message>
        <source>a HoDoKu line</source>
        <translation>строка HoDoKu</translation>
    </message>
    <message>
        <source>a Cellwright saved game</source>
        <translation>сохранённая игра Cellwright</translation>
    </message>
    <message>
        <source>no clues</source>
        <translation>нет исходных цифр</translation>
    </message>
    <message numerus="yes">
        <source>%n clue</source>
        <translation>
            <numerusform>%n исходная цифра</numerusform>
            <numerusform>%n исходные цифры</numerusform>
            <numerusform>%n исходных цифр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <translation>
            <numerusform>%n исходная цифра</numerusform>
            <numerusform>%n исходные цифры</numerusform>
            <numerusform>%n исходных цифр</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted.  %1</source>
        <translation>Ничего не вставлено.  %1</translation>
    </message>
    <message>
        <source>The puzzle&apos;s clues clash: %1.</source>
        <translation>Исходные цифры головоломки противоречат друг другу: %1.</translation>
    </message>
    <message>
        <source>Pasted the first of %1 puzzles in %2: %3.</source>
        <translation>Вставлена первая из %1 головоломок (%2): %3.</translation>
    </message>
    <message>
        <source>Loaded the first of %1 puzzles in %2: %3.</source>
        <translation>Загружена первая из %1 головоломок (%2): %3.</translation>
    </message>
    <message>
        <source>Pasted %1: %2.</source>
        <translation>Вставлено: %1, %2.</translation>
    </message>
    <message>
        <source>Loaded %1: %2.</source>
        <translation>Загружено: %1, %2.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>У головоломки нет решения.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <translation>У головоломки одно решение.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>У головоломки больше одного решения.</translation>
    </message>
    <message>
        <source>Copied as %1.</source>
        <translation>Скопировано как %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>В буфере обмена нет текста.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Started</source>
        <translation>Начато</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Решено</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Без подсказок</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Медиана времени</translation>
    </message>
    <message>
        <source>Puzzles started and solved, and times, by kind</source>
        <translation>Начатые и решённые головоломки и время, по видам</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>&amp;Сбросить статистику</translation>
    </message>
    <message>
        <source>No streak yet: solve a puzzle today to begin one.</source>
        <translation>Серии пока нет: решите головоломку сегодня, чтобы её начать.</translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n day with a puzzle solved.</source>
        <translation>
            <numerusform>Текущая серия: %n день подряд с решённой головоломкой.</numerusform>
            <numerusform>Текущая серия: %n дня подряд с решённой головоломкой.</numerusform>
            <numerusform>Текущая серия: %n дней подряд с решённой головоломкой.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Current streak: %n days in a row with a puzzle solved.</source>
        <translation>
            <numerusform>Текущая серия: %n день подряд с решённой головоломкой.</numerusform>
            <numerusform>Текущая серия: %n дня подряд с решённой головоломкой.</numerusform>
            <numerusform>Текущая серия: %n дней подряд с решённой головоломкой.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Reset the statistics?  Every count, best time and the streak start again from nothing.</source>
        <translation>Сбросить статистику?  Все счётчики, лучшее время и серия начнутся с нуля.</translation>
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
        <translation>Подсказка: столбец %1, строка %2.  ПОДСКАЗКА даст ещё одну, РЕШИТЬ решит всю сетку.</translation>
    </message>
    <message>
        <source>A new game has been initialized with %1 values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.</source>
        <translation>Начата новая игра, исходных цифр: %1.  ПОДСКАЗКА поможет, РЕШИТЬ решит всю сетку.</translation>
    </message>
    <message>
        <source>A valid solution has been reached!  Press Reset to clear the matrix.</source>
        <translation>Найдено верное решение!  Сброс очистит сетку.</translation>
    </message>
    <message>
        <source>No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear the matrix.</source>
        <translation>Решение не найдено.  Проверьте введённые цифры.  Сброс очистит сетку.</translation>
    </message>
    <message>
        <source>Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to clear the matrix.</source>
        <translation>Поздравляем, подсказки больше не нужны!  Сетка решена.  Сброс очистит сетку.</translation>
    </message>
    <message>
        <source>Please wait while the new puzzle is created...</source>
        <translation>Подождите, создаётся новая головоломка...</translation>
    </message>
    <message>
        <source>The puzzle starts again from its clues.  The clock starts again too.</source>
        <translation>Головоломка начата заново с исходных цифр.  Часы тоже пошли заново.</translation>
    </message>
    <message>
        <source>There is nothing to take away: Restart keeps a puzzle&apos;s clues and removes everything else.</source>
        <translation>Убирать нечего: «Начать заново» оставляет исходные цифры и убирает всё остальное.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds taken</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <comment>minutes and seconds taken</comment>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes taken</comment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left.</source>
        <translation>
            <numerusform>Осталась %n клетка.</numerusform>
            <numerusform>Осталось %n клетки.</numerusform>
            <numerusform>Осталось %n клеток.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells left.</source>
        <translation>
            <numerusform>Осталась %n клетка.</numerusform>
            <numerusform>Осталось %n клетки.</numerusform>
            <numerusform>Осталось %n клеток.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell clashes.</source>
        <translation>
            <numerusform>%n клетка в конфликте.</numerusform>
            <numerusform>%n клетки в конфликте.</numerusform>
            <numerusform>%n клеток в конфликте.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells clash.</source>
        <translation>
            <numerusform>%n клетка в конфликте.</numerusform>
            <numerusform>%n клетки в конфликте.</numerusform>
            <numerusform>%n клеток в конфликте.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in %1.  Choose File &gt; New Puzzle for another.</source>
        <translation>Решено за %1.  Следующая: Файл &gt; Новая головоломка.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Время игры: %1</translation>
    </message>
    <message>
        <source>Solved in %1, your best %2 time yet.  Choose File &gt; New Puzzle for another.</source>
        <translation>Решено за %1, это ваш рекорд (%2).  Следующая: Файл &gt; Новая головоломка.</translation>
    </message>
    <message>
        <source>The grid is full.</source>
        <translation>Сетка заполнена.</translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cell clashes.</source>
        <translation>
            <numerusform>Сетка заполнена, но %n клетка в конфликте.</numerusform>
            <numerusform>Сетка заполнена, но %n клетки в конфликте.</numerusform>
            <numerusform>Сетка заполнена, но %n клеток в конфликте.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is full, but %n cells clash.</source>
        <translation>
            <numerusform>Сетка заполнена, но %n клетка в конфликте.</numerusform>
            <numerusform>Сетка заполнена, но %n клетки в конфликте.</numerusform>
            <numerusform>Сетка заполнена, но %n клеток в конфликте.</numerusform>
        </translation>
    </message>
    <message>
        <source>For a new game, select File &gt; New Puzzle.  Or, enter your own values and press SOLVE to generate the Sudoku solution.  Press HINT to get some help (one square at a time).</source>
        <translation>Для новой игры выберите Файл &gt; Новая головоломка.  Или введите свои цифры и нажмите РЕШИТЬ.  ПОДСКАЗКА поможет (по одной клетке за раз).</translation>
    </message>
    <message>
        <source>Solved!  Choose File &gt; New Puzzle for another.</source>
        <translation>Решено!  Следующая: Файл &gt; Новая головоломка.</translation>
    </message>
    <message>
        <source>Welcome back.  Your game is as you left it: %1</source>
        <translation>С возвращением.  Игра такая, какой вы её оставили: %1</translation>
    </message>
    <message>
        <source>Pencil Mode is on: the digit keys note pencil marks.</source>
        <translation>Режим пометок включён: цифровые клавиши ставят пометки.</translation>
    </message>
    <message>
        <source>Pencil Mode is off: the digit keys enter digits.</source>
        <translation>Режим пометок выключен: цифровые клавиши вводят цифры.</translation>
    </message>
    <message>
        <source>Paused.  Press Resume or any digit key to go on.</source>
        <translation>Пауза.  Нажмите «Продолжить» или любую цифру, чтобы продолжить.</translation>
    </message>
    <message>
        <source>A puzzle to practise the %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Головоломка для тренировки: %1.  Все кандидаты вписаны, и ничего сложнее не понадобится.  Если застрянете, выберите Правка &gt; Объяснить следующий шаг.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1: every candidate is filled in, and nothing harder is needed.  Choose Edit &gt; Explain Next Step when you are stuck.</source>
        <translation>Головоломка для тренировки: %1.  Все кандидаты вписаны, и ничего сложнее не понадобится.  Если застрянете, выберите Правка &gt; Объяснить следующий шаг.</translation>
    </message>
    <message>
        <source>No puzzle to practise %1 is at hand.</source>
        <translation>Нет головоломки для тренировки: %1.</translation>
    </message>
    <message>
        <source>The grid is empty, so there is no puzzle to rate.  Choose File &gt; New Puzzle, or type a puzzle in.</source>
        <translation>Сетка пуста, оценивать нечего.  Выберите Файл &gt; Новая головоломка или введите головоломку.</translation>
    </message>
    <message>
        <source>Rating the puzzle...</source>
        <translation>Оценка головоломки...</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>hidden single</source>
        <translation>скрытая одиночка</translation>
    </message>
    <message>
        <source>a hidden single</source>
        <translation>скрытая одиночка</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>открытая одиночка</translation>
    </message>
    <message>
        <source>a naked single</source>
        <translation>открытая одиночка</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>указывающие кандидаты</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>запирающие кандидаты</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>открытая пара</translation>
    </message>
    <message>
        <source>a naked pair</source>
        <translation>открытая пара</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>скрытая пара</translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>скрытая пара</translation>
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
        <translation>открытая тройка</translation>
    </message>
    <message>
        <source>a naked triple</source>
        <translation>открытая тройка</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>рыба-меч</translation>
    </message>
    <message>
        <source>a Swordfish</source>
        <translation>рыба-меч</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>скрытая тройка</translation>
    </message>
    <message>
        <source>a hidden triple</source>
        <translation>скрытая тройка</translation>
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
        <translation>уникальный прямоугольник типа 1</translation>
    </message>
    <message>
        <source>a unique rectangle of type 1</source>
        <translation>уникальный прямоугольник типа 1</translation>
    </message>
    <message>
        <source>unique rectangle of type 2</source>
        <translation>уникальный прямоугольник типа 2</translation>
    </message>
    <message>
        <source>a unique rectangle of type 2</source>
        <translation>уникальный прямоугольник типа 2</translation>
    </message>
    <message>
        <source>unique rectangle of type 3</source>
        <translation>уникальный прямоугольник типа 3</translation>
    </message>
    <message>
        <source>a unique rectangle of type 3</source>
        <translation>уникальный прямоугольник типа 3</translation>
    </message>
    <message>
        <source>unique rectangle of type 4</source>
        <translation>уникальный прямоугольник типа 4</translation>
    </message>
    <message>
        <source>a unique rectangle of type 4</source>
        <translation>уникальный прямоугольник типа 4</translation>
    </message>
    <message>
        <source>naked quad</source>
        <translation>открытая четвёрка</translation>
    </message>
    <message>
        <source>a naked quad</source>
        <translation>открытая четвёрка</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>медуза</translation>
    </message>
    <message>
        <source>a Jellyfish</source>
        <translation>медуза</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <translation>скрытая четвёрка</translation>
    </message>
    <message>
        <source>a hidden quad</source>
        <translation>скрытая четвёрка</translation>
    </message>
    <message>
        <source>bivalue universal grave</source>
        <translation>бивалентная универсальная могила</translation>
    </message>
    <message>
        <source>a bivalue universal grave</source>
        <translation>бивалентная универсальная могила</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>небоскрёб</translation>
    </message>
    <message>
        <source>a Skyscraper</source>
        <translation>небоскрёб</translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation>воздушный змей</translation>
    </message>
    <message>
        <source>a 2-String Kite</source>
        <translation>воздушный змей</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>рыба-тюрбо</translation>
    </message>
    <message>
        <source>a Turbot fish</source>
        <translation>рыба-тюрбо</translation>
    </message>
    <message>
        <source>finned X-Wing</source>
        <translation>X-Wing с плавником</translation>
    </message>
    <message>
        <source>a finned X-Wing</source>
        <translation>X-Wing с плавником</translation>
    </message>
    <message>
        <source>sashimi X-Wing</source>
        <translation>X-Wing сашими</translation>
    </message>
    <message>
        <source>a sashimi X-Wing</source>
        <translation>X-Wing сашими</translation>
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
        <translation>рыба-меч с плавником</translation>
    </message>
    <message>
        <source>a finned Swordfish</source>
        <translation>рыба-меч с плавником</translation>
    </message>
    <message>
        <source>sashimi Swordfish</source>
        <translation>рыба-меч сашими</translation>
    </message>
    <message>
        <source>a sashimi Swordfish</source>
        <translation>рыба-меч сашими</translation>
    </message>
    <message>
        <source>simple colouring</source>
        <translation>простая раскраска</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-цепь</translation>
    </message>
    <message>
        <source>an X-Chain</source>
        <translation>X-цепь</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-цепь</translation>
    </message>
    <message>
        <source>an XY-Chain</source>
        <translation>XY-цепь</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>цепь чередующихся выводов</translation>
    </message>
    <message>
        <source>an alternating inference chain</source>
        <translation>цепь чередующихся выводов</translation>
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
        <translation>форсирующая цепь по группе</translation>
    </message>
    <message>
        <source>a unit forcing chain</source>
        <translation>форсирующая цепь по группе</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <translation>форсирующая цепь от клетки</translation>
    </message>
    <message>
        <source>a cell forcing chain</source>
        <translation>форсирующая цепь от клетки</translation>
    </message>
    <message>
        <source>proof by contradiction</source>
        <translation>доказательство от противного</translation>
    </message>
    <message>
        <source>a proof by contradiction</source>
        <translation>доказательство от противного</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Puzzle</source>
        <translation>Новая головоломка</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Загрузить игру</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Вставить головоломку</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Fill In Pencil Marks</source>
        <translation>Заполнить пометки</translation>
    </message>
    <message>
        <source>Clear Pencil Marks</source>
        <translation>Очистить пометки</translation>
    </message>
    <message>
        <source>Explain Next Step</source>
        <translation>Объяснить следующий шаг</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>РЕШИТЬ</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>ПОДСКАЗКА</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Pencil Mark</source>
        <translation>Пометка</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Clue</source>
        <translation>Исходная цифра</translation>
    </message>
    <message>
        <source>Placed as help</source>
        <translation>Поставлена подсказкой</translation>
    </message>
    <message>
        <source>Pencil marks %1</source>
        <translation>Пометки %1</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>Конфликт: %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Pencil Mode</source>
        <translation>Пометки</translation>
    </message>
    <message>
        <source>Digits for row %1, column %2</source>
        <translation>Цифры для строки %1, столбца %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Столбец 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Столбец 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Столбец 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Столбец 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Столбец 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Столбец 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Столбец 7</translation>
    </message>
    <message>
        <source>Column 8</source>
        <translation>Столбец 8</translation>
    </message>
    <message>
        <source>Column 9</source>
        <translation>Столбец 9</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Строка 1</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Строка 2</translation>
    </message>
    <message>
        <source>Row 3</source>
        <translation>Строка 3</translation>
    </message>
    <message>
        <source>Row 4</source>
        <translation>Строка 4</translation>
    </message>
    <message>
        <source>Row 5</source>
        <translation>Строка 5</translation>
    </message>
    <message>
        <source>Row 6</source>
        <translation>Строка 6</translation>
    </message>
    <message>
        <source>Row 7</source>
        <translation>Строка 7</translation>
    </message>
    <message>
        <source>Row 8</source>
        <translation>Строка 8</translation>
    </message>
    <message>
        <source>Row 9</source>
        <translation>Строка 9</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>РЕШИТЬ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>ПОДСКАЗКА</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Время игры</translation>
    </message>
</context>
</TS>
