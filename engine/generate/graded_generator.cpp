// graded_generator.cpp: drawing a solution grid and taking clues away in symmetric pairs.
#include "graded_generator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "grid_transform.h"
#include "practice_pool.h"
#include "search.h"
#include "solution_count.h"
#include "solver.h"

namespace {

// Shuffles the first count entries with the random source (Fisher-Yates).
template <typename T, std::size_t N>
void Shuffle(std::array<T, N>& items, std::size_t count, RandomSource& random)
{
    for (std::size_t i = count; i > 1; --i) {
        const auto j = static_cast<std::size_t>(NextRandom(random)) % i;
        std::swap(items[i - 1], items[j]);
    }
}

// Fills the first open cell with its digits in a random order, and so on. The board is
// propagated at basic strength: the random source is drawn from at every cell the search
// visits, dead ends included, so the same second keeps giving the same grid only while the
// search sees exactly the candidates it always saw.
bool FillAtRandom(const BitBoard& board, RandomSource& random, BitBoard& solution)
{
    const int cell = FirstOpenCell(board, 0);
    if (cell == CELL_COUNT) {
        solution = board;
        return true;
    }
    std::array<int, GRID_SIZE> digits{};
    std::size_t count = 0;
    for (unsigned mask = CandidatesAt(board, cell); mask != 0; mask &= mask - 1)
        digits[count++] = std::countr_zero(mask) + 1;
    Shuffle(digits, count, random);
    for (std::size_t i = 0; i < count; ++i) {
        BitBoard next = board;
        if (PlaceAndPropagate(next, cell, digits[i], Strength::Basic) && FillAtRandom(next, random, solution))
            return true;
    }
    return false;
}

} // namespace

CellGrid RandomSolutionGrid(RandomSource& random)
{
    BitBoard solution;
    FillAtRandom(BitBoard(), random, solution); // an empty grid always has a completion
    CellGrid grid;
    CopyBoardToGrid(solution, grid);
    return grid;
}

namespace {

// One solution, and no technique beyond the grade needed; Extreme allows every technique.
bool Acceptable(const CellGrid& puzzle, Grade grade)
{
    if (CountCompletions(puzzle, 2) != 1)
        return false;
    return grade == Grade::Extreme || GradePuzzle(puzzle, nullptr, grade).grade <= grade;
}

void CountClues(GradedPuzzle& made)
{
    made.clues = 0;
    for (const auto& row : made.puzzle.given)
        for (const std::uint8_t given : row)
            made.clues += given;
}

void SetPair(CellGrid& puzzle, const CellGrid& solution, int first, bool clue)
{
    for (const int cell : {first, CELL_COUNT - 1 - first}) {
        const int row = cell / GRID_SIZE;
        const int column = cell % GRID_SIZE;
        puzzle.values[row][column] = clue ? solution.values[row][column] : 0;
        puzzle.given[row][column] = clue ? 1 : 0;
    }
}

GradedPuzzle Attempt(RandomSource& random, Grade grade)
{
    GradedPuzzle made;
    made.solution = RandomSolutionGrid(random);
    made.puzzle = made.solution;
    for (auto& row : made.puzzle.given)
        for (auto& given : row)
            given = 1;
    // The 41 symmetric pairs (the centre pairs with itself), in a random order.
    std::array<int, 41> pairs{};
    for (int i = 0; i < 41; ++i)
        pairs[static_cast<std::size_t>(i)] = i;
    Shuffle(pairs, pairs.size(), random);
    // Hard puzzles are rare among those dug only as far as Hard allows, since the simpler
    // techniques nearly always suffice; they are common one step back from Expert. So Hard
    // digs as far as one solution allows and then gives back removed pairs until the grade
    // comes down; Expert does the same, since grading every removal with the chains would
    // cost more than giving a few back.
    const Grade digTo = grade >= Grade::Hard ? Grade::Extreme : grade;
    std::array<int, 41> removed{};
    std::size_t removedCount = 0;
    for (const int first : pairs) {
        CellGrid fewer = made.puzzle;
        SetPair(fewer, made.solution, first, false);
        if (Acceptable(fewer, digTo)) {
            made.puzzle = fewer;
            removed[removedCount++] = first;
        }
    }
    // Up to Hard, the grade past which the grader looks no further is Hard's, so that a
    // puzzle beyond it counts as Expert, as it always has.
    const Grade ceiling = std::max(grade, Grade::Hard);
    made.grade = GradePuzzle(made.puzzle, nullptr, ceiling).grade;
    if ((grade == Grade::Hard || grade == Grade::Expert) && made.grade > grade) {
        Shuffle(removed, removedCount, random);
        for (std::size_t i = 0; i < removedCount && made.grade > grade; ++i) {
            SetPair(made.puzzle, made.solution, removed[i], true);
            made.grade = GradePuzzle(made.puzzle, nullptr, ceiling).grade;
        }
    }
    CountClues(made);
    return made;
}

} // namespace

GradedPuzzle MakeGradedPuzzle(RandomSource& random, Grade grade)
{
    const std::span<const char* const> pool = ExtremePool();
    if (grade != Grade::Extreme || pool.empty())
        return SearchGradedPuzzle(random, grade);
    const char* drawn = pool[static_cast<std::size_t>(NextRandom(random)) % pool.size()];
    CellGrid clues;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const bool digit = drawn[cell] >= '1' && drawn[cell] <= '9';
        clues.values[RowOf(cell)][ColumnOf(cell)] = digit ? drawn[cell] - '0' : 0;
        clues.given[RowOf(cell)][ColumnOf(cell)] = digit ? 1 : 0;
    }
    GradedPuzzle made;
    made.puzzle = Transformed(clues, RandomTransform(random, true));
    made.solution = made.puzzle;
    SolveGrid(made.solution);
    made.grade = Grade::Extreme;
    made.attempts = 1;
    CountClues(made);
    return made;
}

GradedPuzzle SearchGradedPuzzle(RandomSource& random, Grade grade)
{
    GradedPuzzle closest;
    for (int attempt = 1; attempt <= MAX_GRADED_ATTEMPTS; ++attempt) {
        GradedPuzzle made = Attempt(random, grade);
        made.attempts = attempt;
        if (made.grade == grade)
            return made;
        // Keep the attempt nearest the grade, the harder of two equally near.
        const auto distance = [grade](Grade other) {
            return std::abs(static_cast<int>(other) - static_cast<int>(grade));
        };
        if (attempt == 1 || distance(made.grade) < distance(closest.grade) ||
            (distance(made.grade) == distance(closest.grade) && made.grade > closest.grade))
            closest = made;
    }
    return closest;
}
