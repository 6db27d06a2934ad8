// solution_count.h: how many completions a grid's givens allow, counted up to a limit.
//
// A depth-first search that splits where the grid is tightest: on the empty cell with the
// fewest candidates, or on the cells left for a digit in a unit when there are fewer of those
// (see search.h), with singles propagated after every placement. The cases of a split are
// disjoint and cover every completion, so each completion is counted once. Splitting where
// the grid is tightest settles most grids, solvable or not, within a few dozen placements;
// the order in which completions are met is of no interest here.
#pragma once

#include "grid.h"
#include "search.h"

// The number of completions of the board, counting no further than limit. When first is not
// null and one was found, it receives the first completion met.
int CountBoardCompletions(const Board& board, int limit, Board* first);

// The number of completions of grid's givens (other cells are ignored), counting no further
// than limit: 0 for givens that clash or allow none, 1 for a puzzle with one solution.
int CountCompletions(const CellGrid& grid, int limit);
