// solver_test.cpp: the search's results, its step counts, and what it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <ostream>
#include <random>
#include <string>

#include "grid_text.h"
#include "solver.h"

namespace {

struct SolveCase {
    const char* name;
    std::string givens;
    bool solved;
    int steps; // 0: not checked here
};

void PrintTo(const SolveCase& test, std::ostream* out) { *out << test.name; }

std::string With(std::string grid, std::initializer_list<std::pair<int, char>> cells)
{
    for (const auto& [index, digit] : cells)
        grid[static_cast<std::size_t>(index)] = digit;
    return grid;
}

// The first k cells of FIRST_SOLUTION given, then two clashing 9s in the last row.
std::string InvalidAfterPrefix(int k)
{
    std::string grid(EMPTY_GRID);
    for (int cell = 0; cell < k; ++cell)
        grid[static_cast<std::size_t>(cell)] = FIRST_SOLUTION[static_cast<std::size_t>(cell)];
    grid[79] = '9';
    grid[80] = '9';
    return grid;
}

constexpr const char* kFiveMillionStepPuzzle =
    "....8......2...6.......1..3..7.6.....3.9...5..18.45...8...24........9.6..743....1";
constexpr const char* kQuarterMillionStepPuzzle =
    "....4...9.4....1.....15...6....6597.458..7.........2.4.....85..9.....8628..29.4..";

class SolverCases : public testing::TestWithParam<SolveCase> {};

TEST_P(SolverCases, ResultAndSteps)
{
    CellGrid grid = GridFromText(GetParam().givens);
    const CellGrid before = grid;
    int steps = -1;
    EXPECT_EQ(SolveGrid(grid, steps), GetParam().solved);
    if (GetParam().steps != 0) {
        EXPECT_EQ(steps, GetParam().steps);
    }
    EXPECT_LE(steps, MAX_SOLVER_STEPS);
    // Givens are never touched, whatever the outcome.
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            EXPECT_EQ(grid.given[row][column], before.given[row][column]);
            if (before.given[row][column]) {
                EXPECT_EQ(grid.values[row][column], before.values[row][column]);
            }
        }
    }
    if (GetParam().solved) {
        EXPECT_TRUE(IsGridValid(grid));
        EXPECT_TRUE(IsGridComplete(grid));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SolverCases,
    testing::Values(SolveCase{"TwoFivesEmptyTopLeft", With(std::string(EMPTY_GRID), {{3, '5'}, {5, '5'}}),
                              false, 8},
                    SolveCase{"TwoFivesGivenTopLeft",
                              With(std::string(EMPTY_GRID), {{0, '1'}, {3, '5'}, {5, '5'}}), false, 11},
                    SolveCase{"InvalidFirstEmptyAt1", InvalidAfterPrefix(1), false, 2 * 1 + 9},
                    SolveCase{"InvalidFirstEmptyAt5", InvalidAfterPrefix(5), false, 2 * 5 + 9},
                    SolveCase{"InvalidFirstEmptyAt9", InvalidAfterPrefix(9), false, 2 * 9 + 9},
                    SolveCase{"InvalidFirstEmptyAt40", InvalidAfterPrefix(40), false, 2 * 40 + 9},
                    SolveCase{"FullyGivenValid", std::string(FIRST_SOLUTION), true, 81},
                    SolveCase{"FullyGivenRepeat", With(std::string(FIRST_SOLUTION), {{80, '1'}}), false,
                              MAX_SOLVER_STEPS},
                    SolveCase{"FiveMillionStepPuzzle", kFiveMillionStepPuzzle, false, MAX_SOLVER_STEPS},
                    SolveCase{"QuarterMillionStepPuzzle", kQuarterMillionStepPuzzle, false, MAX_SOLVER_STEPS},
                    SolveCase{"OneCellMissing", With(std::string(FIRST_SOLUTION), {{40, '.'}}), true, 0}),
    [](const auto& test) { return test.param.name; });

TEST(SolveGrid, EmptyGridGivesRowMajorFirstSolution)
{
    CellGrid grid;
    int steps = 0;
    ASSERT_TRUE(SolveGrid(grid, steps));
    EXPECT_EQ(GridText(grid), FIRST_SOLUTION);
    EXPECT_GT(steps, 81);
    EXPECT_LT(steps, 10000);
}

TEST(SolveGrid, FullyGivenValidGridIsUnchanged)
{
    CellGrid grid = GridFromText(FIRST_SOLUTION);
    ASSERT_TRUE(SolveGrid(grid));
    EXPECT_EQ(GridText(grid), FIRST_SOLUTION);
}

TEST(SolverStep, EmptyGridStartsAsWorkedThrough)
{
    // Row 0 after each of the first ten steps on an empty grid.
    const std::array<const char*, 10> rowZero = {"110000000", "120000000", "121000000", "122000000",
                                                 "123000000", "123100000", "123200000", "123300000",
                                                 "123400000", "123410000"};
    CellGrid grid;
    PresetTopLeft(grid);
    EXPECT_EQ(grid.values[0][0], 1);
    EXPECT_EQ(grid.given[0][0], 0);
    Solver solver(grid);
    for (std::size_t step = 0; step < rowZero.size(); ++step) {
        ASSERT_EQ(solver.Step(), SolverStatus::Searching);
        std::string row;
        for (int column = 0; column < GRID_SIZE; ++column)
            row += static_cast<char>('0' + grid.values[0][column]);
        EXPECT_EQ(row, rowZero[step]) << "after step " << step + 1;
        for (int other = 1; other < GRID_SIZE; ++other)
            for (int column = 0; column < GRID_SIZE; ++column)
                ASSERT_EQ(grid.values[other][column], 0);
    }
    EXPECT_EQ(solver.steps, 10);
}

TEST(SolverStep, FullyGivenGridSucceedsAtTopOfTurn82)
{
    CellGrid grid = GridFromText(FIRST_SOLUTION);
    Solver solver(grid);
    for (int turn = 1; turn <= 81; ++turn)
        ASSERT_EQ(solver.Step(), SolverStatus::Searching) << turn;
    EXPECT_EQ(solver.cursor.row, 9);
    EXPECT_EQ(solver.Step(), SolverStatus::Solved);
    EXPECT_EQ(solver.steps, 81);
}

TEST(SolveGrid, PresetTopLeftSavesOneStep)
{
    // Without the preset, the first step would only turn the empty top-left cell to 1.
    const std::string puzzle =
        With(std::string(FIRST_SOLUTION), {{0, '.'}, {1, '.'}, {10, '.'}, {30, '.'}, {77, '.'}});
    CellGrid preset = GridFromText(puzzle);
    int presetSteps = 0;
    ASSERT_TRUE(SolveGrid(preset, presetSteps));

    CellGrid plain = GridFromText(puzzle);
    Solver solver(plain);
    SolverStatus status = SolverStatus::Searching;
    while (status == SolverStatus::Searching)
        status = solver.Step();
    ASSERT_EQ(status, SolverStatus::Solved);
    EXPECT_EQ(solver.steps, presetSteps + 1);
    EXPECT_EQ(GridText(preset), GridText(plain));
    EXPECT_EQ(preset.given[0][0], 0);
}

TEST(SolveGrid, FailureLeavesTheSearchState)
{
    // The preset top-left cell counts up to 9 and is reset to 0 as the search backs out.
    CellGrid grid = GridFromText(With(std::string(EMPTY_GRID), {{3, '5'}, {5, '5'}}));
    ASSERT_FALSE(SolveGrid(grid));
    EXPECT_EQ(GridText(grid), With(std::string(EMPTY_GRID), {{3, '5'}, {5, '5'}}));
}

// A plain recursive search for the row-major smallest completion, to compare against.
bool SmallestCompletion(CellGrid& grid, int cell)
{
    if (cell == CELL_COUNT)
        return true;
    const int row = cell / GRID_SIZE;
    const int column = cell % GRID_SIZE;
    if (grid.given[row][column])
        return SmallestCompletion(grid, cell + 1);
    for (int digit = 1; digit <= 9; ++digit) {
        grid.values[row][column] = digit;
        if (IsGridValid(grid) && SmallestCompletion(grid, cell + 1))
            return true;
    }
    grid.values[row][column] = 0;
    return false;
}

// A solution grid made from FIRST_SOLUTION by relabelling digits and shuffling rows within
// bands and bands themselves.
std::string ShuffledSolution(std::mt19937& random)
{
    std::array<int, 9> digits;
    std::iota(digits.begin(), digits.end(), 1);
    std::shuffle(digits.begin(), digits.end(), random);
    std::array<int, 3> bands = {0, 1, 2};
    std::shuffle(bands.begin(), bands.end(), random);
    std::string grid;
    for (const int band : bands) {
        std::array<int, 3> rows = {0, 1, 2};
        std::shuffle(rows.begin(), rows.end(), random);
        for (const int row : rows)
            for (int column = 0; column < GRID_SIZE; ++column)
                grid += static_cast<char>(
                    '0' +
                    digits[static_cast<std::size_t>(
                        FIRST_SOLUTION[static_cast<std::size_t>((band * 3 + row) * 9 + column)] - '1')]);
    }
    return grid;
}

TEST(SolveGrid, AgreesWithPlainSearchOnManyPuzzles)
{
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed() + 20261218u;
    std::mt19937 random(seed);
    int solvedCount = 0;
    for (int round = 0; round < 60; ++round) {
        std::string puzzle = ShuffledSolution(random);
        const int keep = 30 + static_cast<int>(random() % 30);
        std::array<int, CELL_COUNT> order;
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        for (std::size_t i = static_cast<std::size_t>(keep); i < order.size(); ++i)
            puzzle[static_cast<std::size_t>(order[i])] = '.';

        CellGrid grid = GridFromText(puzzle);
        CellGrid reference = grid;
        if (!SolveGrid(grid))
            continue;
        ++solvedCount;
        ASSERT_TRUE(SmallestCompletion(reference, 0));
        EXPECT_EQ(GridText(grid), GridText(reference)) << "puzzle " << puzzle << " seed " << seed;
    }
    EXPECT_GT(solvedCount, 30) << "seed " << seed;
}

TEST(SolveGrid, SeveralSolutionsGiveRowMajorSmallest)
{
    // Rows 0 and 3 of FIRST_SOLUTION start 1 2 and 2 1; swapping both pairs gives another
    // solution. With those four cells empty, both complete the givens, and the search must
    // return the smaller one even though the givens came from the larger.
    std::string swapped(FIRST_SOLUTION);
    std::swap(swapped[0], swapped[1]);
    std::swap(swapped[27], swapped[28]);
    ASSERT_TRUE(IsGridValid(GridFromText(swapped)));
    std::string puzzle = swapped;
    for (const std::size_t cell : {0u, 1u, 27u, 28u})
        puzzle[cell] = '.';
    CellGrid grid = GridFromText(puzzle);
    ASSERT_TRUE(SolveGrid(grid));
    EXPECT_EQ(GridText(grid), FIRST_SOLUTION);
}

} // namespace
