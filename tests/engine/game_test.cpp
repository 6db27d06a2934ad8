// game_test.cpp: the game's operations and origins, undo and redo of every command, and what
// the status line says as the player plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands.h"
#include "game_support.h"
#include "graded_generator.h"
#include "grid_text.h"

namespace {

// Tests that build a Game put it on a FixedClock set to this second, so time stands still until a
// test moves clock.seconds by hand and played times can be checked exactly. They then drive the
// game through its own calls: EndStep closes the changes made since the last step and returns them
// as a GameChange, and Exchange swaps that change with the grid, so the same object undoes and
// then redoes. Status and Clashes are read straight after a change, with no refresh call between.
constexpr std::int64_t kStart = 1766052000;

// An Easy puzzle and its one solution.
constexpr std::string_view kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Tests index this string and kPuzzle with the same cell number, row by row from 0 to 80, so the
// two must stay aligned. kPuzzle has 30 clues and 51 dots, the last dot at cell 78, where the
// solution has 1.
constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Enter returns whether it changed anything. It refuses a clue, for deletion too, a digit the cell
// already shows and a digit outside 0 to 9, while 0 on a player's cell empties it.
TEST(Game, TypingGivesThePlayersOriginAndProtectsClues)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.StartPuzzle(CluesFromText(kPuzzle));
    EXPECT_FALSE(game.Enter(0, 9)); // a clue
    EXPECT_FALSE(game.Enter(0, 0));
    EXPECT_EQ(game.Digit(0), 5);
    EXPECT_TRUE(game.Enter(2, 4));
    EXPECT_EQ(game.Cell(2).origin, Origin::Player);
    EXPECT_FALSE(game.Enter(2, 4)); // already shown
    EXPECT_TRUE(game.Enter(2, 6));  // replaces it
    EXPECT_EQ(game.Digit(2), 6);
    EXPECT_TRUE(game.Enter(2, 0));
    // The whole state is compared, so deleting must reset the origin and marks as well as the
    // digit.
    EXPECT_EQ(game.Cell(2), CellState{});
    EXPECT_FALSE(game.Enter(2, 10));
    EXPECT_FALSE(game.Enter(2, -1));
}

// PlaceHelp changes the origin only when it puts in a new digit: a 7 the player already typed
// stays the player's when help offers 7 again.
TEST(Game, HelpKeepsTheOriginOfADigitAlreadyShown)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.Enter(10, 7);
    game.PlaceHelp(10, 7);
    EXPECT_EQ(game.Cell(10).origin, Origin::Player);
    game.PlaceHelp(11, 3);
    EXPECT_EQ(game.Cell(11).origin, Origin::Help);
    // The player may type over help, and it becomes the player's.
    game.Enter(11, 4);
    EXPECT_EQ(game.Cell(11).origin, Origin::Player);
}

// Cells 1, 9 and 72 share a row, column or box with cell 0; cells 40 and 80 share none, and so
// show that marks elsewhere are left alone.
TEST(Game, AnEntryTakesTheCellsMarksAndThatMarkFromItsPeers)
{
    const FixedClock clock(kStart);
    Game game(clock);
    for (const int cell : {0, 1, 9, 40, 72, 80})
        for (const int digit : {3, 5})
            game.ToggleMark(cell, digit);
    // Closes the step that made the marks. Otherwise they would belong to the same step as the
    // entry, and undoing it would take them away instead of bringing them back.
    game.EndStep();
    ASSERT_TRUE(game.Enter(0, 5));
    EXPECT_EQ(game.Cell(0).marks, 0);
    EXPECT_EQ(game.Cell(1).marks, DigitSetOf(3));  // same row
    EXPECT_EQ(game.Cell(9).marks, DigitSetOf(3));  // same box and column
    EXPECT_EQ(game.Cell(72).marks, DigitSetOf(3)); // same column
    EXPECT_EQ(game.Cell(40).marks, DigitSetOf(3) | DigitSetOf(5));
    EXPECT_EQ(game.Cell(80).marks, DigitSetOf(3) | DigitSetOf(5));
    // One step, undone as one.
    GameChange change = game.EndStep();
    // The four cells are 0, which gets the digit, and 1, 9 and 72, which each lose their 5.
    EXPECT_EQ(change.cells.count(), 4u);
    game.Exchange(change);
    for (const int cell : {0, 1, 9, 72})
        EXPECT_EQ(game.Cell(cell).marks, DigitSetOf(3) | DigitSetOf(5)) << cell;
    EXPECT_EQ(game.Digit(0), 0);
    // The digit 0, which empties a cell in Enter, is no mark and is refused.
    EXPECT_FALSE(game.ToggleMark(40, 0));
    game.Enter(40, 1);
    EXPECT_FALSE(game.ToggleMark(40, 2)); // no marks on a digit
}

TEST(Game, ClashesFollowTheDigitsAndAreReported)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.Enter(3, 4);
    // Drains the events of the first entry. Cell 3 would otherwise still be listed from being
    // typed, and the count of two below would not show that a new clash reports the partner too.
    game.TakeEvents();
    game.Enter(7, 4);
    EXPECT_TRUE(game.Clashes().test(3) && game.Clashes().test(7));
    EXPECT_EQ(game.TakeEvents().cells.count(), 2u); // the typed cell, and its partner's new mark
    game.Enter(7, 0);
    EXPECT_EQ(game.Clashes().count(), 0u);
    // Cell 3 was not typed in here, but its clash is gone, so it has to be reported along with
    // cell 7.
    const CellSet changed = game.TakeEvents().cells;
    EXPECT_TRUE(changed.test(3) && changed.test(7));
    EXPECT_TRUE(game.TakeEvents().cells.none()) << "each change is told once";
}

// GridOfDigits marks clues, the player's digits and help alike as given, whereas GridOfClues keeps
// the clues alone and so gives back the puzzle as it was started.
TEST(GridOfDigits, EveryDigitShownIsAGiven)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.StartPuzzle(CluesFromText(kPuzzle));
    game.Enter(2, 4);
    game.PlaceHelp(3, 6);
    game.ToggleMark(4, 1);
    const CellGrid grid = GridOfDigits(game.Cells());
    std::string expected(kPuzzle);
    expected[2] = '4';
    expected[3] = '6';
    EXPECT_EQ(GridText(grid), expected);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_EQ(grid.given[cell / 9][cell % 9], expected[static_cast<std::size_t>(cell)] != '.' ? 1 : 0);
    EXPECT_EQ(GridText(GridOfClues(game.Cells())), kPuzzle);
    EXPECT_EQ(CluesOfGrid(GridOfClues(game.Cells())), CluesFromText(kPuzzle));
}

// Every command, undone and redone: cells, origins and marks come back exactly.
struct UndoCase {
    const char* name;
    // Runs on the game the test below sets up, so the cell numbers in the cases refer to that
    // grid: cell 2 holds the player's 4, cell 3 a clashing 3, cell 5 the marks 2 and 8, and cell 6
    // is empty. The clock is passed along because hints and generated puzzles need it.
    std::function<void(Game&, const Clock&)> command;
};

void PrintTo(const UndoCase& test, std::ostream* out) { *out << test.name; }

class UndoEveryCommand : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoEveryCommand, RestoresCellsOriginsAndMarksExactly)
{
    FixedClock clock(kStart);
    Game game(clock);
    // A game in progress: clues, the player's digits, help, marks and a clash.
    game.StartPuzzle(CluesFromText(kPuzzle));
    game.Enter(2, 4);
    game.Enter(3, 3); // clashes with the 3 in row 1
    game.PlaceHelp(80, 9);
    game.ToggleMark(5, 2);
    game.ToggleMark(5, 8);
    // Ends the setup as a step of its own, so that the change taken after the command holds the
    // command alone and undoing it leads back to this state, not to an empty game.
    game.EndStep();
    // Gives the game 30 seconds of played time. With a played time of zero, a command that
    // restarts the clock could not be told from one that leaves it alone.
    clock.seconds += 30;
    const GameCells before = game.Cells();
    const CellSet clashesBefore = game.Clashes();
    const PuzzleProgress timeBefore = game.Progress();

    GetParam().command(game, clock);
    const GameCells after = game.Cells();
    const PuzzleProgress timeAfter = game.Progress();
    GameChange change = game.EndStep();
    // A command that did nothing would pass every undo check below, so both the recorded change
    // and the grid have to differ first.
    ASSERT_FALSE(change.Empty());
    ASSERT_NE(after, before);

    game.Exchange(change); // undo
    EXPECT_EQ(game.Cells(), before);
    EXPECT_EQ(game.Clashes(), clashesBefore);
    // The clock comes back; help once used stays used.
    EXPECT_EQ(game.Progress().timed, timeBefore.timed);
    EXPECT_EQ(game.Progress().playedMs, timeBefore.playedMs);
    // The same object serves again because Exchange leaves in it the state it has just replaced.
    game.Exchange(change); // redo
    EXPECT_EQ(game.Cells(), after);
    EXPECT_EQ(game.Progress().timed, timeAfter.timed);
    EXPECT_EQ(game.Progress().playedMs, timeAfter.playedMs);
    game.Exchange(change);
    EXPECT_EQ(game.Cells(), before);
    EXPECT_TRUE(game.EndStep().Empty()); // undo leaves nothing pending
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UndoEveryCommand,
    testing::Values(
        UndoCase{"Typing", [](Game& game, const Clock&) { game.Enter(6, 6); }},
        UndoCase{"TypingOverMarks", [](Game& game, const Clock&) { game.Enter(5, 2); }},
        UndoCase{"Deleting", [](Game& game, const Clock&) { game.Enter(2, 0); }},
        UndoCase{"Mark", [](Game& game, const Clock&) { game.ToggleMark(6, 1); }},
        UndoCase{"Solve",
                 [](Game& game, const Clock&) {
                     // This deletion and the solving that follows share one step, as no EndStep
                     // comes between them, so a single undo must bring back the clashing 3 as
                     // well.
                     game.Enter(3, 0); // without the clash there is a solution
                     OnSolve(game);
                 }},
        UndoCase{"Hint",
                 [](Game& game, const Clock& clock) {
                     game.Enter(3, 0);
                     OnHint(game, clock);
                 }},
        UndoCase{"Reset", [](Game& game, const Clock&) { OnReset(game); }},
        UndoCase{"Restart", [](Game& game, const Clock&) { OnRestart(game); }},
        UndoCase{"NewPuzzle", [](Game& game, const Clock& clock) { GeneratePuzzle(game, clock, 27); }},
        UndoCase{"NewGradedPuzzle",
                 [](Game& game, const Clock& clock) { GenerateGradedPuzzle(game, clock, Grade::Easy); }},
        UndoCase{"StartPuzzle",
                 [](Game& game, const Clock&) { game.StartPuzzle(CluesFromText(FIRST_SOLUTION)); }}),
    [](const auto& test) { return test.param.name; });

// With the full solution as clues there is no cell for a hint or SOLVE to fill. An empty step
// matters because undo would otherwise have a step that visibly does nothing.
TEST(Game, CommandsThatChangeNothingLeaveNoStep)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.StartPuzzle(CluesFromText(kSolution));
    game.EndStep();
    OnHint(game, clock); // nothing left to hint
    OnSolve(game);       // the same digits again
    EXPECT_TRUE(game.EndStep().Empty());
    game.Enter(0, 5); // a clue
    EXPECT_TRUE(game.EndStep().Empty());
}

TEST(Game, FinishingByTypingSaysSoWithTheTimeTaken)
{
    FixedClock clock(kStart);
    Game game(clock);
    game.StartPuzzle(CluesFromText(kPuzzle));
    game.SetStatus(NewGameMessage(30));
    // Finds the last empty cell, 78, so that the loop below can fill the other 50 and leave
    // exactly one for the timed finish.
    int last = -1;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (kPuzzle[static_cast<std::size_t>(cell)] == '.')
            last = cell;
    }
    for (int cell = 0; cell < last; ++cell) {
        if (kPuzzle[static_cast<std::size_t>(cell)] == '.')
            game.Enter(cell, kSolution[static_cast<std::size_t>(cell)] - '0');
    }
    // Once the player plays, the new-game message gives way to the live line.
    EXPECT_EQ(game.Status(), "1 cell left.");
    // Adds 252 seconds before the final digit; the status splits them into 4 minutes and 12
    // seconds.
    clock.seconds += 4 * 60 + 12;
    game.Enter(last, kSolution[static_cast<std::size_t>(last)] - '0');
    EXPECT_EQ(game.Status(), "Solved in 4 min 12 s.  Choose File > New Puzzle for another.");
}

TEST(Game, TheSolvedLineGivesWayWhenTheGridChanges)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.StartPuzzle(CluesFromText(kPuzzle));
    int last = -1;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (kPuzzle[static_cast<std::size_t>(cell)] == '.') {
            game.Enter(cell, kSolution[static_cast<std::size_t>(cell)] - '0');
            last = cell;
        }
    ASSERT_EQ(game.Status(), "Solved in 0 s.  Choose File > New Puzzle for another.");
    // Cuts the 51 typed digits off from the deletion that follows. Without it the exchange below
    // would cover the typing as well and would not bring back just the last digit.
    game.EndStep();
    game.Enter(last, 0);
    EXPECT_EQ(game.Status(), "1 cell left.");
    // Redone, the last digit finishes the grid again; a redo may be SOLVE's, so no time.
    GameChange emptied = game.EndStep();
    game.Exchange(emptied);
    EXPECT_EQ(game.Status(), SOLVED_UNTIMED_MESSAGE);
}

// PlaceHelp clears marks among the peers as typing does: cell 1 shares the row and cell 9 the
// column and box, while cell 80 shares nothing with cell 0 and keeps its 4.
TEST(Game, HelpTakesItsDigitsMarksFromThePeers)
{
    const FixedClock clock(kStart);
    Game game(clock);
    for (const int cell : {1, 9, 80})
        game.ToggleMark(cell, 4);
    game.PlaceHelp(0, 4);
    EXPECT_EQ(game.Cell(1).marks, 0);
    EXPECT_EQ(game.Cell(9).marks, 0);
    EXPECT_EQ(game.Cell(80).marks, DigitSetOf(4));
}

TEST(Game, RestartNeedsCluesAndSomethingToTakeAway)
{
    FixedClock clock(kStart);
    Game game(clock);
    // A puzzle typed by hand has no clues to go back to.
    game.Enter(0, 5);
    game.Enter(1, 3);
    game.EndStep();
    EXPECT_FALSE(game.Restart());
    EXPECT_EQ(Shown(game).substr(0, 2), "53");
    // Only clues: nothing to take away, and the clock runs on.
    game.StartPuzzle(CluesFromText(kPuzzle));
    game.EndStep();
    clock.seconds += 50;
    // A refused Restart must leave the clock alone, hence the 50 seconds still counted, and must
    // record no step.
    EXPECT_FALSE(game.Restart());
    EXPECT_EQ(game.PlayedSeconds(), 50);
    EXPECT_TRUE(game.EndStep().Empty());
    // A mark is something.
    game.ToggleMark(2, 1);
    // An accepted Restart sets the played time back to zero but keeps the game timed.
    EXPECT_TRUE(game.Restart());
    EXPECT_EQ(game.PlayedSeconds(), 0);
    EXPECT_TRUE(game.Timed());
}

// A mark alone leaves the game untimed. The clock starts at the first digit, so the nine seconds
// before it are not counted.
TEST(Game, MarksBeforeTheFirstDigitStillStartTheClock)
{
    FixedClock clock(kStart);
    Game game(clock);
    game.ToggleMark(3, 7);
    EXPECT_FALSE(game.Timed());
    clock.seconds += 9;
    game.Enter(40, 2);
    EXPECT_TRUE(game.Timed());
    EXPECT_EQ(game.PlayedSeconds(), 0);
}

TEST(Game, AFullGridWithClashesSaysHowManyClash)
{
    const FixedClock clock(kStart);
    Game game(clock);
    std::string wrong(kSolution);
    // Two cells of one row and box swapped: each clashes in its column, with one partner.
    std::swap(wrong[10], wrong[11]);
    // The swap puts 2 in cell 10 and 7 in cell 11. Row 2 and box 1 keep the same digits, but the 2
    // meets the 2 in cell 37 and the 7 meets the 7 in cell 65, which makes four clashing cells.
    game.StartPuzzle(CluesFromText(kPuzzle));
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (kPuzzle[static_cast<std::size_t>(cell)] == '.')
            game.Enter(cell, wrong[static_cast<std::size_t>(cell)] - '0');
    EXPECT_EQ(game.Status(), "The grid is full, but 4 cells clash.");
    // Mending it finishes the puzzle.
    game.Enter(10, kSolution[10] - '0');
    // After the first correction cells 10 and 11 both hold 7 and clash with each other; only this
    // second entry makes the grid right.
    game.Enter(11, kSolution[11] - '0');
    EXPECT_EQ(game.Status(), "Solved in 0 s.  Choose File > New Puzzle for another.");
}

TEST(Game, MessagesAboutTheGridGiveWayToTheLiveLine)
{
    const FixedClock clock(kStart);
    Game game(clock);
    game.StartPuzzle(CluesFromText(kPuzzle));
    OnSolve(game);
    ASSERT_EQ(game.Status(), SOLVED_MESSAGE);
    game.Enter(2, 0);
    game.Enter(3, 0);
    game.Enter(5, 0);
    EXPECT_EQ(game.Status(), "3 cells left.");
    game.Enter(2, 9); // a 9 stands in its row, its column and its box
    // The partners are cells 6, 29 and 19, one for each unit. With the typed cell that makes four
    // clashing, and cells 3 and 5 are still empty.
    EXPECT_EQ(game.Status(), "4 cells clash.  2 cells left.");
    game.Enter(2, 0);
    EXPECT_EQ(game.Status(), "3 cells left.");

    // Any change of the grid gives way to the live line, a hint's words too.
    OnHint(game, clock);
    // Closes the hint's step, so that the exchange further down takes back only the digit typed
    // into cell 3.
    game.EndStep();
    // The hint must have filled cell 2 or 5, or the entry below would not be a change. The count
    // goes from 3 to 2 with the hint, to 1 with the typed digit and back to 2 when that is undone.
    ASSERT_EQ(game.Digit(3), 0);
    game.Enter(3, kSolution[3] - '0');
    EXPECT_EQ(game.Status(), LiveMessage(game.EmptyCount(), 0));
    // Undo and redo change the grid as a command does.
    GameChange typed = game.EndStep();
    game.Exchange(typed);
    EXPECT_EQ(game.Status(), "2 cells left.");

    // Two 5s in row 1 rule out any solution. Removing one leaves a single digit on the grid, and
    // the message about having no solution must not outlive its cause.
    Game clashing(clock);
    clashing.Enter(3, 5);
    clashing.Enter(5, 5);
    OnSolve(clashing);
    ASSERT_EQ(clashing.Status(), NO_SOLUTION_MESSAGE);
    clashing.Enter(5, 0);
    EXPECT_EQ(clashing.Status(), "80 cells left.");
}

TEST(Game, TheClockStartsWithThePuzzleOrTheFirstDigitOfOnesOwn)
{
    FixedClock clock(kStart);
    Game game(clock);
    EXPECT_FALSE(game.Timed());
    clock.seconds += 5;
    game.Enter(40, 3);
    EXPECT_TRUE(game.Timed());
    EXPECT_EQ(game.PlayedSeconds(), 0);
    clock.seconds += 5;
    game.Enter(41, 4);
    EXPECT_EQ(game.PlayedSeconds(), 5);
    // Clearing everything stops the timing altogether, unlike starting a puzzle, which begins
    // again from zero at once.
    game.ClearAll();
    EXPECT_FALSE(game.Timed());
    game.StartPuzzle(CluesFromText(kPuzzle));
    EXPECT_TRUE(game.Timed());
    EXPECT_EQ(game.PlayedSeconds(), 0);
    clock.seconds += 3;
    EXPECT_EQ(game.PlayedSeconds(), 3);
}

// Tries each combination of digit, origin and marks, including ones the game does not produce,
// such as marks under a digit. This shows that the packed fields do not overlap: the mark sets run
// from none through alternate bits to all nine.
TEST(PackCell, KeepsEveryStateACellCanHave)
{
    for (int digit = 0; digit <= 9; ++digit)
        for (const Origin origin : {Origin::Empty, Origin::Clue, Origin::Player, Origin::Help})
            for (const DigitSet marks : {DigitSet{0}, DigitSet{1}, DigitSet{0x155}, EVERY_DIGIT}) {
                const CellState state{static_cast<std::uint8_t>(digit), origin, marks};
                EXPECT_EQ(UnpackCell(PackCell(state)), state) << digit << ' ' << marks;
            }
}

// Checks the texts where their form changes: minutes appear from 60 seconds on, even with 0
// seconds left over, and once there are hours the seconds are dropped, so 3 h 5 min 9 s loses its
// 9. LiveMessage takes the empty cells first and the clashing ones second, and has a separate
// sentence for a full grid with clashes.
TEST(StatusTexts, SolvedAndLiveLines)
{
    EXPECT_EQ(SolvedMessage(0), "Solved in 0 s.  Choose File > New Puzzle for another.");
    EXPECT_EQ(SolvedMessage(59), "Solved in 59 s.  Choose File > New Puzzle for another.");
    EXPECT_EQ(SolvedMessage(60), "Solved in 1 min 0 s.  Choose File > New Puzzle for another.");
    EXPECT_EQ(SolvedMessage(3 * 3600 + 5 * 60 + 9),
              "Solved in 3 h 5 min.  Choose File > New Puzzle for another.");
    EXPECT_EQ(LiveMessage(1, 0), "1 cell left.");
    EXPECT_EQ(LiveMessage(12, 0), "12 cells left.");
    EXPECT_EQ(LiveMessage(12, 2), "2 cells clash.  12 cells left.");
    EXPECT_EQ(LiveMessage(0, 3), "The grid is full, but 3 cells clash.");
}

} // namespace
