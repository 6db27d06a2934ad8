// rate_practice_window_test.cpp: Rate This Puzzle, Extreme and the Practice submenu in the
// real window, chosen by keys and by clicks where the menus show them: the status lines, a
// rating that changes nothing and leaves the window answering while it is worked out, and
// practice puzzles that start with their candidates.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <initializer_list>
#include <ostream>

#include "candidates.h"
#include "commands.h"
#include "game_keeper.h"
#include "grader.h"
#include "grid_families.h"
#include "grid_text.h"
#include "kept_game.h"
#include "play_record.h"
#include "practice.h"
#include "rate_and_practice.h"
#include "rating.h"
#include "solution_count.h"
#include "statistics_dialog.h"
#include "window_fixture.h"

namespace {

// A letter or digit key as the keyboard sends it.
Qt::Key KeyOf(char key)
{
    if (key >= '0' && key <= '9')
        return static_cast<Qt::Key>(Qt::Key_0 + (key - '0'));
    return static_cast<Qt::Key>(Qt::Key_A + (key - 'a'));
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RatePracticeTest : public WindowTest {
protected:
    // Chooses a menu row by keys, as a person does: Alt with the menu's letter, then the
    // access key of each row down to the one chosen. False when a menu did not open.
    bool ChooseByKeys(char menu, std::initializer_list<char> rows)
    {
        // The offscreen platform has no window manager to give the window back the keyboard
        // once a menu has closed and the event loop has run; a desktop's does.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get()))
                return false;
        }
        if (QApplication::focusWidget() == nullptr)
            Cell(4, 4)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), KeyOf(menu), Qt::AltModifier);
        for (const char row : rows) {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr)
                return false;
            QTest::keyClick(popup, KeyOf(row));
        }
        return QApplication::activePopupWidget() == nullptr;
    }

    // Chooses the command by clicks: on the menu's title in the bar, then on each row down to
    // the command's, each where it shows, after checking that it is that row there.
    void ChooseByClicks(const std::vector<QString>& path, int command)
    {
        QMenuBar* bar = window->menuBar();
        QAction* title = nullptr;
        for (QAction* action : bar->actions())
            if (action->text() == path.front())
                title = action;
        ASSERT_NE(title, nullptr) << path.front().toStdString();
        const QPoint at = bar->actionGeometry(title).center();
        ASSERT_EQ(bar->actionAt(at), title);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        for (std::size_t depth = 1; depth <= path.size(); ++depth) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no menu open at depth " << depth;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            QAction* row = nullptr;
            for (QAction* action : menu->actions())
                if (depth < path.size() ? action->text() == path[depth] : action->data().toInt() == command)
                    row = action;
            ASSERT_NE(row, nullptr) << "depth " << depth;
            const QPoint centre = menu->actionGeometry(row).center();
            ASSERT_EQ(menu->actionAt(centre), row) << row->text().toStdString();
            QTest::mouseMove(menu, centre);
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // Waits until the status line says text, the event loop running meanwhile.
    bool StatusComes(const QString& text)
    {
        return QTest::qWaitFor([&] { return Status() == text; }, 20000);
    }

    void Paste(const std::string& puzzle)
    {
        Change([&](Game& changed) { changed.StartPuzzle(CluesFromText(puzzle), 0); });
    }
};

// The hardest public puzzle to rate of those tried: it takes long enough to be seen waiting.
std::string SlowToRate() { return families::StoredGrids("hardest_first100.txt").front(); }

// Edit > Rate This Puzzle by its access key: "Rating the puzzle..." while it is worked out, the
// window answering a key meanwhile, then the rating of the clues; no cell, undo step or
// kept game changes.
TEST_F(RatePracticeTest, RateSaysTheRatingAndChangesNothing)
{
    QTemporaryDir folder;
    GameKeeper keeper(folder.filePath(QStringLiteral("Cellwright")));
    ASSERT_TRUE(keeper.Start());
    window->KeepWith(&keeper, false);
    const std::string puzzle = SlowToRate();
    Paste(puzzle);
    const int open = static_cast<int>(puzzle.find('.'));
    QTest::keyClick(Cell(open / 9, open % 9), Qt::Key_5, Qt::ControlModifier);
    keeper.Flush();
    const QByteArray kept = Contents(keeper.GamePath());
    ASSERT_FALSE(kept.isEmpty());
    const GameCells cells = game.Cells();
    const int steps = window->UndoStack().count();
    const bool unsaved = window->HasUnsavedMoves();
    const QString rating = QString::fromStdString(RatingMessage(cells));
    ASSERT_TRUE(rating.startsWith(QStringLiteral("Rated "))) << rating.toStdString();

    ASSERT_TRUE(ChooseByKeys('e', {'i'}));
    EXPECT_EQ(Status(), QString::fromLatin1(RATING_MESSAGE));
    ASSERT_TRUE(StatusComes(rating)) << Status().toStdString();
    keeper.Flush();
    EXPECT_EQ(game.Cells(), cells);
    EXPECT_EQ(window->UndoStack().count(), steps);
    EXPECT_EQ(window->HasUnsavedMoves(), unsaved);
    EXPECT_EQ(Contents(keeper.GamePath()), kept);

    // While it is worked out, the window goes on answering: a digit typed goes in at once.
    ASSERT_TRUE(ChooseByKeys('e', {'i'}));
    const int next = static_cast<int>(puzzle.find('.', static_cast<std::size_t>(open) + 1));
    QTest::keyClick(Cell(next / 9, next % 9), Qt::Key_7);
    EXPECT_EQ(game.Digit(next), 7);
    EXPECT_EQ(Cell(next / 9, next % 9)->text(), QStringLiteral("7"));
    ASSERT_TRUE(StatusComes(rating)) << "the same clues: the rating still holds";
    window->KeepWith(nullptr, false);
}

// A window closed while a rating is worked out waits for the work, and its answer goes
// nowhere: the session, which outlives the window, is not told.
TEST_F(RatePracticeTest, ClosingWhileRatingDropsTheAnswer)
{
    Paste(SlowToRate());
    const std::string before = game.Status();
    ASSERT_TRUE(ChooseByKeys('e', {'i'}));
    EXPECT_EQ(Status(), QString::fromLatin1(RATING_MESSAGE));
    window.reset();
    QTest::qWait(50);
    EXPECT_EQ(game.Status(), before);
}

// What it says of grids that are no puzzle with one solution, and that it is the clues that
// are rated, not a wrong digit of the player's.
TEST_F(RatePracticeTest, RateOnGridsWithoutOneSolution)
{
    struct Case {
        const char* name;
        std::string clues; // "" for an empty grid
        std::string said;
    };
    const Case cases[] = {
        {"Empty", "", NOTHING_TO_RATE_MESSAGE},
        {"OneClue", WithDigits(std::string(81, '.'), {{0, '3'}}),
         "The clues allow more than one solution, so the puzzle has no rating."},
        {"Clashing", WithDigits(std::string(81, '.'), {{0, '3'}, {80, '1'}, {1, '3'}}),
         "The clues have no solution, so the puzzle has no rating."},
    };
    for (const Case& test : cases) {
        if (test.clues.empty())
            QTest::mouseClick(Button(CTL_RESET), Qt::LeftButton);
        else
            Paste(test.clues);
        Cell(4, 4)->setFocus();
        ASSERT_TRUE(ChooseByKeys('e', {'i'})) << test.name;
        EXPECT_TRUE(StatusComes(QString::fromStdString(test.said)))
            << test.name << ": " << Status().toStdString();
    }

    const std::string puzzle = families::StoredGrids("top95.txt").front();
    Paste(puzzle);
    CellGrid solution = GridFromText(puzzle);
    ASSERT_TRUE(SolveGrid(solution));
    const int open = static_cast<int>(puzzle.find('.'));
    const int right = solution.values[open / 9][open % 9];
    const DigitSet fits = FillInPencilMarks(GridFromText(puzzle))[static_cast<std::size_t>(open)];
    int wrong = 1;
    while (wrong == right || (fits & DigitSetOf(wrong)) == 0)
        ++wrong;
    QTest::keyClicks(Cell(open / 9, open % 9), QString::number(wrong));
    ASSERT_TRUE(ChooseByKeys('e', {'i'}));
    EXPECT_TRUE(StatusComes(QString::fromStdString(RatingText(RatePuzzle(GridFromText(puzzle))))))
        << Status().toStdString();
}

struct PracticeCase {
    const char* name;
    Technique technique;
    char key; // its access key in the Practice submenu
};

void PrintTo(const PracticeCase& test, std::ostream* out) { *out << test.name; }

class PracticeByKeys : public RatePracticeTest, public testing::WithParamInterface<PracticeCase> {};

// File > New Puzzle > Practice > the technique, by keys: the puzzle starts with every cell's
// candidates in its marks, the status names the technique, and the engine's grader finds the
// technique on its path and nothing harder. Undo takes the whole puzzle back.
TEST_P(PracticeByKeys, StartsWithItsCandidatesAndItsTechniqueOnThePath)
{
    const PracticeCase& test = GetParam();
    window->RouteCommand(CMD_NEW_EASY);
    const GameCells before = game.Cells();
    ASSERT_TRUE(ChooseByKeys('f', {'n', 'p', test.key}));
    EXPECT_EQ(Status().toStdString(), PracticeMessage(test.technique));
    EXPECT_TRUE(Status().contains(QString::fromStdString(TechniqueName(test.technique))));
    const CellGrid clues = GridOfClues(game.Cells());
    ASSERT_EQ(CountCompletions(clues, 2), 1);
    const std::array<DigitSet, CELL_COUNT> candidates = FillInPencilMarks(clues);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (game.Cell(cell).origin == Origin::Clue)
            continue;
        // As a screen reader hears it: "Pencil marks 1, 4, 7".
        QStringList digits;
        for (int digit = 1; digit <= 9; ++digit)
            if ((candidates[static_cast<std::size_t>(cell)] & DigitSetOf(digit)) != 0)
                digits << QString::number(digit);
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(Cell(cell / 9, cell % 9))->text(QAccessible::Description),
            QStringLiteral("Pencil marks ") + digits.join(QStringLiteral(", ")))
            << cell;
        EXPECT_TRUE(Cell(cell / 9, cell % 9)->text().isEmpty()) << cell;
    }
    std::vector<Technique> path;
    ASSERT_TRUE(GradePuzzle(clues, &path).solved);
    EXPECT_NE(std::find(path.begin(), path.end(), test.technique), path.end()) << GridText(clues);
    EXPECT_LE(*std::max_element(path.begin(), path.end()), test.technique) << GridText(clues);

    EXPECT_EQ(window->MenuAction(CMD_UNDO)->text(), QStringLiteral("&Undo New Puzzle"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.Cells(), before);
}

INSTANTIATE_TEST_SUITE_P(Techniques, PracticeByKeys,
                         testing::Values(PracticeCase{"Pointing", Technique::Pointing, 'p'},
                                         PracticeCase{"XWing", Technique::XWing, 'x'},
                                         PracticeCase{"XYWing", Technique::XYWing, 'y'},
                                         PracticeCase{"UniqueRectangle2", Technique::UniqueRectangle2, '2'},
                                         PracticeCase{"SimpleColouring", Technique::SimpleColouring, 'l'},
                                         PracticeCase{"CellForcingChain", Technique::CellForcingChain, 'e'}),
                         [](const auto& test) { return test.param.name; });

// By the mouse, on the rows where the menus show them; a practice puzzle counts as Other,
// Extreme as Extreme, and Ctrl+N makes another of the last grade chosen.
TEST_F(RatePracticeTest, PracticeAndExtremeByClicksCountedInTheStatistics)
{
    PlayRecord record;
    session.SetRecord(&record);
    QTemporaryDir folder;
    GameKeeper keeper(folder.filePath(QStringLiteral("Cellwright")));
    ASSERT_TRUE(keeper.Start());
    window->KeepWith(&keeper, false);
    ChooseByClicks({QStringLiteral("&File"), QStringLiteral("&New Puzzle"), QStringLiteral("&Practice")},
                   PracticeCommand(Technique::Swordfish));
    EXPECT_EQ(Status().toStdString(), PracticeMessage(Technique::Swordfish));
    EXPECT_EQ(record.kinds[0].started, 1);
    // The kept game follows it, marks and all.
    keeper.Flush();
    const KeptGameReading kept = ReadKeptGame(Contents(keeper.GamePath()).toStdString());
    ASSERT_EQ(kept.problem, "");
    EXPECT_EQ(kept.game.cells, game.Cells());
    EXPECT_EQ(kept.game.progress.grade, 0);
    window->KeepWith(nullptr, false);

    ChooseByClicks({QStringLiteral("&File"), QStringLiteral("&New Puzzle")}, CMD_NEW_EXTREME);
    int clues = 0;
    for (const CellState& state : game.Cells())
        clues += state.origin == Origin::Clue ? 1 : 0;
    EXPECT_EQ(Status().toStdString(), NewGameMessage(clues));
    EXPECT_EQ(game.PuzzleGrade(), static_cast<int>(Grade::Extreme));
    const GameCells extreme = game.Cells();
    clock.seconds += 1;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(game.PuzzleGrade(), static_cast<int>(Grade::Extreme));
    EXPECT_NE(game.Cells(), extreme);
    EXPECT_EQ(record.kinds[static_cast<std::size_t>(Grade::Extreme)].started, 2);

    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        QTableWidget* table = dialog->Table();
        int extremeRow = -1;
        int otherRow = -1;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->verticalHeaderItem(row)->text() == QStringLiteral("Extreme"))
                extremeRow = row;
            if (table->verticalHeaderItem(row)->text() == QStringLiteral("Other"))
                otherRow = row;
        }
        EXPECT_GE(extremeRow, 0);
        EXPECT_GE(otherRow, 0);
        if (extremeRow >= 0) {
            EXPECT_EQ(table->item(extremeRow, 0)->text(), QStringLiteral("2"));
        }
        if (otherRow >= 0) {
            EXPECT_EQ(table->item(otherRow, 0)->text(), QStringLiteral("1"));
        }
        dialog->reject();
    });
    ChooseByKeys('f', {'t'});
    EXPECT_TRUE(shown);
    session.SetRecord(nullptr);
}

} // namespace
