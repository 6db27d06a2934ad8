// commands.cpp: the button handlers and the puzzle generator.
#include "commands.h"

#include "solver.h"

namespace {

bool IsEveryCellGiven(const CellGrid& grid)
{
    for (const auto& row : grid.given)
        for (const std::uint8_t given : row)
            if (!given)
                return false;
    return true;
}

struct CellPosition {
    int row;
    int column;
};

// Draws a row and then a column until the cell is not a given. The caller makes sure one
// exists. Every pair of draws is reached from any seed, so the loop ends.
CellPosition DrawFreeCell(const CellGrid& grid, RandomSource& random)
{
    for (;;) {
        const int row = NextRandom(random) % GRID_SIZE;
        const int column = NextRandom(random) % GRID_SIZE;
        if (!grid.given[row][column])
            return {row, column};
    }
}

void SeedDiagonal(CellGrid& grid, RandomSource& random)
{
    for (const int at : {0, 4, 8}) {
        grid.values[at][at] = NextRandom(random) % 9 + 1;
        grid.given[at][at] = 1;
    }
}

void RevealClues(Dialog& dialog, CellGrid& grid, RandomSource& random, int count)
{
    for (int revealed = 0; revealed < count; ++revealed) {
        const CellPosition cell = DrawFreeCell(grid, random);
        ShowCellValue(dialog, grid, cell.row, cell.column);
        grid.given[cell.row][cell.column] = 1;
    }
}

} // namespace

std::string HintMessage(int column, int row)
{
    return "A hint has been given at  (column " + std::to_string(column) + ", row " + std::to_string(row) +
           ").  Press HINT for another, or SOLVE to solve the Sudoku matrix.";
}

std::string NewGameMessage(int values)
{
    return "A new game has been initialized with " + std::to_string(values) +
           " values.  Press HINT for some help, or SOLVE to solve the Sudoku matrix.";
}

void OnSolve(Dialog& dialog, CellGrid& grid)
{
    ReadGridFromCells(dialog, grid);
    if (!SolveGrid(grid)) {
        dialog.SetItemText(CTL_STATUS, NO_SOLUTION_MESSAGE);
        return;
    }
    for (int row = 0; row < GRID_SIZE; ++row)
        for (int column = 0; column < GRID_SIZE; ++column)
            ShowCellValue(dialog, grid, row, column);
    dialog.SetItemText(CTL_STATUS, SOLVED_MESSAGE);
}

void OnHint(Dialog& dialog, CellGrid& grid, const Clock& clock)
{
    ReadGridFromCells(dialog, grid);
    const bool everyCellGiven = IsEveryCellGiven(grid);
    if (!SolveGrid(grid)) {
        dialog.SetItemText(CTL_STATUS, NO_SOLUTION_MESSAGE);
        return;
    }
    if (everyCellGiven) {
        dialog.SetItemText(CTL_STATUS, NO_HINT_NEEDED_MESSAGE);
        return;
    }
    RandomSource random;
    SeedFromClock(random, clock);
    const CellPosition cell = DrawFreeCell(grid, random);
    ShowCellValue(dialog, grid, cell.row, cell.column);
    dialog.SetItemText(CTL_STATUS, HintMessage(cell.column + 1, cell.row + 1));
}

void OnReset(Dialog& dialog) { ClearCells(dialog); }

bool GeneratePuzzle(Dialog& dialog, CellGrid& grid, const Clock& clock, int count)
{
    // Past the 78 cells outside the seeds the reveal would never find a free cell.
    if (count < 0 || count > MAX_REVEALED_VALUES)
        return false;

    dialog.SetItemText(CTL_STATUS, PLEASE_WAIT_MESSAGE);
    dialog.UpdateNow();

    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            grid.values[row][column] = 0;
            dialog.SetItemText(CellGrid::cellIds[row][column], "");
        }
    }
    ReadGridFromCells(dialog, grid);
    RandomSource random;
    SeedFromClock(random, clock);
    SeedDiagonal(grid, random);
    // Three digits in different rows, columns and boxes always have a completion (the tests
    // solve all 729), so this search cannot fail.
    SolveGrid(grid);

    SeedFromClock(random, clock);
    RevealClues(dialog, grid, random, count);
    dialog.SetItemText(CTL_STATUS, NewGameMessage(count));
    return true;
}
