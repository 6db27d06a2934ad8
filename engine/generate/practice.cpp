// practice.cpp: searching for a puzzle that practises a technique, and drawing one from the
// pool.
#include "practice.h"

#include <algorithm>
#include <vector>

#include "candidates.h"
#include "graded_generator.h"
#include "grader.h"
#include "grid_transform.h"
#include "practice_pool.h"
#include "solution_count.h"
#include "solver.h"

namespace {

CellGrid GridOfText(const char* text)
{
    CellGrid grid;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const char ch = text[cell];
        const bool digit = ch >= '1' && ch <= '9';
        grid.values[RowOf(cell)][ColumnOf(cell)] = digit ? ch - '0' : 0;
        grid.given[RowOf(cell)][ColumnOf(cell)] = digit ? 1 : 0;
    }
    return grid;
}

// The path's first step of the technique, or -1.
int FirstUse(const std::vector<Technique>& path, Technique technique)
{
    const auto found = std::find(path.begin(), path.end(), technique);
    return found == path.end() ? -1 : static_cast<int>(found - path.begin());
}

PracticePuzzle Finished(const CellGrid& puzzle, Technique technique, int firstUse, int attempts)
{
    PracticePuzzle made;
    made.found = true;
    made.puzzle = puzzle;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (!puzzle.given[RowOf(cell)][ColumnOf(cell)])
            made.puzzle.values[RowOf(cell)][ColumnOf(cell)] = 0;
    made.solution = made.puzzle;
    SolveGrid(made.solution);
    made.marks = FillInPencilMarks(made.puzzle);
    made.technique = technique;
    made.firstUse = firstUse;
    made.attempts = attempts;
    return made;
}

} // namespace

bool Practises(const CellGrid& puzzle, Technique technique, int* firstUse)
{
    if (!CanPractise(technique) || CountCompletions(puzzle, 2) != 1)
        return false;
    std::vector<Technique> path;
    if (!SolveWithTechniques(puzzle, technique, &path))
        return false;
    const int first = FirstUse(path, technique);
    if (firstUse != nullptr)
        *firstUse = first;
    return first >= 0;
}

PracticePuzzle SearchPracticePuzzle(RandomSource& random, Technique technique,
                                    const std::function<bool(int attempts)>& keepGoing)
{
    if (!CanPractise(technique))
        return {};
    for (int attempt = 0; keepGoing(attempt); ++attempt) {
        // Clues come away one at a time, in a random order, while the puzzle keeps one solution
        // and needs nothing beyond the technique; the first puzzle whose path takes it is kept.
        const CellGrid solution = RandomSolutionGrid(random);
        CellGrid puzzle = solution;
        for (auto& row : puzzle.given)
            for (auto& given : row)
                given = 1;
        std::array<int, CELL_COUNT> order{};
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            order[static_cast<std::size_t>(cell)] = cell;
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[static_cast<std::size_t>(NextRandom(random)) % i]);
        for (const int cell : order) {
            CellGrid fewer = puzzle;
            fewer.given[RowOf(cell)][ColumnOf(cell)] = 0;
            fewer.values[RowOf(cell)][ColumnOf(cell)] = 0;
            if (CountCompletions(fewer, 2) != 1)
                continue;
            std::vector<Technique> path;
            if (!SolveWithTechniques(fewer, technique, &path))
                continue;
            puzzle = fewer;
            const int first = FirstUse(path, technique);
            if (first >= 0)
                return Finished(puzzle, technique, first, attempt + 1);
        }
    }
    return {};
}

PracticePuzzle MakePracticePuzzle(RandomSource& random, Technique technique)
{
    const int size = PracticePoolSize(technique);
    if (size == 0)
        return {};
    const CellGrid drawn = GridOfText(PracticePoolPuzzle(technique, NextRandom(random) % size));
    // Another order of the cells may meet equal steps in another order, and so take another
    // path; the pool's own order is kept where the drawn one loses the technique.
    const CellGrid turned = Transformed(drawn, RandomTransform(random, false));
    int firstUse = 0;
    if (Practises(turned, technique, &firstUse))
        return Finished(turned, technique, firstUse, 0);
    if (Practises(drawn, technique, &firstUse))
        return Finished(drawn, technique, firstUse, 0);
    return {};
}

int PracticePoolSize(Technique technique)
{
    if (!CanPractise(technique))
        return 0;
    return static_cast<int>(PracticePool(technique).size());
}

const char* PracticePoolPuzzle(Technique technique, int index)
{
    return PracticePool(technique)[static_cast<std::size_t>(index)];
}
