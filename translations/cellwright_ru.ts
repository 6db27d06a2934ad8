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

Напишите мне, если вам нравится эта программа или если у вас есть пожелания к следующей версии.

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
