// search_test.cpp: the bit board's propagation, checked against the candidate-mask board it
// replaced and against dead ends only the matching check sees.
#include <gtest/gtest.h>

#include <bit>
#include <iostream>
#include <random>
#include <string>

#include "grid_families.h"
#include "grid_text.h"
#include "previous_solver.h"
#include "reference_search.h"
#include "search.h"

namespace {

// The candidates of every cell on both boards, filled cells as their digit.
std::string Candidates(const BitBoard& board)
{
    std::string text;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        text += std::to_string(CandidatesAt(board, cell)) + ' ';
    return text;
}

std::string Candidates(const previous::Board& board)
{
    std::string text;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        text += std::to_string(board.value[cell] != 0 ? previous::DigitBit(board.value[cell])
                                                      : board.candidates[cell]) +
                ' ';
    return text;
}

TEST(BitBoard, BasicStrengthLeavesExactlyThePreviousCandidates)
{
    // New Puzzle's solution grids depend on every candidate the random walk sees, dead ends
    // included, so basic strength must agree with the old board after every placement.
    const unsigned seed = 20260302u + static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    std::cout << "propagation walks: seed " << seed << '\n';
    std::mt19937 random(seed);
    for (int round = 0; round < 600; ++round) {
        const families::Family& family = families::FAMILIES[static_cast<std::size_t>(round % 4)];
        const std::string givens = family.make(random);
        const CellGrid grid = GridFromText(givens);
        BitBoard board;
        previous::Board old;
        const bool alive = BoardFromGivens(grid, board, Strength::Basic);
        ASSERT_EQ(alive, previous::BoardFromGivens(grid, old)) << givens << " seed " << seed;
        if (alive) {
            ASSERT_EQ(Candidates(board), Candidates(old)) << givens << " seed " << seed;
        }
        // A random walk of placements from there, both boards side by side.
        for (int cell = FirstOpenCell(board, 0); alive && cell < CELL_COUNT; cell = FirstOpenCell(board, 0)) {
            const unsigned options = CandidatesAt(board, cell);
            int digit = 0;
            for (unsigned
                     pick = static_cast<unsigned>(random() % static_cast<unsigned>(std::popcount(options))),
                     rest = options;
                 ; rest &= rest - 1) {
                if (pick-- == 0) {
                    digit = std::countr_zero(rest) + 1;
                    break;
                }
            }
            const bool placed = PlaceAndPropagate(board, cell, digit, Strength::Basic);
            ASSERT_EQ(placed, previous::PlaceAndPropagate(old, cell, digit))
                << givens << " cell " << cell << " digit " << digit << " seed " << seed;
            if (!placed)
                break;
            ASSERT_EQ(Candidates(board), Candidates(old))
                << givens << " cell " << cell << " digit " << digit << " seed " << seed;
        }
    }
}

struct DeadEndCase {
    const char* name;
    const char* grid;
};

void PrintTo(const DeadEndCase& test, std::ostream* out) { *out << test.name; }

class DeadEnds : public testing::TestWithParam<DeadEndCase> {};

TEST_P(DeadEnds, OnlyTheMatchingCheckSeesThem)
{
    const CellGrid grid = GridFromText(GetParam().grid);
    BitBoard board;
    EXPECT_TRUE(BoardFromGivens(grid, board, Strength::Basic));
    EXPECT_FALSE(BoardFromGivens(grid, board, Strength::Full));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, DeadEnds,
    testing::Values(
        // Six cells of box 3 can hold only 1, 2, 3, 6 and 8.
        DeadEndCase{"SixCellsFiveDigits",
                    ".5........9.....1..47..9....................8...........4........9...8...75......"},
        // r3c1, r3c6 and r3c9 can each hold only 5 and 6 (found when a search sits in them).
        DeadEndCase{"ThreeCellsTwoDigits",
                    "....................391.8..4.......22....3..77.......43....4........2........7..."}),
    [](const auto& test) { return test.param.name; });

struct PairCase {
    const char* name;
    const char* grid;
    int cell;
    DigitSet basic; // the cell's candidates at basic strength
    DigitSet pairs; // and with naked pairs
};

void PrintTo(const PairCase& test, std::ostream* out) { *out << test.name; }

class NakedPairs : public testing::TestWithParam<PairCase> {};

TEST_P(NakedPairs, StrikeTheirDigitsFromTheUnitButNotTheSolution)
{
    const CellGrid grid = GridFromText(GetParam().grid);
    BitBoard basic;
    BitBoard pairs;
    ASSERT_TRUE(BoardFromGivens(grid, basic, Strength::Basic));
    ASSERT_TRUE(BoardFromGivens(grid, pairs, Strength::Pairs));
    EXPECT_EQ(CandidatesAt(basic, GetParam().cell), GetParam().basic);
    EXPECT_EQ(CandidatesAt(pairs, GetParam().cell), GetParam().pairs);
    // Each grid has one completion, and pairs keep its digit everywhere.
    const std::string solution = reference::SmallestCompletion(GetParam().grid);
    ASSERT_EQ(solution.size(), 81u);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_NE(CandidatesAt(pairs, cell) & DigitSetOf(solution[static_cast<std::size_t>(cell)] - '0'), 0)
            << cell;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, NakedPairs,
    testing::Values(
        // Row 5, column 4 loses 4 to the pair of 1 and 4 in columns 8 and 9 of its row.
        PairCase{"PairInItsRow",
                 "1.3.5....4.6.8..2....1....5..4.6.8.7.65.9.2..897.......31......6.2....3..7.5....2", 39,
                 0x0C8, 0x0C0},
        // Row 7, column 3 loses 6 to the pair of 5 and 6 in rows 2 and 5 of its column.
        PairCase{"PairInItsColumn",
                 "..345.7.9...789.2...91....621...............4897.14.655...42.7...........7..3.64.", 56,
                 0x0A1, 0x081},
        // Row 1, column 2 loses 6 once pairs elsewhere have struck digits that kept it.
        PairCase{"PairsElsewhere",
                 "1.....7894......23..9..3.5......58.73..8972..8..1.4......64..7.6.2....31.....164.", 1,
                 0x036, 0x016}),
    [](const auto& test) { return test.param.name; });

class PairDeadEnds : public testing::TestWithParam<DeadEndCase> {};

TEST_P(PairDeadEnds, SeenFromPairsStrengthOn)
{
    const CellGrid grid = GridFromText(GetParam().grid);
    BitBoard board;
    EXPECT_TRUE(BoardFromGivens(grid, board, Strength::Basic));
    EXPECT_FALSE(BoardFromGivens(grid, board, Strength::Pairs));
    EXPECT_FALSE(BoardFromGivens(grid, board, Strength::Full));
    EXPECT_EQ(reference::CountCompletionsByCover(GetParam().grid, 1, 10'000'000), 0);
}

// Grids whose pairs leave some cell of a unit with nothing, or a third cell with the same two
// digits; the singles and locked candidates alone see nothing wrong.
INSTANTIATE_TEST_SUITE_P(
    Grids, PairDeadEnds,
    testing::Values(
        DeadEndCase{"First",
                    ".9....78...67...2378.1..45...4.6..9........1....2.4.....16429.........3.97....6.2"},
        DeadEndCase{"Second",
                    ".23....8...67891...8912.....1...5.....589..14....14.6........78.4..7..3.......6.9"},
        DeadEndCase{"Third",
                    ".23456......7.91237..12...62..3.5.9.........48..............9...45....31..85.1..."}),
    [](const auto& test) { return test.param.name; });

TEST(BitBoard, PlantedDeadEndsAreSeenAtOnce)
{
    // Three cells of a bottom row left with the same two digits: never a completion.
    for (const std::string& givens : families::Draw(families::FAMILIES[2], 200, 7u)) {
        BitBoard board;
        EXPECT_FALSE(BoardFromGivens(GridFromText(givens), board, Strength::Full)) << givens;
    }
}

} // namespace
