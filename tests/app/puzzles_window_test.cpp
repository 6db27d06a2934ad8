// puzzles_window_test.cpp: puzzles in and out of the real window: Paste Puzzle, Copy Puzzle
// and Copy As by their keys and menu rows through the clipboard, Load Game of every format,
// refusals that leave grid and undo history alone, and the file the program starts with.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <ostream>

#include "cell_looks.h"
#include "command_line.h"
#include "commands.h"
#include "grid_text.h"
#include "puzzle_text.h"
#include "qt_desktop.h"
#include "saved_text.h"
#include "window_fixture.h"

namespace {

// The puzzle of the issue that asked for pasting: 30 clues, one solution.
const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kPuzzleStatus = "Pasted an 81-character line: 30 clues.  The puzzle has one solution.";

std::string Zeros(std::string text)
{
    for (char& ch : text)
        ch = ch == '.' ? '0' : ch;
    return text;
}

Qt::Key LetterKey(char letter) { return static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')); }

class PuzzlesTest : public WindowTest {
protected:
    void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    void SetClipboard(const std::string& text) { SetClipboard(QString::fromStdString(text)); }
    std::string Clipboard() const { return QGuiApplication::clipboard()->text().toStdString(); }

    // Presses keys in the widget that has the focus, as the keyboard does.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void PastePuzzleKeys() { Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }

    // Chooses a menu row by keys, as a person does: Alt with the menu's letter, then the
    // letter of each row down to the one chosen. False when a menu did not open.
    bool ChooseByKeys(char menu, std::initializer_list<char> rows)
    {
        Press(LetterKey(menu), Qt::AltModifier);
        for (const char row : rows) {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr)
                return false;
            QTest::keyClick(popup, LetterKey(row));
        }
        return QApplication::activePopupWidget() == nullptr;
    }

    QString Description(int cell) const
    {
        return QAccessible::queryAccessibleInterface(Cell(cell / 9, cell % 9))
            ->text(QAccessible::Description);
    }
    QString UndoText() const { return window->MenuAction(CMD_UNDO)->text(); }

    // A game in progress the tests paste over: digits typed into an empty grid.
    void TypeAGame()
    {
        TypeGrid(WithDigits(std::string(81, '.'), {{0, '9'}, {10, '4'}, {80, '2'}}));
        Cell(4, 4)->setFocus();
    }
};

TEST_F(PuzzlesTest, CtrlShiftVPastesAPuzzleAsCluesInOneUndoStep)
{
    TypeAGame();
    const GameCells before = game.Cells();
    const int steps = window->UndoStack().count();
    SetClipboard(kPuzzle);

    PastePuzzleKeys();

    EXPECT_EQ(Shown(), kPuzzle);
    EXPECT_EQ(Status().toStdString(), kPuzzleStatus);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const bool clue = kPuzzle[static_cast<std::size_t>(cell)] != '.';
        EXPECT_EQ(game.Cell(cell).origin, clue ? Origin::Clue : Origin::Empty) << cell;
        EXPECT_EQ(Cell(cell / 9, cell % 9)->isReadOnly(), clue) << cell;
    }
    EXPECT_EQ(Description(0), QStringLiteral("Clue"));
    EXPECT_EQ(window->UndoStack().count(), steps + 1);
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Paste Puzzle"));
    // A fresh puzzle: closing now loses no moves.
    EXPECT_FALSE(window->HasUnsavedMoves());

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.Cells(), before);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(), kPuzzle);
}

TEST_F(PuzzlesTest, CtrlVInACellPastesAWholePuzzleElseItsFirstDigit)
{
    struct Case {
        const char* name;
        std::string clipboard;
        std::string shown; // after Ctrl+V in row 5, column 5 of an empty grid
    };
    const std::string one7 = std::string(40, '.') + "7" + std::string(40, '.');
    const Case cases[] = {
        {"digit", "7", one7},
        {"digit among words", "  x7 and 8", one7},
        {"no digit", "seven", std::string(EMPTY_GRID)},
        // Cut short by a cell, it is no puzzle, and only its first digit counts.
        {"puzzle cut short", "7" + kPuzzle.substr(2), one7},
        {"puzzle line", kPuzzle, kPuzzle},
        {".sdk with a comment",
         "#C from a friend\r\n53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n7...2...6\r\n"
         ".6....28.\r\n...419..5\r\n....8..79\r\n",
         kPuzzle},
    };
    for (const Case& test : cases) {
        window->RouteCommand(CTL_RESET);
        Cell(4, 4)->setFocus();
        SetClipboard(test.clipboard);
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Shown(), test.shown) << test.name;
        if (test.shown == kPuzzle) {
            EXPECT_EQ(UndoText(), QStringLiteral("&Undo Paste Puzzle")) << test.name;
            EXPECT_EQ(game.Cell(0).origin, Origin::Clue) << test.name;
        }
    }
}

TEST_F(PuzzlesTest, RefusedClipboardLeavesGridAndUndoHistoryAlone)
{
    struct Case {
        const char* name;
        QString clipboard;
        std::string status;
    };
    const Case cases[] = {
        {"empty", QString(), "Nothing was pasted.  The clipboard holds no text."},
        {"words", QStringLiteral("Dear all,\nthe puzzle follows.\n"),
         "Nothing was pasted.  It is not a puzzle: it holds no grid."},
        {"80 cells", QString::fromStdString(kPuzzle.substr(1)),
         "Nothing was pasted.  It is not a puzzle: it holds 80 cells."},
        {"control characters", QString::fromStdString(kPuzzle + std::string(1, '\0') + "\x01\x02"),
         "Nothing was pasted.  It is not a puzzle: it holds binary data, not text."},
        // Far more than the reader reads: cut at its limit, and no puzzle in what it read.
        {"eight million letters", QString(8 << 20, QLatin1Char('q')),
         "Nothing was pasted.  It is not a puzzle: it holds no grid."},
        {"letters of other scripts", QStringLiteral("\u0434\u0430 \u6570\u72EC \U0001F600"),
         "Nothing was pasted.  It is not a puzzle: it holds no grid."},
    };
    for (const Case& test : cases) {
        TypeAGame();
        const GameCells before = game.Cells();
        const int steps = window->UndoStack().count();
        const QString undo = UndoText();
        SetClipboard(test.clipboard);

        PastePuzzleKeys();

        EXPECT_EQ(game.Cells(), before) << test.name;
        EXPECT_EQ(window->UndoStack().count(), steps) << test.name;
        EXPECT_EQ(UndoText(), undo) << test.name;
        EXPECT_EQ(Status().toStdString(), test.status) << test.name;
        // The reason gives way to the live line once the player plays on.
        Press(Qt::Key_3);
        EXPECT_EQ(Status().toStdString(), "77 cells left.") << test.name;
        window->RouteCommand(CTL_RESET);
    }
}

TEST_F(PuzzlesTest, PastedTextInAnyCommonEncodingAndLayout)
{
    struct Case {
        const char* name;
        QString clipboard;
        std::string shown;
        std::string status;
    };
    // Full-width digits, as East Asian input gives them, full-width zeros for the empty
    // cells, after a byte-order mark a Windows program left.
    QString wide = QStringLiteral("\uFEFF");
    for (const char ch : Zeros(kPuzzle))
        wide += QChar(0xFF10 + (ch - '0'));
    const std::string noSolution = "12345678.........9" + std::string(63, '.');
    const Case cases[] = {
        {"full-width", wide, kPuzzle, kPuzzleStatus},
        {"printed with no-break spaces",
         QStringLiteral("53.\u00A0|.7.|...\n6..|195|...\n.98|...|.6.\n---+---+---\n8..|.6.|..3\n4..|8.3|..1\n"
                        "7..|.2.|..6\n---+---+---\n.6.|...|28.\n...|419|..5\n...|.8.|.79\n"),
         kPuzzle, "Pasted a printed grid: 30 clues.  The puzzle has one solution."},
        {"SudokuWiki link",
         QString::fromStdString("https://www.sudokuwiki.org/sudoku.htm?bd=" + Zeros(kPuzzle)), kPuzzle,
         "Pasted a SudokuWiki link: 30 clues.  The puzzle has one solution."},
        {"no solution", QString::fromStdString(noSolution), noSolution,
         "Pasted an 81-character line: 9 clues.  The puzzle has no solution."},
        {"several solutions", QString::fromStdString(std::string(40, '.') + "5" + std::string(40, '.')),
         std::string(40, '.') + "5" + std::string(40, '.'),
         "Pasted an 81-character line: 1 clue.  The puzzle has more than one solution."},
        {"list of two", QString::fromStdString(kPuzzle + "\r\n" + noSolution + "\r\n"), kPuzzle,
         "Pasted the first of 2 puzzles in a list of 81-character lines (.sdm): 30 clues.  The puzzle has "
         "one solution."},
    };
    for (const Case& test : cases) {
        SetClipboard(test.clipboard);
        PastePuzzleKeys();
        EXPECT_EQ(Shown(), test.shown) << test.name;
        EXPECT_EQ(Status().toStdString(), test.status) << test.name;
    }
}

TEST_F(PuzzlesTest, PastedPencilMarksAndPlacedDigitsReachTheScreenReader)
{
    // HoDoKu's '+' marks a digit the player placed, and the deleted candidates make marks.
    SetClipboard(":0000:x:+" + kPuzzle + ":213 413::");
    PastePuzzleKeys();
    EXPECT_EQ(Shown(), kPuzzle);
    EXPECT_EQ(game.Cell(0).origin, Origin::Player);
    EXPECT_FALSE(Cell(0, 0)->isReadOnly());
    EXPECT_EQ(Description(1), QStringLiteral("Clue"));
    // Row 1, column 3 could hold 1, 2 or 4: 2 and 4 are deleted.
    EXPECT_EQ(Description(2), QStringLiteral("Pencil marks 1"));

    // With no deleted candidates listed, no marks at all.
    SetClipboard(":0000:x:" + kPuzzle + ":::");
    PastePuzzleKeys();
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_EQ(game.Cell(cell).marks, 0) << cell;
}

TEST_F(PuzzlesTest, CtrlCCopiesThePuzzleHoweverTheCellGotTheFocus)
{
    TypeGrid(kPuzzle);
    Change([](Game& g) { g.Enter(2, 4); }); // a digit of the player's is shown, and copied, too
    const std::string shown = WithDigits(kPuzzle, {{2, '4'}});

    // An empty cell, clicked: nothing selected, so the whole grid.
    QLineEdit* empty = Cell(0, 3);
    const QPoint centre = empty->rect().center();
    ASSERT_EQ(window->childAt(empty->mapTo(window.get(), centre)), empty);
    QTest::mouseClick(empty, Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_EQ(QApplication::focusWidget(), empty);
    SetClipboard(QStringLiteral("before"));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), shown);
    EXPECT_EQ(Status().toStdString(), "Copied as an 81-character line.");

    // Tab, arrow keys and typing select the digit of the cell reached, but a cell never shows
    // a selection: Ctrl+C still copies the whole grid, as Ctrl+Shift+C does.
    struct Way {
        const char* how;
        std::function<void()> move;
        QLineEdit* reached;
        std::string shown;
    };
    const Way ways[] = {
        {"Tab onto the clue 7", [&] { Press(Qt::Key_Tab); }, Cell(0, 4), shown},
        {"Left twice onto the player's 4",
         [&] {
             Press(Qt::Key_Left);
             Press(Qt::Key_Left);
         },
         Cell(0, 2), shown},
        {"1 typed over the 4", [&] { Press(Qt::Key_1); }, Cell(0, 2), WithDigits(kPuzzle, {{2, '1'}})},
    };
    for (const Way& way : ways) {
        way.move();
        ASSERT_EQ(QApplication::focusWidget(), way.reached) << way.how;
        ASSERT_TRUE(way.reached->hasSelectedText()) << way.how;
        SetClipboard(QStringLiteral("before"));
        Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), way.shown) << way.how;
        SetClipboard(QStringLiteral("before"));
        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Clipboard(), way.shown) << way.how;
    }

    // From a button too, and copying adds no undo step.
    const int steps = window->UndoStack().count();
    Button(CTL_HINT)->setFocus();
    SetClipboard(QStringLiteral("before"));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), WithDigits(kPuzzle, {{2, '1'}}));
    EXPECT_EQ(window->UndoStack().count(), steps);
}

TEST_F(PuzzlesTest, CopyAsRowsChosenByKeysReadBackAsTheGrid)
{
    SetClipboard(kPuzzle);
    PastePuzzleKeys();
    // Marks in row 1, column 3 by keys: Copy As Pencil-Mark Grid keeps them.
    Cell(0, 2)->setFocus();
    Press(Qt::Key_1, Qt::ControlModifier);
    Press(Qt::Key_4, Qt::ControlModifier);
    GameCells puzzle{};
    for (std::size_t cell = 0; cell < puzzle.size(); ++cell)
        puzzle[cell].digit = static_cast<std::uint8_t>(kPuzzle[cell] == '.' ? 0 : kPuzzle[cell] - '0');
    struct Case {
        char row; // the row's letter in Edit > Copy As
        std::string_view format;
        std::string status;
    };
    const Case cases[] = {
        {'s', FORMAT_SDK, "Copied as a .sdk grid."},
        {'p', FORMAT_PRINTED, "Copied as a printed grid."},
        {'m', FORMAT_PENCIL_MARKS, "Copied as a pencil-mark grid."},
    };
    for (const Case& test : cases) {
        SetClipboard(QStringLiteral("before"));
        ASSERT_TRUE(ChooseByKeys('e', {'a', test.row})) << test.row;
        const PuzzleReading copied = ReadPuzzleText(Clipboard());
        EXPECT_EQ(copied.format, test.format);
        EXPECT_EQ(Status().toStdString(), test.status);
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const auto at = static_cast<std::size_t>(cell);
            if (test.format == FORMAT_PENCIL_MARKS && puzzle[at].digit == 0 && copied.cells[at].digit != 0) {
                // A pencil-mark grid shows a cell with one candidate left as that digit.
                EXPECT_EQ(CandidatesLeftByPeers(puzzle, cell), DigitSetOf(copied.cells[at].digit)) << cell;
            } else {
                EXPECT_EQ(copied.cells[at].digit, puzzle[at].digit) << cell << "\n" << Clipboard();
            }
        }
        if (test.format == FORMAT_PENCIL_MARKS) {
            EXPECT_EQ(copied.cells[2].marks, DigitSetOf(1) | DigitSetOf(4));
        }
    }
    // Copy Puzzle and Paste Puzzle by their rows too.
    ASSERT_TRUE(ChooseByKeys('e', {'o'}));
    EXPECT_EQ(Clipboard(), kPuzzle);
    window->RouteCommand(CTL_RESET);
    ASSERT_TRUE(ChooseByKeys('e', {'t'}));
    EXPECT_EQ(Shown(), kPuzzle);
}

// A grid with a clash, typed by keys: 5 twice in row 1, and two more digits.
const std::string kClashingGrid =
    WithDigits(std::string(81, '.'), {{0, '5'}, {2, '5'}, {40, '7'}, {80, '2'}});

struct CopyCase {
    const char* name;
    char copyAsRow;     // the row's letter in Edit > Copy As; 0: Copy Puzzle by its keys
    std::string pasted; // the status line once it is pasted back
};

void PrintTo(const CopyCase& test, std::ostream* out) { *out << test.name; }

class CopyThenPaste : public PuzzlesTest, public testing::WithParamInterface<CopyCase> {};

// Whatever Cellwright copies it pastes again, clashes and all, marked as a typed clash is.
TEST_P(CopyThenPaste, AGridWithAClashComesBackWithItsClashMarked)
{
    const CopyCase& test = GetParam();
    TypeGrid(kClashingGrid);
    Cell(4, 4)->setFocus();
    SetClipboard(QStringLiteral("before"));
    if (test.copyAsRow == 0)
        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    else
        ASSERT_TRUE(ChooseByKeys('e', {'a', test.copyAsRow}));
    ASSERT_NE(Clipboard(), "before");
    window->RouteCommand(CTL_RESET);
    const int steps = window->UndoStack().count();

    PastePuzzleKeys();

    EXPECT_EQ(Shown(), kClashingGrid);
    EXPECT_EQ(Origins(game), "c.c" + std::string(37, '.') + "c" + std::string(39, '.') + "c");
    EXPECT_EQ(Status().toStdString(), test.pasted);
    EXPECT_EQ(window->UndoStack().count(), steps + 1);
    for (const int cell : {0, 2}) {
        EXPECT_TRUE(game.Clashes().test(static_cast<std::size_t>(cell))) << cell;
        EXPECT_EQ(Painted(0, cell).text, ClashText(window->palette())) << cell;
        EXPECT_EQ(Description(cell), QStringLiteral("Clue. Clashes with row 1, column %1").arg(2 - cell + 1))
            << cell;
    }
    EXPECT_FALSE(game.Clashes().test(40));
}

const std::string kClashNamed = "  The puzzle's clues clash: row 1, column 1 and row 1, column 3.";

INSTANTIATE_TEST_SUITE_P(
    Copies, CopyThenPaste,
    testing::Values(CopyCase{"CopyPuzzle", 0, "Pasted an 81-character line: 4 clues." + kClashNamed},
                    CopyCase{"CopyAsSdk", 's', "Pasted a .sdk grid: 4 clues." + kClashNamed},
                    CopyCase{"CopyAsPrinted", 'p', "Pasted a printed grid: 4 clues." + kClashNamed},
                    CopyCase{"CopyAsPencilMarks", 'm', "Pasted a pencil-mark grid: 4 clues." + kClashNamed}),
    [](const auto& test) { return test.param.name; });

struct FormatCase {
    const char* name;
    std::string bytes;
    std::string shown;
    std::string status;
};

void PrintTo(const FormatCase& test, std::ostream* out) { *out << test.name; }

class LoadEveryFormat : public PuzzlesTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(LoadEveryFormat, ThroughTheFileMenuByKeys)
{
    const FormatCase& test = GetParam();
    TypeAGame();
    const GameCells before = game.Cells();
    desktop.files["/games/puzzle"] = test.bytes;
    desktop.nextChoice = "/games/puzzle";

    ASSERT_TRUE(ChooseByKeys('f', {'l'}));

    EXPECT_EQ(Shown(), test.shown);
    EXPECT_EQ(Status().toStdString(), test.status);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].second, "Your game has been loaded.");
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Load Game"));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.Cells(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, LoadEveryFormat,
    testing::Values(
        FormatCase{"Line", kPuzzle + "\n", kPuzzle,
                   "Loaded an 81-character line: 30 clues.  The puzzle has one solution."},
        FormatCase{
            "Sdm", Zeros(kPuzzle) + "\n" + Zeros(kPuzzle) + "\n" + kPuzzle + "\n", kPuzzle,
            "Loaded the first of 3 puzzles in a list of 81-character lines (.sdm): 30 clues.  The puzzle "
            "has one solution."},
        FormatCase{
            "Sdk",
            "#Aa friend\r\n#D easy\r\n53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n"
            "7...2...6\r\n.6....28.\r\n...419..5\r\n....8..79\r\n",
            kPuzzle, "Loaded a .sdk grid: 30 clues.  The puzzle has one solution."},
        FormatCase{
            "Ss",
            "53.|.7.|...\n6..|195|...\n.98|...|.6.\n-----------\n8..|.6.|..3\n4..|8.3|..1\n7..|.2.|..6\n"
            "-----------\n.6.|...|28.\n...|419|..5\n...|.8.|.79\n",
            kPuzzle, "Loaded a printed grid: 30 clues.  The puzzle has one solution."},
        FormatCase{
            "Boxed",
            "*-----------*\n|53.|.7.|...|\n|6..|195|...|\n|.98|...|.6.|\n|---+---+---|\n|8..|.6.|..3|\n"
            "|4..|8.3|..1|\n|7..|.2.|..6|\n|---+---+---|\n|.6.|...|28.|\n|...|419|..5|\n|...|.8.|.79|\n"
            "*-----------*\n",
            kPuzzle, "Loaded a printed grid: 30 clues.  The puzzle has one solution."},
        // Marks 1 and 2 in every empty cell: no help, but a pencil-mark grid.
        FormatCase{
            "PencilMarks",
            "5  3  12 | 12 7  12 | 12 12 12\n6  12 12 | 1  9  5  | 12 12 12\n12 9  8  | 12 12 12 | 12 6  12\n"
            "---------+----------+---------\n8  12 12 | 12 6  12 | 12 12 3\n4  12 12 | 8  12 3  | 12 12 1\n"
            "7  12 12 | 12 2  12 | 12 12 6\n---------+----------+---------\n12 6  12 | 12 12 12 | 2  8  12\n"
            "12 12 12 | 4  1  9  | 12 12 5\n12 12 12 | 12 8  12 | 12 7  9\n",
            kPuzzle, "Loaded a pencil-mark grid: 30 clues.  The puzzle has one solution."},
        FormatCase{"SudokuWikiLink", "https://www.sudokuwiki.org/sudoku.htm?bd=" + Zeros(kPuzzle) + "\n",
                   kPuzzle, "Loaded a SudokuWiki link: 30 clues.  The puzzle has one solution."},
        FormatCase{"HodokuLine", ":0000:x:" + kPuzzle + ":::\n", kPuzzle,
                   "Loaded a HoDoKu line: 30 clues.  The puzzle has one solution."},
        FormatCase{"SavedGameRecords", SavedGameOf(kPuzzle), kPuzzle,
                   "Loaded a Cellwright saved game: 30 clues.  The puzzle has one solution."},
        FormatCase{
            "LineWithClashingClues", "5.5" + kPuzzle.substr(3) + "\n", "5.5" + kPuzzle.substr(3),
            "Loaded an 81-character line: 30 clues.  The puzzle's clues clash: row 1, column 1 and row 1, "
            "column 3."},
        FormatCase{"DrawnGridWithBlankCells",
                   "+-------+-------+-------+\n| 5 3   |   7   |       |\n| 6     | 1 9 5 |       |\n"
                   "|   9 8 |       |   6   |\n+-------+-------+-------+\n| 8     |   6   |     3 |\n"
                   "| 4     | 8   3 |     1 |\n| 7     |   2   |     6 |\n+-------+-------+-------+\n"
                   "|   6   |       | 2 8   |\n|       | 4 1 9 |     5 |\n|       |   8   |   7 9 |\n"
                   "+-------+-------+-------+\n",
                   kPuzzle, "Loaded a printed grid: 30 clues.  The puzzle has one solution."}),
    [](const auto& test) { return test.param.name; });

TEST_F(PuzzlesTest, RefusedFilesLeaveGridAndUndoHistoryAlone)
{
    TypeAGame();
    const GameCells before = game.Cells();
    const int steps = window->UndoStack().count();
    const std::string cases[][2] = {
        {kPuzzle.substr(1), "It is not a puzzle: it holds 80 cells."},
        {"\x7F"
         "ELF" +
             std::string(4000, '\0'),
         "It is not a puzzle: it holds binary data, not text."},
    };
    for (const auto& [bytes, reason] : cases) {
        desktop.messages.clear();
        desktop.files["/games/bad"] = bytes;
        desktop.nextChoice = "/games/bad";
        ASSERT_TRUE(ChooseByKeys('f', {'l'}));
        EXPECT_EQ(game.Cells(), before) << reason;
        EXPECT_EQ(window->UndoStack().count(), steps) << reason;
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].second,
                  "Your game could not be loaded from \"/games/bad\".  " + reason);
    }
}

TEST_F(PuzzlesTest, SavingAsAPuzzleKeepsTheCloseQuestion)
{
    TypeAGame();
    desktop.nextChoice = "/games/digits.sdk";
    desktop.nextFilter = 1;
    ASSERT_TRUE(ChooseByKeys('f', {'s'}));
    EXPECT_EQ(desktop.files["/games/digits.sdk"].substr(0, 10), "9........\n");
    // Who placed the digits and any marks are not in a .sdk file: the game is not yet safe.
    EXPECT_TRUE(window->HasUnsavedMoves());
    desktop.nextChoice = "/games/whole.skg";
    desktop.nextFilter = 0;
    ASSERT_TRUE(ChooseByKeys('f', {'s'}));
    EXPECT_FALSE(window->HasUnsavedMoves());
}

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    QString file; // relative ones from the current folder
    int exitCode;
};

void PrintTo(const CommandLineCase& test, std::ostream* out) { *out << test.name; }

class ReadsCommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadsCommandLine, FileOrAnswer)
{
    const CommandLineCase& test = GetParam();
    const CommandLine command = ReadCommandLine(QStringList{QStringLiteral("cellwright")} + test.arguments);
    EXPECT_EQ(command.exitCode, test.exitCode);
    EXPECT_EQ(command.file, test.file.isEmpty() ? QString() : QDir::current().absoluteFilePath(test.file));
    EXPECT_EQ(command.output.isEmpty(), test.exitCode < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadsCommandLine,
    testing::Values(
        CommandLineCase{"None", {}, QString(), -1},
        CommandLineCase{
            "AbsolutePath", {QStringLiteral("/games/monday.skg")}, QStringLiteral("/games/monday.skg"), -1},
        CommandLineCase{
            "RelativePath", {QStringLiteral("games/monday.skg")}, QStringLiteral("games/monday.skg"), -1},
        // As a file manager passes a file with blanks in its name.
        CommandLineCase{"FileAddress",
                        {QStringLiteral("file:///games/my%20game.skg")},
                        QStringLiteral("/games/my game.skg"),
                        -1},
        CommandLineCase{"AfterDoubleDash",
                        {QStringLiteral("--"), QStringLiteral("-odd.skg")},
                        QStringLiteral("-odd.skg"),
                        -1},
        CommandLineCase{"TwoFiles", {QStringLiteral("a.skg"), QStringLiteral("b.skg")}, QString(), 2},
        CommandLineCase{"UnknownOption", {QStringLiteral("--frobnicate")}, QString(), 2},
        CommandLineCase{"Help", {QStringLiteral("--help")}, QString(), 0},
        CommandLineCase{"Version", {QStringLiteral("--version")}, QString(), 0}),
    [](const auto& test) { return std::string(test.param.name); });

// The program's start-up as main() makes it, with the real desktop and real files: the file
// named on the command line is in the grid, and one that cannot be opened says so in a
// message box and leaves the grid empty.
TEST(StartUp, OpensTheFileOnTheCommandLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString good = folder.filePath(QStringLiteral("monday.skg"));
    GameCells cells = CluesFromText(kPuzzle);
    cells[2] = {4, Origin::Player, 0};
    cells[3].marks = DigitSetOf(2) | DigitSetOf(6);
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(WriteSavedGame(cells)));
    }
    const QString bad = folder.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Buy milk.\n");
    }
    struct Case {
        QString argument;
        std::string shown;
        QString message; // empty: no message box
    };
    const Case cases[] = {
        {good, WithDigits(kPuzzle, {{2, '4'}}), QString()},
        {bad, std::string(EMPTY_GRID),
         QStringLiteral("Your game could not be loaded from \"%1\".  It is not a puzzle: it holds no grid.")
             .arg(bad)},
    };
    for (const Case& test : cases) {
        FixedClock clock{1766052000};
        QtDesktop desktop;
        PlaySession session(clock, clock, desktop);
        GridDialog window(session, desktop);
        desktop.SetOwner(&window);
        window.show();
        // Answers any message box as soon as it shows; it lives only for this case.
        QString shownMessage;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&shownMessage] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownMessage = box->text();
                box->accept();
            }
        });
        answer.start(0);
        const CommandLine command = ReadCommandLine({QStringLiteral("cellwright"), test.argument});
        ASSERT_EQ(command.exitCode, -1);
        window.OpenFile(command.file);
        EXPECT_EQ(Shown(session.GameNow()), test.shown) << test.argument.toStdString();
        EXPECT_EQ(shownMessage, test.message);
        if (test.message.isEmpty()) {
            EXPECT_EQ(session.GameNow().Cells(), cells);
            EXPECT_FALSE(window.HasUnsavedMoves());
        }
    }
}

} // namespace
