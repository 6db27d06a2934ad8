// session_test.cpp: the play session as the window drives it: one step and one word to the
// window per command, Explain starting again when the grid changes, the close rule, the
// steady clock, the clipboard read once, and the command table every menu is built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "commands.h"
#include "fake_desktop.h"
#include "game_support.h"
#include "grid_text.h"
#include "puzzle_file.h"
#include "puzzle_writers.h"
#include "savegame_commands.h"
#include "session.h"

namespace {

constexpr std::int64_t kSecond = 1766052000;

// The window's own commands as a test sees them: what they were asked, and a clipboard.
class FakeWindow final : public WindowCommands {
public:
    void Quit() override { asked.emplace_back("quit"); }
    void Undo() override { asked.emplace_back("undo"); }
    void Redo() override { asked.emplace_back("redo"); }
    void Zoom(int steps) override { asked.push_back("zoom " + std::to_string(steps)); }
    void ToggleFullScreen() override { asked.emplace_back("full screen"); }
    void ShowAbout() override { asked.emplace_back("about"); }
    void Donate() override { asked.emplace_back("donate"); }
    void ToggleClock() override { asked.emplace_back("clock"); }
    void ShowStatistics() override { asked.emplace_back("statistics"); }
    void Print(bool preview) override { asked.emplace_back(preview ? "preview" : "print"); }
    void PrintPuzzles() override { asked.emplace_back("print puzzles"); }
    std::string ClipboardText(std::size_t maxChars) override
    {
        ++clipboardReads;
        return clipboard.substr(0, maxChars);
    }
    void SetClipboardText(const std::string& text) override { clipboard = text; }

    std::vector<std::string> asked;
    std::string clipboard;
    int clipboardReads = 0;
};

class SessionTest : public testing::Test {
protected:
    void SetUp() override { session.SetWindow(&window); }
    void TearDown() override { session.SetWindow(nullptr); }

    // A game in progress: the first stored puzzle, a digit of the player's and a mark.
    void StartGame()
    {
        session.Apply("Setup", [](Game& game) {
            game.StartPuzzle(CluesFromText(GradedPuzzles().front().puzzle));
            return true;
        });
        session.Type(Empty(0), 5);
        session.ToggleMark(Empty(1), 3);
    }

    // The nth empty cell in reading order.
    int Empty(int nth) const
    {
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            if (session.GameNow().Digit(cell) == 0 && nth-- == 0)
                return cell;
        return -1;
    }

    FixedClock clock{kSecond};
    FakeDesktop desktop;
    FakeWindow window;
    PlaySession session{clock, clock, desktop};
};

// However many cells a command changes, the window hears of it once: one list of cells and
// one new status at most. SOLVE on an empty grid writes all 81 cells in one.
TEST_F(SessionTest, EveryCommandTellsTheWindowOnce)
{
    {
        RecordingObserver observer(session);
        session.Run(CMD_SOLVE);
        EXPECT_EQ(observer.events,
                  (std::vector<std::string>{"cells 81", std::string("status ") + SOLVED_MESSAGE}));
    }
    for (const Command& command : CommandTable()) {
        if (command.id == MENU_POPUP || command.kind == CommandKind::Window || command.id == CMD_SAVE_GAME ||
            command.id == CMD_LOAD_GAME)
            continue;
        session.Run(CMD_RESET);
        StartGame();
        window.clipboard = GradedPuzzles().back().puzzle;
        RecordingObserver observer(session);
        const SessionStep step = session.Run(command.id);
        int cells = 0;
        int statuses = 0;
        for (const std::string& event : observer.events) {
            cells += event.rfind("cells", 0) == 0 ? 1 : 0;
            statuses += event.rfind("status", 0) == 0 ? 1 : 0;
        }
        EXPECT_LE(cells, 1) << command.text;
        EXPECT_LE(statuses, 1) << command.text;
        EXPECT_EQ(cells == 1, !step.change.cells.none()) << command.text;
        // A step that changed the game is named in the Undo item.
        if (!step.Empty()) {
            EXPECT_FALSE(step.name.empty()) << command.text;
        }
    }
}

// A mark changes what Explain Next Step would say, so its presses start again and the words
// it said give way to the live line.
TEST_F(SessionTest, AMarkStartsExplainAgainAndItsWordsGiveWay)
{
    StartGame();
    session.Run(CMD_EXPLAIN);
    session.Run(CMD_EXPLAIN);
    ASSERT_EQ(session.Explain().presses, 2);
    const std::string told = session.GameNow().Status();
    ASSERT_EQ(told, SecondPressText(session.Explain().explanation));
    RecordingObserver observer(session);

    session.ToggleMark(Empty(2), 4);

    EXPECT_EQ(session.Explain().presses, 0);
    const Game& game = session.GameNow();
    EXPECT_EQ(game.Status(), LiveMessage(game.EmptyCount(), static_cast<int>(game.Clashes().count())));
    EXPECT_EQ(game.StatusKindNow(), StatusKind::Live);
    EXPECT_NE(std::find(observer.events.begin(), observer.events.end(), "explain"), observer.events.end())
        << "the highlights go";
    // The next press starts from the first, on the grid as it is now.
    session.Run(CMD_EXPLAIN);
    EXPECT_EQ(session.Explain().presses, 1);
    EXPECT_EQ(game.Status(), ExplainNextStep(game.Cells()).first);
}

TEST_F(SessionTest, ExplainsOwnPressesKeepItGoing)
{
    StartGame();
    for (int press = 1; press <= 3; ++press)
        session.Run(CMD_EXPLAIN);
    EXPECT_EQ(session.Explain().presses, 0);
    EXPECT_EQ(session.GameNow().Status(), STEP_DONE_MESSAGE);
    session.Run(CMD_EXPLAIN);
    EXPECT_EQ(session.Explain().presses, 1);
}

// Closing goes on only once the whole game is kept: a puzzle format keeps the digits alone,
// so the question comes again.
TEST_F(SessionTest, ClosingAfterAPuzzleOnlySaveAsksAgain)
{
    StartGame();
    ASSERT_TRUE(session.HasUnsavedMoves());
    desktop.nextChoice = "/home/user/games/puzzle.sdk";
    desktop.nextFilter = 1; // Puzzle grid (*.sdk)
    desktop.closeAnswers = {CloseChoice::Save, CloseChoice::Cancel};
    EXPECT_FALSE(session.MayClose());
    EXPECT_EQ(desktop.questions.size(), 2u);
    EXPECT_EQ(desktop.files.count("/home/user/games/puzzle.sdk"), 1u);
    EXPECT_TRUE(session.HasUnsavedMoves());

    desktop.questions.clear();
    desktop.closeAnswers = {CloseChoice::Save, CloseChoice::Save};
    desktop.nextFilter = 0; // Cellwright games (*.skg)
    desktop.nextChoice = "/home/user/games/puzzle.sdk.skg";
    EXPECT_TRUE(session.MayClose());
    EXPECT_EQ(desktop.questions.size(), 1u);
    EXPECT_FALSE(session.HasUnsavedMoves());
}

// Save Game As proposes the file the game came from or went to, and after a new puzzle a new
// name, so that a game is not saved over another by a Return too quick; a cancelled Load
// leaves the game, and so the proposal, as it was.
TEST_F(SessionTest, SaveProposesTheGamesOwnFileOnly)
{
    const std::string puzzle = GradedPuzzles().front().puzzle;
    const auto proposed = [&] { return PrepareSaveDialog(session.FilesNow()).proposedName; };
    desktop.files["/home/user/games/monday.txt"] = puzzle + "\n";
    desktop.nextChoice = "/home/user/games/monday.txt";
    session.Run(CMD_LOAD_GAME);
    EXPECT_EQ(Shown(session.GameNow()), puzzle);
    EXPECT_EQ(proposed(), "monday.skg");

    session.Run(CMD_NEW_EASY);
    EXPECT_EQ(proposed(), "Untitled.skg");
    EXPECT_EQ(PrepareOpenDialog(session.FilesNow()).proposedName, "/home/user/games/monday.txt");
    desktop.nextChoice.reset();
    session.Run(CMD_LOAD_GAME);
    EXPECT_EQ(proposed(), "Untitled.skg");

    desktop.nextChoice = "/home/user/games/tuesday.skg";
    session.Run(CMD_SAVE_GAME);
    EXPECT_EQ(proposed(), "tuesday.skg");
    session.Type(Empty(0), 1);
    EXPECT_EQ(proposed(), "tuesday.skg");
    window.clipboard = puzzle;
    session.Run(CMD_PASTE_PUZZLE);
    EXPECT_EQ(proposed(), "Untitled.skg");
}

TEST_F(SessionTest, UndoBackToTheSavedGameCountsAsSaved)
{
    session.Run(CMD_NEW_EASY);
    EXPECT_FALSE(session.HasUnsavedMoves());
    SessionStep typed = session.Type(Empty(0), 1);
    ASSERT_FALSE(typed.Empty());
    EXPECT_TRUE(session.HasUnsavedMoves());
    session.Exchange(typed);
    EXPECT_FALSE(session.HasUnsavedMoves());
    session.Exchange(typed);
    EXPECT_TRUE(session.HasUnsavedMoves());
}

// Ctrl+V reads the clipboard once: a whole puzzle is pasted, other text gives its first digit.
TEST_F(SessionTest, PasteIntoACellReadsTheClipboardOnce)
{
    const std::string puzzle = GradedPuzzles().front().puzzle;
    struct Case {
        std::string clipboard;
        std::string shownAfter; // '?' where the cell keeps what it had
        bool newGame;
    };
    const Case cases[] = {
        {puzzle, puzzle, true},
        {"it is 7, or so", "7" + std::string(80, '.'), false},
        {"no digit here", std::string(81, '.'), false},
    };
    for (const Case& test : cases) {
        session.Run(CMD_RESET);
        window.clipboard = test.clipboard;
        window.clipboardReads = 0;
        const SessionStep step = session.PasteIntoCell(0);
        EXPECT_EQ(window.clipboardReads, 1) << test.clipboard;
        EXPECT_EQ(Shown(session.GameNow()), test.shownAfter) << test.clipboard;
        EXPECT_EQ(step.startsNewGame, test.newGame) << test.clipboard;
    }
}

// The solved line tells the time played on the steady clock: setting the calendar back an
// hour during the game changes nothing.
TEST(SessionClock, TheSolvedLineTimesOnTheSteadyClock)
{
    FixedClock calendar(kSecond);
    FixedClock steady(5000);
    FakeDesktop desktop;
    PlaySession session(calendar, steady, desktop);
    const StoredPuzzle puzzle = GradedPuzzles().front();
    session.Apply("Setup", [&](Game& game) {
        game.StartPuzzle(CluesFromText(puzzle.puzzle));
        return true;
    });
    int last = -1;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (puzzle.puzzle[static_cast<std::size_t>(cell)] == '.')
            last = cell;
    for (int cell = 0; cell < last; ++cell)
        if (puzzle.puzzle[static_cast<std::size_t>(cell)] == '.')
            session.Type(cell, puzzle.solution[static_cast<std::size_t>(cell)] - '0');
    calendar.seconds -= 3600;
    steady.seconds += 40;
    session.Type(last, puzzle.solution[static_cast<std::size_t>(last)] - '0');
    EXPECT_EQ(session.GameNow().Status(), SolvedMessage(40));
    // Solved, the clock stands still.
    steady.seconds += 100;
    EXPECT_EQ(session.GameNow().PlayedSeconds(), 40);
}

// The menus, shortcuts and dispatch come from the table: an identifier stands in one row, a
// row that is a command has a handler, and every item sits in a menu.
TEST(CommandTable, RowsAreWellFormed)
{
    std::set<int> ids;
    int depth = -1;
    for (const Command& row : CommandTable()) {
        if (row.depth >= 0) {
            EXPECT_LE(row.depth, depth + 1) << (row.text ? row.text : "separator");
            depth = row.id == MENU_POPUP && row.text != nullptr ? row.depth : row.depth - 1;
        }
        if (row.id == MENU_POPUP)
            continue;
        EXPECT_TRUE(ids.insert(row.id).second) << row.id << " stands twice";
        EXPECT_NE(row.run, nullptr) << row.text;
        EXPECT_EQ(FindCommand(row.id), &row);
        EXPECT_TRUE(row.kind == CommandKind::GameStep || row.undoName == nullptr) << row.text;
    }
    EXPECT_EQ(FindCommand(MENU_POPUP), nullptr);
    EXPECT_EQ(FindCommand(12345), nullptr);
}

// The commands that make a puzzle take long enough to paint "Please wait" first, and start a
// new game that counts as saved.
TEST(CommandTable, NewPuzzlesPaintPleaseWaitAndStartAGame)
{
    for (const int id : {CMD_NEW_9, CMD_NEW_18, CMD_NEW_27, CMD_NEW_36, CMD_NEW_45, CMD_NEW_EASY,
                         CMD_NEW_MEDIUM, CMD_NEW_HARD, CMD_NEW_EXPERT, CMD_NEW_EXTREME,
                         PracticeCommand(Technique::Pointing), PracticeCommand(Technique::Contradiction)}) {
        ASSERT_NE(FindCommand(id), nullptr) << id;
        EXPECT_TRUE(FindCommand(id)->paintsPleaseWait) << id;
        EXPECT_TRUE(FindCommand(id)->startsNewGame) << id;
    }
    EXPECT_FALSE(FindCommand(CMD_SOLVE)->paintsPleaseWait);
}

TEST_F(SessionTest, TheWindowsOwnCommandsAskTheWindow)
{
    for (const int id : {CMD_UNDO, CMD_REDO, CMD_ZOOM_IN, CMD_ZOOM_OUT, CMD_ACTUAL_SIZE, CMD_FULL_SCREEN,
                         CMD_ABOUT, CMD_DONATE, CMD_EXIT})
        EXPECT_TRUE(session.Run(id).Empty());
    EXPECT_EQ(window.asked, (std::vector<std::string>{"undo", "redo", "zoom 1", "zoom -1", "zoom 0",
                                                      "full screen", "about", "donate", "quit"}));
}

// Paused, the clock stands still and the moves and help that change the grid wait; Pause
// again, or a new puzzle, goes on.
TEST_F(SessionTest, PausedTheClockStopsAndTheMovesWait)
{
    StartGame();
    clock.seconds += 10;
    ASSERT_TRUE(session.CanPause());
    RecordingObserver observer(session);
    session.Run(CMD_PAUSE);
    ASSERT_TRUE(session.Paused());
    EXPECT_EQ(session.GameNow().Status(), PAUSED_MESSAGE);
    EXPECT_NE(std::find(observer.events.begin(), observer.events.end(), "pause"), observer.events.end());
    const GameCells covered = session.GameNow().Cells();
    clock.seconds += 600;
    EXPECT_EQ(session.GameNow().PlayedSeconds(), 10);
    for (const int command : {CMD_SOLVE, CMD_HINT, CMD_EXPLAIN, CMD_RESTART, CMD_FILL_MARKS, CMD_RESET})
        EXPECT_TRUE(session.Run(command).Empty()) << command;
    EXPECT_TRUE(session.Type(Empty(0), 7).Empty());
    EXPECT_TRUE(session.ToggleMark(Empty(0), 7).Empty());
    EXPECT_EQ(session.GameNow().Cells(), covered);
    EXPECT_TRUE(session.Paused());

    session.Run(CMD_PAUSE);
    EXPECT_FALSE(session.Paused());
    clock.seconds += 5;
    EXPECT_EQ(session.GameNow().PlayedSeconds(), 15);
    EXPECT_EQ(session.GameNow().StatusKindNow(), StatusKind::Live);

    session.Run(CMD_PAUSE);
    session.Run(CMD_NEW_EASY);
    EXPECT_FALSE(session.Paused()) << "a new puzzle goes on";
    EXPECT_TRUE(session.GameNow().ClockRunning());
}

// Minimized or hidden, the clock holds; minimizing also pauses, but not a puzzle solved or
// not begun.
TEST_F(SessionTest, OutOfSightTheClockHoldsAndMinimizingPauses)
{
    session.SetInView(false, true);
    EXPECT_FALSE(session.Paused()) << "an empty grid has nothing to pause";
    session.SetInView(true, false);
    StartGame();
    session.SetInView(false, false);
    clock.seconds += 30;
    EXPECT_EQ(session.GameNow().PlayedSeconds(), 0);
    EXPECT_FALSE(session.Paused());
    session.SetInView(true, false);
    clock.seconds += 2;
    EXPECT_EQ(session.GameNow().PlayedSeconds(), 2);
    session.SetInView(false, true);
    EXPECT_TRUE(session.Paused());
    session.SetInView(true, false);
    EXPECT_TRUE(session.Paused()) << "shown again, it stays covered until the player goes on";
    clock.seconds += 9;
    EXPECT_EQ(session.GameNow().PlayedSeconds(), 2);
}

// A kept game comes back with its cells, clock, Pencil Mode and pause, says so, and leaves
// nothing to undo.
TEST_F(SessionTest, AKeptGameComesBackAsItWasLeft)
{
    StartGame();
    clock.seconds += 42;
    session.Run(CMD_PENCIL_MODE);
    session.Run(CMD_PAUSE);
    const KeptGame kept = session.ToKeep();
    EXPECT_TRUE(kept.paused && kept.pencilMode);
    EXPECT_EQ(kept.progress.playedMs, 42000);
    EXPECT_TRUE(session.WorthKeeping());

    FakeDesktop otherDesktop;
    FixedClock later(kSecond + 86400);
    PlaySession next(later, later, otherDesktop);
    RecordingObserver observer(next);
    next.ResumeKept(kept);
    EXPECT_EQ(next.GameNow().Cells(), kept.cells);
    EXPECT_TRUE(next.PencilMode());
    EXPECT_TRUE(next.Paused());
    EXPECT_EQ(next.GameNow().PlayedSeconds(), 42) << "paused time is not counted";
    EXPECT_FALSE(next.HasUnsavedMoves());
    next.SetPaused(false);
    later.seconds += 3;
    EXPECT_EQ(next.GameNow().PlayedSeconds(), 45);
    const Game& game = next.GameNow();
    EXPECT_EQ(WelcomeBackMessage(game),
              "Welcome back.  Your game is as you left it: " +
                  LiveMessage(game.EmptyCount(), static_cast<int>(game.Clashes().count())));
}

TEST_F(SessionTest, SolvedOrEmptyIsNothingToKeep)
{
    EXPECT_FALSE(session.WorthKeeping());
    session.Run(CMD_NEW_EASY);
    EXPECT_TRUE(session.WorthKeeping());
    session.Run(CMD_SOLVE);
    EXPECT_FALSE(session.WorthKeeping());
    session.Run(CMD_RESET);
    EXPECT_FALSE(session.WorthKeeping());
}

// The record of play counts each puzzle started once, each solve once (undo and redo do not
// count it again), and help; a new best time is said in the solved line.
TEST_F(SessionTest, TheRecordOfPlayCountsStartsSolvesAndBests)
{
    PlayRecord record;
    session.SetRecord(&record);
    const StoredPuzzle puzzle = GradedPuzzles().front();
    const auto solveByTyping = [&](std::int64_t seconds) {
        session.Apply("Setup", [&](Game& game) {
            game.StartPuzzle(CluesFromText(puzzle.puzzle), 1);
            return true;
        });
        int last = -1;
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            if (puzzle.puzzle[static_cast<std::size_t>(cell)] == '.')
                last = cell;
        for (int cell = 0; cell < last; ++cell)
            if (puzzle.puzzle[static_cast<std::size_t>(cell)] == '.')
                session.Type(cell, puzzle.solution[static_cast<std::size_t>(cell)] - '0');
        clock.seconds += seconds;
        return session.Type(last, puzzle.solution[static_cast<std::size_t>(last)] - '0');
    };
    solveByTyping(300);
    EXPECT_EQ(session.GameNow().Status(), SolvedMessage(300));
    SessionStep last = solveByTyping(200);
    EXPECT_EQ(session.GameNow().Status(), SolvedBestMessage(200, "Easy"));
    EXPECT_EQ(session.GameNow().Status(),
              "Solved in 3 min 20 s, your best Easy time yet.  Choose File > New Puzzle for another.");
    session.Exchange(last);
    session.Exchange(last);
    EXPECT_EQ(record.kinds[1].solved, 2) << "a redone solve is no new one";
    EXPECT_EQ(record.kinds[1].solvedUnhelped, 2);

    session.Run(CMD_NEW_MEDIUM);
    session.Run(CMD_HINT);
    session.Run(CMD_SOLVE);
    session.Run(CMD_RESET);
    session.Type(40, 5); // the first digit of a puzzle of one's own starts it
    EXPECT_EQ(record.kinds[2].started, 1);
    EXPECT_EQ(record.kinds[2].solved, 1);
    EXPECT_EQ(record.kinds[2].solvedUnhelped, 0);
    EXPECT_EQ(record.kinds[0].started, 1);
}

// HINT and SOLVE on a grid whose clues have a solution that a digit of the player's breaks:
// the digit is named, and nothing changes; without clues, or with clues that have no
// solution, the plain words stay.
TEST_F(SessionTest, HintAndSolveNameTheDigitThatBreaksTheSolution)
{
    const std::string clues =
        ".6.34...25.46..9......9....4.....521....6....375.....9....2......9..82.31...37.4.";
    struct Case {
        const char* name;
        std::string clues;
        std::vector<std::pair<int, int>> typed; // cell, digit
        std::string status;
    };
    const Case cases[] = {
        {"WrongDigitNoClash", clues, {{2, 7}}, "Row 1, column 3 holds 7, which does not fit the solution."},
        {"FirstOfTwo", clues, {{0, 1}, {2, 7}}, "Row 1, column 1 holds 1, which does not fit the solution."},
        {"TypedByHand", "", {{3, 5}, {5, 5}}, NO_SOLUTION_MESSAGE},
        {"CluesWithoutASolution",
         std::string("12345678.........9") + std::string(63, '.'),
         {},
         NO_SOLUTION_MESSAGE},
    };
    for (const Case& test : cases) {
        for (const int command : {CMD_HINT, CMD_SOLVE}) {
            session.Run(CMD_RESET);
            if (!test.clues.empty())
                session.Apply("Setup", [&](Game& game) {
                    game.StartPuzzle(CluesFromText(test.clues));
                    return true;
                });
            for (const auto& [cell, digit] : test.typed)
                session.Type(cell, digit);
            const GameCells before = session.GameNow().Cells();
            EXPECT_TRUE(session.Run(command).Empty()) << test.name;
            EXPECT_EQ(session.GameNow().Cells(), before) << test.name;
            EXPECT_EQ(session.GameNow().Status(), test.status) << test.name << ' ' << command;
        }
    }
}

// Any change of the grid gives way to the live line, whatever a command said before it; the
// words a command has just written stay.
TEST_F(SessionTest, EveryChangeGivesWayToTheLiveLine)
{
    const StoredPuzzle puzzle = GradedPuzzles().front();
    window.clipboard = puzzle.puzzle;
    for (const int command :
         {CMD_NEW_EASY, CMD_PASTE_PUZZLE, CMD_RESTART, CMD_HINT, CMD_PENCIL_MODE, CMD_COPY_SDK}) {
        for (const int change : {0, 1, 2}) { // a digit, a mark, a digit taken away
            session.Run(CMD_NEW_EASY);
            const int cell = Empty(0);
            session.Type(cell, 1);
            session.Type(Empty(0), 2);
            if (session.PencilMode())
                session.Run(CMD_PENCIL_MODE);
            const std::string before = session.GameNow().Status();
            session.Run(command);
            const std::string said = session.GameNow().Status();
            EXPECT_NE(said, before) << command << " wrote words of its own";
            if (session.PencilMode()) {
                session.Run(CMD_PENCIL_MODE);
                session.Run(CMD_PENCIL_MODE);
            }
            const int empty = Empty(0);
            if (change == 2 && session.GameNow().Digit(cell) == 0)
                continue; // the command took the digit away itself
            if (change == 0)
                session.Type(empty, 3);
            else if (change == 1)
                session.ToggleMark(empty, 4);
            else
                session.Type(cell, 0);
            const Game& game = session.GameNow();
            EXPECT_EQ(game.Status(), LiveMessage(game.EmptyCount(), static_cast<int>(game.Clashes().count())))
                << "after command " << command << ", change " << change;
        }
    }
    if (session.PencilMode())
        session.Run(CMD_PENCIL_MODE);
}

} // namespace
