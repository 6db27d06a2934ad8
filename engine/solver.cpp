// solver.cpp: the search's step machine.
#include "solver.h"

namespace {

bool IsInside(const SolverCursor& cursor) { return cursor.row < GRID_SIZE; }

bool IsTopLeft(const SolverCursor& cursor) { return cursor.row == 0 && cursor.column == 0; }

void MoveForward(SolverCursor& cursor)
{
    if (cursor.column == GRID_SIZE - 1) {
        cursor.column = 0;
        ++cursor.row;
    } else {
        ++cursor.column;
    }
}

// Never called at (0,0): the search fails there instead.
void MoveBack(SolverCursor& cursor)
{
    if (cursor.column == 0) {
        cursor.column = GRID_SIZE - 1;
        --cursor.row;
    } else {
        --cursor.column;
    }
}

} // namespace

void PresetTopLeft(CellGrid& grid)
{
    if (grid.values[0][0] == 0)
        grid.values[0][0] = 1;
}

SolverStatus Solver::Step()
{
    if (valid && cursor.row >= GRID_SIZE && complete)
        return SolverStatus::Solved;

    valid = IsGridValid(grid);

    if (IsInside(cursor)) {
        std::int32_t& value = grid.values[cursor.row][cursor.column];
        if (grid.given[cursor.row][cursor.column]) {
            if (backtracking) {
                if (IsTopLeft(cursor))
                    return SolverStatus::Failed;
                MoveBack(cursor);
            } else {
                MoveForward(cursor);
            }
        } else if (!valid || backtracking || value == 0) {
            backtracking = false;
            if (value < 9) {
                ++value;
            } else {
                value = 0;
                if (IsTopLeft(cursor))
                    return SolverStatus::Failed;
                MoveBack(cursor);
                std::int32_t& previous = grid.values[cursor.row][cursor.column];
                if (previous < 9 && !grid.given[cursor.row][cursor.column])
                    ++previous;
                else
                    backtracking = true;
            }
        } else {
            MoveForward(cursor);
            if (!complete && IsInside(cursor)) {
                std::int32_t& next = grid.values[cursor.row][cursor.column];
                if (next < 9 && !grid.given[cursor.row][cursor.column])
                    ++next;
            }
        }
    }

    complete = IsGridComplete(grid);

    ++steps;
    if (steps >= MAX_SOLVER_STEPS)
        return SolverStatus::Failed;
    return SolverStatus::Searching;
}

bool SolveGrid(CellGrid& grid, int& stepsTaken)
{
    PresetTopLeft(grid);
    Solver solver(grid);
    SolverStatus status = SolverStatus::Searching;
    while (status == SolverStatus::Searching)
        status = solver.Step();
    stepsTaken = solver.steps;
    return status == SolverStatus::Solved;
}

bool SolveGrid(CellGrid& grid)
{
    int stepsTaken = 0;
    return SolveGrid(grid, stepsTaken);
}
