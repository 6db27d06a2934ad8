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

GradeResult GradePuzzle(const CellGrid& grid, std::vector<Technique>* path, Grade ceiling, std::vector<Step>* steps)
{
    CandidateBoard board = CandidatesOfGivens(grid);
    GradeResult result;
    Grade hardest = Grade::Easy;
    const Technique last = HardestTechniqueOf(ceiling);
    // Whether the puzzle has one solution is asked only once the techniques that do not rely
    // on it are stuck, so grading an easy puzzle costs no count.
    bool asked = false;
    std::uint8_t solution[CELL_COUNT] = {};
    PuzzleFacts facts;
    while (board.filled < CELL_COUNT) {
        std::optional<Step> step = SimplestStep(board, facts, asked ? last : std::min(last, Technique::XYZWing));
        if (!step && !asked && last > Technique::XYZWing) {
            {
                asked = true;
                CellGrid givens;
                for (int cell = 0; cell < CELL_COUNT; ++cell) {
                    givens.values[RowOf(cell)][ColumnOf(cell)] =
                        grid.given[RowOf(cell)][ColumnOf(cell)] ? grid.values[RowOf(cell)][ColumnOf(cell)] : 0;
                    givens.given[RowOf(cell)][ColumnOf(cell)] = grid.given[RowOf(cell)][ColumnOf(cell)];
                }
                CellGrid solved = givens;
                if (CountCompletions(givens, 2) == 1 && SolveGrid(solved)) {
                    facts.oneSolution = true;
                    for (int cell = 0; cell < CELL_COUNT; ++cell)
                        solution[cell] = static_cast<std::uint8_t>(solved.values[RowOf(cell)][ColumnOf(cell)]);
                    facts.solution = solution;
                }
            }
            step = SimplestStep(board, facts, last);
        }
        if (!step)
            break;
        ApplyStep(board, *step);
        ++result.steps[static_cast<std::size_t>(step->technique)];
        if (path != nullptr)
            path->push_back(step->technique);
        hardest = std::max(hardest, GradeOfTechnique(step->technique));
        if (steps != nullptr)
            steps->push_back(*step);
    }
    result.solved = board.filled == CELL_COUNT;
    result.grade = result.solved ? hardest
                                 : ceiling == Grade::Extreme ? Grade::Extreme
                                                             : static_cast<Grade>(static_cast<int>(ceiling) + 1);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        result.grid.values[RowOf(cell)][ColumnOf(cell)] = board.digit[cell];
    return result;
}
