// soak_test.cpp: a long seeded random run of the program's own commands and keystrokes on
// the real window, checking after every one that the cells and the status line hold only
// what the rules allow. Set CELLWRIGHT_SOAK_SEED to repeat a run, CELLWRIGHT_SOAK_STEPS to
// make it longer.
#include <QRegularExpression>
#include <iostream>
#include <random>
#include <set>

#include "commands.h"
#include "count_generator.h"
#include "grid_text.h"
#include "window_fixture.h"

namespace {

// Plays a seeded random run against the window and checks it after every step. Each step records
// the cell texts, the game's digits and the status, may move the clock on, performs one action,
// applies that action's own checks and then the checks shared by all. Saved grids are remembered
// by file name, so that a later load can be compared with them. Every choice comes from one
// generator, so an added or removed draw changes the rest of the run for the same seed. Seed and
// length come from the environment, with the fallback used when a variable is unset or not a
// number.
unsigned long EnvironmentNumber(const char* name, unsigned long fallback)
{
    bool ok = false;
    const unsigned long value = qEnvironmentVariable(name).toULong(&ok);
    return ok ? value : fallback;
}

// The size test comes first, so text[0] is never read from an empty string. "0" is refused, as a
// cell holds only 1 to 9.
bool IsDigitText(const QString& text) { return text.size() == 1 && text[0] >= u'1' && text[0] <= u'9'; }

// Every fixed text and every text built from numbers the program can show, made once.
const std::set<std::string>& ProgramTexts()
{
    static const std::set<std::string> texts = [] {
        std::set<std::string> all = {WELCOME_MESSAGE,        SOLVED_MESSAGE,    NO_SOLUTION_MESSAGE,
                                     NO_HINT_NEEDED_MESSAGE, RESTARTED_MESSAGE, SOLVED_UNTIMED_MESSAGE};
        for (int column = 1; column <= 9; ++column)
            for (int row = 1; row <= 9; ++row)
                all.insert(HintMessage(column, row));
        for (int values = 0; values <= MAX_REVEALED_VALUES; ++values)
            all.insert(NewGameMessage(values));
        // Takes every pair of counts, including ones no grid can reach, such as all cells empty
        // and all clashing; the extra texts only widen the set.
        for (int empty = 0; empty <= CELL_COUNT; ++empty)
            for (int clashing = 0; clashing <= CELL_COUNT; ++clashing)
                all.insert(LiveMessage(empty, clashing));
        return all;
    }();
    return texts;
}

bool IsProgramStatus(const QString& status)
{
    // Times, clue counts and cell values are matched by pattern instead of being listed. "Solved
    // in 4 min 12 s." followed by the File menu sentence passes; the anchors refuse anything
    // before or after.
    static const QRegularExpression solved(QStringLiteral(
        "^Solved in [0-9]+ (s|min [0-9]+ s|h [0-9]+ min)\\.  Choose File > New Puzzle for another\\.$"));
    static const QRegularExpression wrong(
        QStringLiteral("^Row [1-9], column [1-9] holds [1-9], which does not fit the solution\\.$"));
    static const QRegularExpression loaded(QStringLiteral(
        "^Loaded a Cellwright saved game: ([0-9]+ clues?|no clues)\\.  The puzzle has (no|one|more than one) "
        "solution\\.$"));
    return ProgramTexts().count(status.toStdString()) != 0 || loaded.match(status).hasMatch() ||
           wrong.match(status).hasMatch() || solved.match(status).hasMatch();
}

// The window fixture, with a clock the run moves on, and the cells read back as text.
class Soak : public WindowTest {
protected:
    // Hides the fixture's row and column version with a single index counted row by row: 40 gives
    // row 4, column 4, the centre cell.
    QLineEdit* Cell(int index) const { return WindowTest::Cell(index / 9, index % 9); }
    QStringList Texts() const
    {
        QStringList texts;
        for (int index = 0; index < CELL_COUNT; ++index)
            texts << Cell(index)->text();
        return texts;
    }
    // The digits the game holds; the cells must show the same.
    std::string Read() const { return ::Shown(game); }
    static int DigitCount(const QStringList& texts)
    {
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), IsDigitText));
    }
};

TEST_F(Soak, RandomCommandsKeepCellsAndStatusSound)
{
    const unsigned long seed = EnvironmentNumber("CELLWRIGHT_SOAK_SEED", 20261218);
    const unsigned long steps = EnvironmentNumber("CELLWRIGHT_SOAK_STEPS", 1500);
    std::cout << "soak: seed " << seed << ", " << steps << " steps (CELLWRIGHT_SOAK_SEED=" << seed
              << " repeats this run)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    // Gives 0 to count - 1; count must be above zero. Taking the remainder of the raw mt19937
    // output keeps the sequence the same with every standard library, which
    // uniform_int_distribution does not promise.
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // Only nine of these twenty are a lone digit from 1 to 9; the others try zero, signs, spaces,
    // letters, several digits, nothing at all and a character outside ASCII.
    const QStringList typed = {"1",  "2", "3",  "4",  "5",  "6",  "7",  "8", "9",      "0",
                               "10", "x", " 5", "+5", "5a", "05", "-3", "",  "\u20AC", "99999999999"};
    const std::pair<int, int> newPuzzles[] = {
        {CMD_NEW_9, 9}, {CMD_NEW_18, 18}, {CMD_NEW_27, 27}, {CMD_NEW_36, 36}, {CMD_NEW_45, 45}};
    const std::string saveNames[] = {"/games/a.skg", "/games/b.skg"};
    std::map<std::string, std::string> savedCells; // file -> cells as read when saved

    for (unsigned long step = 0; step < steps; ++step) {
        // Adds the seed and step to every failure reported within this step, which is what is
        // needed to repeat it.
        SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
        const QStringList before = Texts();
        const std::string readBefore = Read();
        const QString statusBefore = Status();
        // The clock stands still in 5 of 9 steps on average (1/3, plus 2/3 times 1/3) and
        // otherwise moves by one or two seconds.
        if (pick(3) != 0)
            clock.seconds += pick(3); // often the same second twice
        // Repeated case labels act as weights: typing gets 3 of the 13 values, New Puzzle 2, and
        // 11 and 12 both fall to the default.
        const int action = pick(13);
        switch (action) {
        case 0:
        case 1:
        case 2: { // typing into a random cell
            QLineEdit* cell = Cell(pick(CELL_COUNT));
            cell->setFocus();
            // Without the clearing, the new text joins whatever the cell already holds.
            if (pick(2) == 0)
                cell->clear();
            const QString text = typed[pick(static_cast<int>(typed.size()))];
            // The two encodings agree only for pure ASCII; the euro sign has no Latin-1 form and
            // takes three bytes in UTF-8, so it goes through insert.
            if (text.toLatin1() == text.toUtf8())
                QTest::keyClicks(cell, text);
            else
                cell->insert(text); // as pasted: the test keyboard types only ASCII
            if (pick(4) == 0)
                QTest::keyClick(cell, pick(2) == 0 ? Qt::Key_Backspace : Qt::Key_Tab);
            // Clues never change by typing.
            for (int index = 0; index < CELL_COUNT; ++index) {
                if (game.Cell(index).origin == Origin::Clue) {
                    EXPECT_EQ(Texts()[index], before[index]) << index;
                }
            }
            break;
        }
        case 3: { // SOLVE
            window->RouteCommand(CTL_SOLVE);
            if (Status().toStdString() == SOLVED_MESSAGE) {
                const std::string solved = Read();
                EXPECT_EQ(DigitCount(Texts()), CELL_COUNT);
                EXPECT_TRUE(IsGridValid(GridFromText(solved)) && IsGridComplete(GridFromText(solved)));
                // Solving may only fill empty cells, so each digit there before must still stand.
                for (std::size_t index = 0; index < solved.size(); ++index) {
                    if (readBefore[index] != '.') {
                        EXPECT_EQ(solved[index], readBefore[index]) << index;
                    }
                }
            } else {
                // No solution: said plainly, or by the digit that breaks the clues' solution.
                EXPECT_TRUE(Status().toStdString() == NO_SOLUTION_MESSAGE ||
                            Status().endsWith(QStringLiteral(", which does not fit the solution.")))
                    << Status().toStdString();
                // A solve that fails must leave no partial answer behind.
                EXPECT_EQ(Texts(), before);
            }
            break;
        }
        case 4: { // HINT
            window->RouteCommand(CTL_HINT);
            const QStringList after = Texts();
            if (Status().startsWith(QStringLiteral("A hint"))) {
                // -1 means no change found yet, so a second differing cell fails the check inside
                // the loop.
                int changed = -1;
                for (int index = 0; index < CELL_COUNT; ++index) {
                    if (after[index] != before[index]) {
                        EXPECT_EQ(changed, -1) << "a second cell changed";
                        changed = index;
                    }
                }
                // Must stop the test here, because changed is used as an index just below and -1
                // would read out of bounds.
                ASSERT_NE(changed, -1);
                EXPECT_EQ(readBefore[static_cast<std::size_t>(changed)], '.');
                EXPECT_TRUE(IsDigitText(after[changed]));
                // HintMessage takes the column first, both counted from 1: index 56 is column 56 %
                // 9 + 1 = 3, row 56 / 9 + 1 = 7.
                EXPECT_EQ(Status().toStdString(), HintMessage(changed % 9 + 1, changed / 9 + 1));
                EXPECT_TRUE(IsGridValid(GridFromText(Read())));
            } else {
                EXPECT_EQ(after, before);
            }
            break;
        }
        case 5: // Reset
            window->RouteCommand(CTL_RESET);
            EXPECT_EQ(Read(), EMPTY_GRID);
            EXPECT_EQ(DigitCount(Texts()), 0);
            EXPECT_EQ(Status().toStdString(), WELCOME_MESSAGE);
            break;
        case 6:
        case 7: { // New Puzzle
            const auto& [command, count] = newPuzzles[pick(5)];
            window->MenuAction(command)->trigger();
            const QStringList after = Texts();
            EXPECT_EQ(DigitCount(after), count);
            for (const QString& text : after)
                EXPECT_TRUE(text.isEmpty() || IsDigitText(text)) << text.toStdString();
            EXPECT_TRUE(IsGridValid(GridFromText(Read())));
            // Both ends of the main diagonal and the centre must be empty in every new puzzle.
            EXPECT_TRUE(Cell(0)->text().isEmpty() && Cell(40)->text().isEmpty() &&
                        Cell(80)->text().isEmpty());
            break;
        }
        case 8: { // Save, now and then cancelled or failing
            const std::string name = saveNames[pick(2)];
            // 0 cancels the dialog, 1 makes the write fail, and 2 to 4 save normally.
            const int outcome = pick(5);
            desktop.nextChoice = outcome == 0 ? std::nullopt : std::optional<std::string>(name);
            desktop.writeError =
                outcome == 1 ? std::optional<std::string>("No space left on device") : std::nullopt;
            const std::size_t messages = desktop.messages.size();
            window->MenuAction(CMD_SAVE_GAME)->trigger();
            if (outcome == 0) {
                EXPECT_EQ(desktop.messages.size(), messages);
            } else {
                // Any save that was not cancelled reports exactly once. The assertion also guards
                // back(), which needs a message to read.
                ASSERT_EQ(desktop.messages.size(), messages + 1);
                EXPECT_EQ(desktop.messages.back().second == SAVED_MESSAGE, outcome != 1);
                // After a failed write the older entry stays, so a later load must still give the
                // last grid that was saved successfully.
                if (outcome != 1)
                    savedCells[name] = Read();
            }
            // Cleared so that the simulated error cannot reach a later step's writes.
            desktop.writeError.reset();
            EXPECT_EQ(Texts(), before);
            EXPECT_EQ(Status(), statusBefore);
            break;
        }
        case 9: { // Load, now and then cancelled or of a file that is not there
            const int outcome = pick(4);
            const std::string name = outcome == 1 ? "/games/missing.skg" : saveNames[pick(2)];
            desktop.nextChoice = outcome == 0 ? std::nullopt : std::optional<std::string>(name);
            window->MenuAction(CMD_LOAD_GAME)->trigger();
            // count is used because savedCells[name] would add an empty entry and make the file
            // look saved. A name not yet saved in this run is expected to behave like the missing
            // file.
            if (outcome != 0 && savedCells.count(name) != 0) {
                EXPECT_EQ(Read(), savedCells[name]);
                EXPECT_EQ(DigitCount(Texts()),
                          static_cast<int>(std::count_if(savedCells[name].begin(), savedCells[name].end(),
                                                         [](char ch) { return ch != '.'; })));
                EXPECT_TRUE(Status().startsWith(QStringLiteral("Loaded a Cellwright saved game: ")))
                    << Status().toStdString();
            } else {
                EXPECT_EQ(Texts(), before);
                EXPECT_EQ(Status(), statusBefore);
            }
            break;
        }
        case 10: { // Undo then Redo by their shortcuts: back where it was
            const GameCells cells = game.Cells();
            // Read before the keys are sent: Redo follows only if there was something to undo, so
            // that the pair cancels out.
            const bool couldUndo = window->UndoStack().canUndo();
            // The shortcut goes to whichever widget an earlier step left focused, not to a fixed
            // one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            if (couldUndo) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                                Qt::ControlModifier | Qt::ShiftModifier);
            }
            EXPECT_EQ(game.Cells(), cells);
            EXPECT_EQ(Texts(), before);
            break;
        }
        default: { // identifiers the window does not route
            const int unknown[] = {0, 3, 103, 106, 999, 1081, 2017, 2020, 2026, 32770, 32772, 32900, 65535};
            window->RouteCommand(unknown[pick(static_cast<int>(std::size(unknown)))]);
            EXPECT_EQ(Texts(), before);
            EXPECT_EQ(Status(), statusBefore);
            break;
        }
        }
        // Whatever ran, every cell shows what the game holds, nothing or one digit, and the
        // status line holds one of the program's own texts.
        const QStringList after = Texts();
        for (int index = 0; index < CELL_COUNT; ++index) {
            EXPECT_TRUE(after[index].isEmpty() || IsDigitText(after[index])) << after[index].toStdString();
            // An empty cell is compared as '.', the mark Read() uses, and the test for emptiness
            // keeps [0] off an empty text.
            EXPECT_EQ(after[index].isEmpty() ? '.' : after[index][0].toLatin1(),
                      Read()[static_cast<std::size_t>(index)])
                << index;
        }
        EXPECT_TRUE(IsProgramStatus(Status())) << Status().toStdString();
        EXPECT_TRUE(window->isVisible());
        // EXPECT failures do not stop the loop, so the run ends at the first bad step, before its
        // damage sets off failures in later ones.
        if (HasFailure())
            return;
    }
}

} // namespace
