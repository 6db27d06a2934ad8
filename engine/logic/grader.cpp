// grader.cpp: solving step by step with the technique library, lowest grade first.
#include "grader.h"

#include "solution_count.h"
#include "solver.h"

Grade GradeOfTechnique(Technique technique)
{
    if (technique <= Technique::NakedSingle)
        return Grade::Easy;
    if (technique <= Technique::HiddenPair)
        return Grade::Medium;
    if (technique <= Technique::XYWing)
        return Grade::Hard;
    if (technique <= Technique::AlsXyWing)
        return Grade::Expert;
    return Grade::Extreme;
}

Technique HardestTechniqueOf(Grade grade)
{
    switch (grade) {
    case Grade::Easy:
        return Technique::NakedSingle;
    case Grade::Medium:
        return Technique::HiddenPair;
    case Grade::Hard:
        return Technique::XYWing;
    case Grade::Expert:
        return Technique::AlsXyWing;
    case Grade::Extreme:
        break;
    }
    return Technique::Contradiction;
}

namespace {

// Solves along the grader's path with the techniques up to last: the board as they leave it,
// how many steps of each technique it took, and each step's technique and the step in path
// and steps when given.
CandidateBoard Solve(const CellGrid& grid, Technique last, std::vector<Technique>* path,
                     std::vector<Step>* steps, std::array<int, TECHNIQUE_COUNT>& counts)
{
    CandidateBoard board = CandidatesOfGivens(grid);
    // Whether the puzzle has one solution is asked only once the techniques that do not rely
    // on it are stuck, so grading an easy puzzle costs no count.
    bool asked = false;
    std::uint8_t solution[CELL_COUNT] = {};
    PuzzleFacts facts;
    while (board.filled < CELL_COUNT) {
        std::optional<Step> step =
            SimplestStep(board, facts, asked ? last : std::min(last, Technique::XYZWing));
        if (!step && !asked && last > Technique::XYZWing) {
            asked = true;
            CellGrid givens;
            for (int cell = 0; cell < CELL_COUNT; ++cell) {
                const bool given = grid.given[RowOf(cell)][ColumnOf(cell)] != 0;
                givens.values[RowOf(cell)][ColumnOf(cell)] =
                    given ? grid.values[RowOf(cell)][ColumnOf(cell)] : 0;
                givens.given[RowOf(cell)][ColumnOf(cell)] = given ? 1 : 0;
            }
            CellGrid solved = givens;
            if (CountCompletions(givens, 2) == 1 && SolveGrid(solved)) {
                facts.oneSolution = true;
                for (int cell = 0; cell < CELL_COUNT; ++cell)
                    solution[cell] = static_cast<std::uint8_t>(solved.values[RowOf(cell)][ColumnOf(cell)]);
                facts.solution = solution;
            }
            step = SimplestStep(board, facts, last);
        }
        if (!step)
            break;
        ApplyStep(board, *step);
        ++counts[static_cast<std::size_t>(step->technique)];
        if (path != nullptr)
            path->push_back(step->technique);
        if (steps != nullptr)
            steps->push_back(*step);
    }
    return board;
}

} // namespace

GradeResult GradePuzzle(const CellGrid& grid, std::vector<Technique>* path, Grade ceiling,
                        std::vector<Step>* steps)
{
    GradeResult result;
    const CandidateBoard board = Solve(grid, HardestTechniqueOf(ceiling), path, steps, result.steps);
    Grade hardest = Grade::Easy;
    for (int technique = 0; technique < TECHNIQUE_COUNT; ++technique)
        if (result.steps[static_cast<std::size_t>(technique)] > 0)
            hardest = std::max(hardest, GradeOfTechnique(static_cast<Technique>(technique)));
    result.solved = board.filled == CELL_COUNT;
    result.grade = result.solved               ? hardest
                   : ceiling == Grade::Extreme ? Grade::Extreme
                                               : static_cast<Grade>(static_cast<int>(ceiling) + 1);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        result.grid.values[RowOf(cell)][ColumnOf(cell)] = board.digit[cell];
    return result;
}

bool SolveWithTechniques(const CellGrid& grid, Technique hardest, std::vector<Technique>* path,
                         std::vector<Step>* steps)
{
    std::array<int, TECHNIQUE_COUNT> counts{};
    return Solve(grid, hardest, path, steps, counts).filled == CELL_COUNT;
}
