// commands.h: the SOLVE, HINT and Reset buttons and the New Puzzle generator.
//
// Each handler reads the cells, works on the grid it is given, writes results back into
// cells and reports its outcome only in the status line.
#pragma once

#include <string>

#include "grid.h"
#include "random.h"

inline constexpr const char* SOLVED_MESSAGE =
    "A valid solution has been reached!  Press Reset to clear the matrix.";
inline constexpr const char* NO_SOLUTION_MESSAGE =
    "No solution for the matrix was found.  Please check your fixed values.  Press Reset to "
    "clear the matrix.";
inline constexpr const char* NO_HINT_NEEDED_MESSAGE =
    "Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to "
    "clear the matrix.";
inline constexpr const char* PLEASE_WAIT_MESSAGE = "Please wait while the new puzzle is created...";

// "A hint has been given at  (column C, row R)..." with column and row counted from 1.
std::string HintMessage(int column, int row);
// "A new game has been initialized with N values..."
std::string NewGameMessage(int values);

// The most values a new puzzle can reveal: every cell but the three hidden seeds.
inline constexpr int MAX_REVEALED_VALUES = CELL_COUNT - 3;

// SOLVE: shows the whole solution, or says that none was found.
void OnSolve(Dialog& dialog, CellGrid& grid);
// HINT: shows the solved digit of one random cell that does not hold a digit.
void OnHint(Dialog& dialog, CellGrid& grid, const Clock& clock);
// Reset: empties the cells; grid is left as it is.
void OnReset(Dialog& dialog);

// New Puzzle: completes a grid from three random seeds on the diagonal and reveals count of
// its cells. Returns false, changing nothing, when count is outside 0..MAX_REVEALED_VALUES.
bool GeneratePuzzle(Dialog& dialog, CellGrid& grid, const Clock& clock, int count);
