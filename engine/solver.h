// solver.h: completing a grid with the row-major smallest solution that keeps its givens.
//
// A depth-first search that always branches on the first empty cell in row-major order and
// tries its digits in ascending order, with singles propagated after every placement (see
// search.h). Propagation only fills digits that every completion below a branch shares, so
// the first completion this search reaches is the smallest one in row-major order.
//
// Branching in that fixed order is quick on real puzzles but can wander for a long time in
// a part of the search that holds no completion at all, for example under a sparse grid whose
// contradiction sits in its last rows. So the search is given a budget of placements; when a
// branch runs out of it, the solution counter (which branches where the grid is tightest)
// decides whether that branch holds any completion. If it does, the completion it returns
// marks a digit that is known to work at every later cell, and only the smaller digits still
// need a look. The answer is always the smallest completion; the search fails only when no
// completion exists.
#pragma once

#include "grid.h"

// Completes grid.values keeping every given. True when the givens have a completion, with
// the row-major smallest one in values; false when they have none, with values unchanged.
// The values of cells that are not givens are ignored. Allocates nothing.
bool SolveGrid(CellGrid& grid);
