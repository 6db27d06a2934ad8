// commands_test.cpp: SOLVE, HINT and Reset through a fake window, every text they write.
#include <gtest/gtest.h>

#include <string>

#include "commands.h"
#include "fake_dialog.h"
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
    RandomSource random;
    SeedRandom(random, static_cast<std::uint32_t>(seed));
    const int row = NextRandom(random) % 9;
    return {row, NextRandom(random) % 9};
}

TEST(OnSolve, ShowsEveryCellOfTheSolutionRowMajor)
{
    FakeDialog dialog;
    std::string puzzle(FIRST_SOLUTION);
    for (const std::size_t cell : {0u, 5u, 40u, 80u})
        puzzle[cell] = '.';
    dialog.TypeGrid(puzzle);
    dialog.texts[CellId(0, 1)] = "02";  // a given typed with a leading zero is shown plainly
    dialog.texts[CellId(4, 4)] = "abc"; // reads as empty and receives its digit
    CellGrid grid;

    OnSolve(dialog, grid);

    ASSERT_EQ(dialog.writes.size(), static_cast<std::size_t>(CELL_COUNT + 1));
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        EXPECT_EQ(dialog.writes[static_cast<std::size_t>(cell)].first, CTL_CELL_BASE + cell);
        EXPECT_EQ(dialog.writes[static_cast<std::size_t>(cell)].second,
                  std::string(1, FIRST_SOLUTION[static_cast<std::size_t>(cell)]));
    }
    EXPECT_EQ(
        dialog.writes.back(),
        std::make_pair(CTL_STATUS, std::string("A valid solution has been reached!  Press Reset to clear "
                                               "the matrix.")));
}

TEST(OnSolve, NoSolutionLeavesCellsAlone)
{
    FakeDialog dialog;
    dialog.texts[CellId(0, 3)] = "5";
    dialog.texts[CellId(0, 5)] = "5";
    dialog.texts[CellId(2, 2)] = "x";
    CellGrid grid;

    OnSolve(dialog, grid);

    ASSERT_EQ(dialog.writes.size(), 1u);
    EXPECT_EQ(
        dialog.writes[0],
        std::make_pair(CTL_STATUS, std::string("No solution for the matrix was found.  Please check your "
                                               "fixed values.  Press Reset to clear the matrix.")));
    EXPECT_EQ(dialog.Cell(2, 2), "x");
}

TEST(OnHint, EmptyGridRevealsTheFirstDrawnCellOfTheFirstSolution)
{
    FakeDialog dialog;
    CellGrid grid;
    OnHint(dialog, grid, FixedClock(kSomeSecond));

    const auto [row, column] = FirstDraw(kSomeSecond);
    ASSERT_EQ(dialog.writes.size(), 2u);
    EXPECT_EQ(dialog.writes[0].first, CellId(row, column));
    EXPECT_EQ(dialog.writes[0].second,
              std::string(1, FIRST_SOLUTION[static_cast<std::size_t>(row * 9 + column)]));
    EXPECT_EQ(dialog.writes[1], std::make_pair(CTL_STATUS, HintMessage(column + 1, row + 1)));
}

TEST(OnHint, SkipsGivensUntilAnEmptyCell)
{
    // Every cell but one holds its digit, so the draws go on until they meet that cell.
    for (const int empty : {0, 17, 80}) {
        FakeDialog dialog;
        std::string puzzle(FIRST_SOLUTION);
        puzzle[static_cast<std::size_t>(empty)] = '.';
        dialog.TypeGrid(puzzle);
        CellGrid grid;
        OnHint(dialog, grid, FixedClock(kSomeSecond));
        ASSERT_EQ(dialog.writes.size(), 2u);
        EXPECT_EQ(dialog.writes[0],
                  std::make_pair(CTL_CELL_BASE + empty,
                                 std::string(1, FIRST_SOLUTION[static_cast<std::size_t>(empty)])));
        EXPECT_EQ(dialog.Status(), HintMessage(empty % 9 + 1, empty / 9 + 1));
    }
}

TEST(OnHint, TwoHintsInOneSecondRevealTwoCells)
{
    FakeDialog dialog;
    CellGrid grid;
    const FixedClock clock(kSomeSecond);
    OnHint(dialog, grid, clock);
    const int first = dialog.writes[0].first;
    dialog.writes.clear();

    OnHint(dialog, grid, clock);

    ASSERT_EQ(dialog.writes.size(), 2u);
    const int second = dialog.writes[0].first;
    EXPECT_NE(second, first);
    // The second sequence starts at the first hint's cell, now a given, and draws on.
    const auto [row, column] = FirstDraw(kSomeSecond);
    EXPECT_EQ(CellId(row, column), first);
    EXPECT_EQ(dialog.writes[0].second,
              std::string(1, FIRST_SOLUTION[static_cast<std::size_t>(second - CTL_CELL_BASE)]));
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
    for (const Case& test : cases) {
        FakeDialog dialog;
        dialog.TypeGrid(test.grid);
        CellGrid grid;
        OnHint(dialog, grid, FixedClock(kSomeSecond));
        ASSERT_EQ(dialog.writes.size(), 1u);
        EXPECT_EQ(dialog.writes[0], std::make_pair(CTL_STATUS, test.status));
    }
}

TEST(OnHint, RevealsCellsOfTheRowMajorSmallestSolution)
{
    // Only the middle cell given: the smallest completion differs from FIRST_SOLUTION.
    FakeDialog dialog;
    dialog.texts[CellId(4, 4)] = "1";
    CellGrid expected = GridFromText(std::string(40, '.') + "1" + std::string(40, '.'));
    ASSERT_TRUE(SolveGrid(expected));
    CellGrid grid;
    for (std::int64_t second = kSomeSecond; second < kSomeSecond + 5; ++second)
        OnHint(dialog, grid, FixedClock(second));
    const std::string shown = dialog.Shown();
    const std::string solution = GridText(expected);
    int revealed = 0;
    for (std::size_t cell = 0; cell < shown.size(); ++cell) {
        if (shown[cell] != '.') {
            EXPECT_EQ(shown[cell], solution[cell]) << cell;
            ++revealed;
        }
    }
    EXPECT_EQ(revealed, 6);
}

TEST(OnReset, EmptiesCellsAndLeavesTheGridRecord)
{
    FakeDialog dialog;
    dialog.TypeGrid(FIRST_SOLUTION);
    dialog.texts[CTL_STATUS] = "something else";
    CellGrid grid = GridFromText(FIRST_SOLUTION);
    grid.given[3][3] = 0;

    OnReset(dialog);

    EXPECT_EQ(dialog.Shown(), EMPTY_GRID);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_EQ(dialog.texts[CTL_CELL_BASE + cell], "");
    EXPECT_EQ(dialog.Status(), WELCOME_MESSAGE);
    EXPECT_EQ(GridText(grid), FIRST_SOLUTION);
    EXPECT_EQ(grid.given[3][3], 0);
    EXPECT_EQ(grid.given[3][4], 1);
}

TEST(RandomSource, FollowsThePortableExampleGenerator)
{
    // The sequence the C standard's example rand() gives for seed 1 and for seed 0.
    RandomSource random;
    SeedRandom(random, 1);
    for (const int expected : {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086})
        EXPECT_EQ(NextRandom(random), expected);
    SeedRandom(random, 0);
    EXPECT_EQ(NextRandom(random), 0);
    EXPECT_EQ(NextRandom(random), 21468);
}

TEST(RandomSource, StaysInRangeAndSeedsFromTheLowBitsOfTheClock)
{
    RandomSource fromClock;
    SeedFromClock(fromClock, FixedClock((std::int64_t{1} << 32) + 7));
    RandomSource fromSeed;
    SeedRandom(fromSeed, 7);
    for (int draw = 0; draw < 1000; ++draw) {
        const int value = NextRandom(fromClock);
        EXPECT_EQ(value, NextRandom(fromSeed));
        EXPECT_GE(value, 0);
        EXPECT_LE(value, RANDOM_MAX);
    }
}

} // namespace
