// commands_test.cpp: SOLVE, HINT, Reset and Restart on a game: what they show, with which origin,
// and what they say.
#include <gtest/gtest.h>

#include <string>

#include "commands.h"
#include "game_support.h"
#include "grid_text.h"
#include "solver.h"

namespace {

constexpr std::int64_t kSomeSecond = 1766052000; // 2025-12-18, any fixed second will do

TEST(StatusTexts, AreExactlyTheProgramsSentences)
{
    // Two blanks between sentences, and two before the parenthesis of a hint.
    EXPECT_EQ(HintMessage(3, 7),
              "A hint has been given at  (column 3, row 7).  Press HINT for another, or SOLVE to "
              "solve the Sudoku matrix.");
    EXPECT_EQ(NewGameMessage(27),
              "A new game has been initialized with 27 values.  Press HINT for some help, or "
              "SOLVE to solve the Sudoku matrix.");
}

// The first (row, column) pair a source seeded with seed draws.
std::pair<int, int> FirstDraw(std::int64_t seed)
{
    // The row is drawn first and kept in its own variable, so the second draw is the column. The
    // hint tests rely on this order: with the two swapped, the expected cell would usually be a
    // different one.
    RandomSource random;
    // kSomeSecond is below 2^32, so the cast keeps its full value and this source starts just as
    // one seeded from a clock at that second.
    SeedRandom(random, static_cast<std::uint32_t>(seed));
    const int row = NextRandom(random) % 9;
    return {row, NextRandom(random) % 9};
}

TEST(OnSolve, ShowsEveryCellOfTheSolutionAsHelp)
{
    const FixedClock clock(kSomeSecond);
    Game game(clock);
    std::string puzzle(FIRST_SOLUTION);
    // Cells 0 and 5 lie in the half given as clues, 40 and 80 in the half typed by the player, so
    // the solver has gaps to fill on both sides.
    for (const std::size_t cell : {0u, 5u, 40u, 80u})
        puzzle[cell] = '.';
    game.StartPuzzle(CluesFromText(puzzle.substr(0, 40) + std::string(41, '.')));
    TypeGrid(game, std::string(40, '.') + puzzle.substr(40)); // the rest typed by the player
    // Closes the step that holds the typing. Without it the count at the end would include the
    // typed cells as well as the four that OnSolve fills.
    game.EndStep();

    OnSolve(game);

    EXPECT_EQ(Shown(game), FIRST_SOLUTION);
    // The clues and the player's digits keep their origin; only the four new ones are help.
    std::string origins = std::string(40, 'c') + std::string(41, 'p');
    // Filling a gap in the clue half must not make the cell a clue: 0 and 5 change from 'c' to
    // 'h', 40 and 80 from 'p' to 'h'.
    for (const std::size_t cell : {0u, 5u, 40u, 80u})
        origins[cell] = 'h';
    EXPECT_EQ(Origins(game), origins);
    EXPECT_EQ(game.Status(), "A valid solution has been reached!  Press Reset to clear the matrix.");
    EXPECT_EQ(game.StatusKindNow(), StatusKind::DescribesGrid);
    EXPECT_EQ(game.EndStep().cells.count(), 4u);
}

TEST(OnSolve, NoSolutionLeavesCellsAlone)
{
    const FixedClock clock(kSomeSecond);
    Game game(clock);
    // Cells 3 and 5 are row 1, columns 4 and 6, so the two 5s share a row and a box and no
    // completion exists.
    game.Enter(3, 5);
    game.Enter(5, 5);
    // The entries end their own step here, so the empty step checked at the end speaks for OnSolve
    // alone.
    game.EndStep();

    OnSolve(game);

    EXPECT_EQ(game.Status(), "No solution for the matrix was found.  Please check your fixed values.  Press "
                             "Reset to clear the matrix.");
    EXPECT_EQ(Shown(game), "...5.5" + std::string(75, '.'));
    EXPECT_TRUE(game.EndStep().Empty());
}

TEST(OnHint, EmptyGridRevealsTheFirstDrawnCellOfTheFirstSolution)
{
    const FixedClock clock(kSomeSecond);
    Game game(clock);
    OnHint(game, clock);

    // On an empty grid the first draw always lands on an empty cell, so one row and one column are
    // enough to predict the hint.
    const auto [row, column] = FirstDraw(kSomeSecond);
    std::string expected(EMPTY_GRID);
    expected[static_cast<std::size_t>(row * 9 + column)] =
        FIRST_SOLUTION[static_cast<std::size_t>(row * 9 + column)];
    EXPECT_EQ(Shown(game), expected);
    EXPECT_EQ(game.Cell(row * 9 + column).origin, Origin::Help);
    // HintMessage takes the column before the row and counts both from 1, while the draws count
    // from 0. A draw of row 2, column 6 is announced as HintMessage(7, 3).
    EXPECT_EQ(game.Status(), HintMessage(column + 1, row + 1));
}

TEST(OnHint, SkipsGivensUntilAnEmptyCell)
{
    // Every cell but one holds its digit, so the draws go on until they meet that cell.
    for (const int empty : {0, 17, 80}) {
        const FixedClock clock(kSomeSecond);
        Game game(clock);
        std::string puzzle(FIRST_SOLUTION);
        // For cell 17 the expected message has column 17 % 9 + 1 = 9 and row 17 / 9 + 1 = 2. Cells
        // 0 and 80 cover both ends of the grid.
        puzzle[static_cast<std::size_t>(empty)] = '.';
        game.StartPuzzle(CluesFromText(puzzle));
        OnHint(game, clock);
        EXPECT_EQ(Shown(game), FIRST_SOLUTION);
        EXPECT_EQ(game.Cell(empty).origin, Origin::Help);
        EXPECT_EQ(game.Status(), HintMessage(empty % 9 + 1, empty / 9 + 1));
    }
}

TEST(OnHint, TwoHintsInOneSecondRevealTwoCells)
{
    const FixedClock clock(kSomeSecond);
    Game game(clock);
    OnHint(game, clock);
    const std::string first = Shown(game);
    // The clock has not moved, so this hint draws the same sequence as the first one.
    OnHint(game, clock);
    const std::string second = Shown(game);

    // The second sequence starts at the first hint's cell, now shown, and draws on.
    const auto [row, column] = FirstDraw(kSomeSecond);
    const std::size_t firstCell = first.find_first_not_of('.');
    EXPECT_EQ(firstCell, static_cast<std::size_t>(row * 9 + column));
    int revealed = 0;
    for (std::size_t cell = 0; cell < second.size(); ++cell) {
        if (second[cell] != '.') {
            ++revealed;
            EXPECT_EQ(second[cell], FIRST_SOLUTION[cell]);
        }
    }
    // A hint that stopped at its first draw, whether or not the cell was shown, would leave this
    // at 1.
    EXPECT_EQ(revealed, 2);
}

TEST(OnHint, FullGrids)
{
    struct Case {
        std::string grid;
        std::string status;
    };
    std::string repeated(FIRST_SOLUTION);
    repeated[80] = '1';
    const Case cases[] = {
        {std::string(FIRST_SOLUTION),
         "Congratulations, you no longer need any hints!  The matrix is solved.  Press "
         "Reset to clear the matrix."},
        {repeated,
         "No solution for the matrix was found.  Please check your fixed values.  Press Reset to clear "
         "the matrix."},
    };
    // Neither grid has an empty cell to reveal, so OnHint must answer without drawing until it
    // finds one. The message depends on whether the full grid is valid, and the digits stay as
    // they were in both cases.
    for (const Case& test : cases) {
        const FixedClock clock(kSomeSecond);
        Game game(clock);
        game.StartPuzzle(CluesFromText(test.grid));
        game.EndStep();
        OnHint(game, clock);
        EXPECT_EQ(game.Status(), test.status);
        EXPECT_EQ(Shown(game), test.grid);
        EXPECT_TRUE(game.EndStep().Empty());
    }
}

TEST(OnHint, RevealsCellsOfTheRowMajorSmallestSolution)
{
    // Only the middle cell given: the smallest completion differs from FIRST_SOLUTION.
    const FixedClock clock(kSomeSecond);
    Game game(clock);
    game.Enter(40, 1);
    // Index 40 is row 5, column 5, and 40 + 1 + 40 characters make the 81 cells. SolveGrid then
    // fills this grid in place, so it becomes the solution the hints are compared with.
    CellGrid expected = GridFromText(std::string(40, '.') + "1" + std::string(40, '.'));
    ASSERT_TRUE(SolveGrid(expected));
    // Each hint gets a clock one second later and so another seed. The game keeps its own clock,
    // which stands still here.
    for (std::int64_t second = kSomeSecond; second < kSomeSecond + 5; ++second)
        OnHint(game, FixedClock(second));
    const std::string shown = Shown(game);
    const std::string solution = GridText(expected);
    int revealed = 0;
    for (std::size_t cell = 0; cell < shown.size(); ++cell) {
        if (shown[cell] != '.') {
            EXPECT_EQ(shown[cell], solution[cell]) << cell;
            ++revealed;
        }
    }
    // Five hints and the 1 entered at the start.
    EXPECT_EQ(revealed, 6);
}

TEST(OnReset, EmptiesCellsCluesTooAndStopsTheClock)
{
    const FixedClock clock(kSomeSecond);
    Game game(clock);
    // Clues fill cells 0 to 39. The digit at 80, the mark at 70 and the status text add the other
    // things a reset has to clear.
    game.StartPuzzle(CluesFromText(std::string(FIRST_SOLUTION.substr(0, 40)) + std::string(41, '.')));
    game.Enter(80, 2);
    game.ToggleMark(70, 4);
    game.SetStatus("something else");

    OnReset(game);

    EXPECT_EQ(Shown(game), EMPTY_GRID);
    EXPECT_TRUE(game.IsBlank());
    EXPECT_EQ(game.Status(), WELCOME_MESSAGE);
    EXPECT_FALSE(game.Timed());
    EXPECT_FALSE(game.ClockRunning());
}

TEST(OnRestart, KeepsOnlyTheCluesAndStartsTheClockAgain)
{
    // Not const, because the test moves the time by hand. The game reads this same object, so a
    // change to seconds shows in PlayedSeconds at once.
    FixedClock clock(kSomeSecond);
    Game game(clock);
    const std::string clues = std::string(FIRST_SOLUTION.substr(0, 30)) + std::string(51, '.');
    game.StartPuzzle(CluesFromText(clues));
    // Cells 40 and 50 lie beyond the 30 clues, so the digit and the mark are the player's and must
    // go, as must the hint's digit.
    game.Enter(40, 5);
    game.ToggleMark(50, 1);
    OnHint(game, clock);
    // Time passes before the restart, so a clock that was not started again would show 100 and
    // then 107 instead of 0 and 7.
    clock.seconds += 100;

    OnRestart(game);

    EXPECT_EQ(Shown(game), clues);
    EXPECT_EQ(game.Cell(50).marks, 0);
    // The clock starts again at the second of the restart.
    EXPECT_TRUE(game.Timed());
    EXPECT_EQ(game.PlayedSeconds(), 0);
    clock.seconds += 7;
    EXPECT_EQ(game.PlayedSeconds(), 7);
    EXPECT_EQ(game.Status(), RESTARTED_MESSAGE);
}

TEST(RandomSource, FollowsThePortableExampleGenerator)
{
    // The sequence the C standard's example rand() gives for seed 1 and for seed 0.
    RandomSource random;
    SeedRandom(random, 1);
    for (const int expected : {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086})
        EXPECT_EQ(NextRandom(random), expected);
    // Seeding again replaces the state left by the ten draws. From seed 0 the generator's first
    // state is 12345, and the upper bits it returns, 12345 / 65536, are 0.
    SeedRandom(random, 0);
    EXPECT_EQ(NextRandom(random), 0);
    EXPECT_EQ(NextRandom(random), 21468);
}

TEST(RandomSource, StaysInRangeAndSeedsFromTheLowBitsOfTheClock)
{
    RandomSource fromClock;
    // 2^32 + 7 has 7 as its low 32 bits, so both sources start from the same seed. The 1 is
    // widened before the shift because a 32-bit int cannot hold 2^32.
    SeedFromClock(fromClock, FixedClock((std::int64_t{1} << 32) + 7));
    RandomSource fromSeed;
    SeedRandom(fromSeed, 7);
    // Both sources advance once per round. A single extra draw on either side would put them out
    // of step for the rest of the loop.
    for (int draw = 0; draw < 1000; ++draw) {
        const int value = NextRandom(fromClock);
        EXPECT_EQ(value, NextRandom(fromSeed));
        EXPECT_GE(value, 0);
        EXPECT_LE(value, RANDOM_MAX);
    }
}

} // namespace
