// solver.h: the step-wise backtracking search that completes a grid.
//
// A depth-first search over the cells in row-major order that tries each free cell's digits
// in ascending order, one small step per turn, re-checking the whole grid on every step. A
// successful search therefore yields the row-major smallest solution that keeps the givens.
// The number of steps is capped, so a search can report failure even where a solution exists.
#pragma once

#include "grid.h"

inline constexpr int MAX_SOLVER_STEPS = 100000;

enum class SolverStatus { Searching, Solved, Failed };

struct SolverCursor {
    int row = 0;
    int column = 0;
};

// The state of one search, working directly in grid.values; givens are never changed.
struct Solver {
    explicit Solver(CellGrid& searched) : grid(searched) {}

    // One turn of the search loop.
    SolverStatus Step();

    CellGrid& grid;
    SolverCursor cursor;
    bool backtracking = false;
    bool valid = false;    // IsGridValid at the start of the latest step
    bool complete = false; // IsGridComplete at the end of the latest step
    int steps = 0;
};

// An empty top-left cell starts the search at 1 (it stays an ordinary, non-given cell).
void PresetTopLeft(CellGrid& grid);

// Completes grid.values keeping every given. True on success, with the solution in values;
// false when the search runs out of digits or reaches MAX_SOLVER_STEPS, with values left as
// the search left them. Allocates nothing.
bool SolveGrid(CellGrid& grid);
// The same, also telling how many steps ran.
bool SolveGrid(CellGrid& grid, int& stepsTaken);
