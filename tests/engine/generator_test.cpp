// generator_test.cpp: New Puzzle with a fixed clock.
#include <gtest/gtest.h>

#include <string>

#include "commands.h"
#include "fake_dialog.h"
#include "grid_text.h"
#include "solver.h"

namespace {

constexpr std::int64_t kSomeSecond = 1766052000;

std::string NewGameText(int count)
{
    return "A new game has been initialized with " + std::to_string(count) +
           " values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.";
}

class NewPuzzle : public testing::TestWithParam<int> {};

TEST_P(NewPuzzle, RevealsCountCellsOfOneSolution)
{
    const int count = GetParam();
    for (const std::int64_t second :
         {kSomeSecond, kSomeSecond + 1, std::int64_t{0}, std::int64_t{4102444800}}) {
        FakeDialog dialog;
        dialog.TypeGrid(FIRST_SOLUTION); // the user's digits must all go
        dialog.texts[CellId(0, 0)] = "junk";
        CellGrid grid;

        ASSERT_TRUE(GeneratePuzzle(dialog, grid, FixedClock(second), count));

        EXPECT_EQ(dialog.writes.front(),
                  std::make_pair(CTL_STATUS, std::string("Please wait while the new puzzle is created...")));
        ASSERT_FALSE(dialog.updates.empty());
        EXPECT_EQ(dialog.updates.front(), 1u); // painted before any other work
        EXPECT_EQ(dialog.Status(), NewGameText(count));

        // The hidden solution stays in the grid record; every shown digit is one of its cells.
        EXPECT_TRUE(IsGridValid(grid));
        EXPECT_TRUE(IsGridComplete(grid));
        const std::string shown = dialog.Shown();
        int revealed = 0;
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const std::string text = dialog.texts[CTL_CELL_BASE + cell];
            if (text.empty())
                continue;
            ++revealed;
            EXPECT_EQ(text, std::to_string(grid.values[cell / 9][cell % 9]));
        }
        EXPECT_EQ(revealed, count);
        EXPECT_EQ(shown[0], '.');
        EXPECT_EQ(shown[40], '.');
        EXPECT_EQ(shown[80], '.');
        EXPECT_EQ(grid.given[0][0], 1);
        EXPECT_EQ(grid.given[4][4], 1);
        EXPECT_EQ(grid.given[8][8], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, NewPuzzle, testing::Values(9, 18, 27, 36, 45, 0, 78));

TEST(GeneratePuzzle, SameSecondGivesSamePuzzle)
{
    FakeDialog first;
    FakeDialog second;
    CellGrid grid;
    ASSERT_TRUE(GeneratePuzzle(first, grid, FixedClock(kSomeSecond), 27));
    ASSERT_TRUE(GeneratePuzzle(second, grid, FixedClock(kSomeSecond), 27));
    EXPECT_EQ(first.writes, second.writes);

    FakeDialog later;
    ASSERT_TRUE(GeneratePuzzle(later, grid, FixedClock(kSomeSecond + 1), 27));
    EXPECT_NE(later.Shown(), first.Shown());
}

TEST(GeneratePuzzle, FirstRevealedCellFollowsTheSeedDigits)
{
    // Seeding and reveal in the same second start the same sequence, so the first reveal
    // draws row d1 - 1, column d2 - 1 of the digits seeded at (0,0) and (4,4).
    for (std::int64_t second = kSomeSecond; second < kSomeSecond + 20; ++second) {
        FakeDialog dialog;
        CellGrid grid;
        ASSERT_TRUE(GeneratePuzzle(dialog, grid, FixedClock(second), 9));
        const int d1 = grid.values[0][0];
        const int d2 = grid.values[4][4];
        std::size_t firstReveal = 0;
        while (dialog.writes[firstReveal].second.empty() || dialog.writes[firstReveal].first == CTL_STATUS)
            ++firstReveal;
        EXPECT_EQ(dialog.writes[firstReveal].first, CellId(d1 - 1, d2 - 1)) << second;
    }
}

TEST(GeneratePuzzle, EverySeedTripleCompletesFarBelowTheCap)
{
    int most = 0;
    for (int d1 = 1; d1 <= 9; ++d1) {
        for (int d2 = 1; d2 <= 9; ++d2) {
            for (int d3 = 1; d3 <= 9; ++d3) {
                CellGrid grid;
                grid.values[0][0] = d1;
                grid.values[4][4] = d2;
                grid.values[8][8] = d3;
                grid.given[0][0] = grid.given[4][4] = grid.given[8][8] = 1;
                int steps = 0;
                ASSERT_TRUE(SolveGrid(grid, steps)) << d1 << d2 << d3;
                most = std::max(most, steps);
            }
        }
    }
    EXPECT_LT(most, MAX_SOLVER_STEPS / 10);
}

TEST(GeneratePuzzle, RefusesCountsItCannotReveal)
{
    for (const int count : {79, 81, 1000, -1}) {
        FakeDialog dialog;
        dialog.texts[CellId(3, 3)] = "4";
        CellGrid grid;
        EXPECT_FALSE(GeneratePuzzle(dialog, grid, FixedClock(kSomeSecond), count));
        EXPECT_TRUE(dialog.writes.empty());
        EXPECT_EQ(dialog.Cell(3, 3), "4");
    }
}

} // namespace
