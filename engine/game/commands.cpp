// commands.cpp: the button handlers, the pencil-mark commands and New Puzzle.
#include "commands.h"

#include <algorithm>

#include "candidates.h"
#include "count_generator.h"
#include "explain_text.h"
#include "graded_generator.h"
#include "solution_count.h"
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

// The first digit, in reading order, of those that are not clues that leaves the clues and
// the digits before it no completion; -1 when none does (the clues themselves have none).
int FirstWrongDigit(const GameCells& cells)
{
    CellGrid grid = GridOfClues(cells);
    const bool clues = std::any_of(cells.begin(), cells.end(),
                                   [](const CellState& state) { return state.origin == Origin::Clue; });
    if (!clues || CountCompletions(grid, 1) == 0)
        return -1;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const CellState& state = cells[static_cast<std::size_t>(cell)];
        if (state.digit == 0 || state.origin == Origin::Clue)
            continue;
        grid.values[RowOf(cell)][ColumnOf(cell)] = state.digit;
        grid.given[RowOf(cell)][ColumnOf(cell)] = 1;
        if (CountCompletions(grid, 1) == 0)
            return cell;
    }
    return -1;
}

// The digits shown have no completion. Where the puzzle's clues have one, the digit of the
// player's or of help that breaks it is named, so that nobody is sent to Reset, which would
// take the clues too; a grid typed by hand, or clues with no solution, get the plain words.
void SayWhyNoSolution(Game& game)
{
    const int wrong = FirstWrongDigit(game.Cells());
    if (wrong < 0)
        game.SetStatus(Translate("Status", NO_SOLUTION_MESSAGE), StatusKind::DescribesGrid);
    else
        game.SetStatus(WrongDigitTitle(wrong, game.Digit(wrong)), StatusKind::DescribesGrid);
}

} // namespace

std::string HintMessage(int column, int row)
{
    return FillArguments(Translate("Status", "A hint has been given at  (column %1, row %2).  Press HINT for "
                                             "another, or SOLVE to solve the Sudoku matrix."),
                         {std::to_string(column), std::to_string(row)});
}

std::string NewGameMessage(int values)
{
    return FillArguments(Translate("Status",
                                   "A new game has been initialized with %1 values.  Press HINT for "
                                   "some help, or SOLVE to solve the Sudoku matrix."),
                         {std::to_string(values)});
}

void OnSolve(Game& game)
{
    CellGrid grid = GridOfDigits(game.Cells());
    if (!SolveGrid(grid)) {
        SayWhyNoSolution(game);
        return;
    }
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        game.PlaceHelp(cell, grid.values[RowOf(cell)][ColumnOf(cell)]);
    game.MarkHelped();
    game.SetStatus(Translate("Status", SOLVED_MESSAGE), StatusKind::DescribesGrid);
}

void OnHint(Game& game, const Clock& clock)
{
    CellGrid grid = GridOfDigits(game.Cells());
    const bool everyCellGiven = IsEveryCellGiven(grid);
    if (!SolveGrid(grid)) {
        SayWhyNoSolution(game);
        return;
    }
    if (everyCellGiven) {
        game.SetStatus(Translate("Status", NO_HINT_NEEDED_MESSAGE), StatusKind::DescribesGrid);
        return;
    }
    RandomSource random;
    SeedFromClock(random, clock);
    const int cell = DrawFreeCell(grid, random);
    game.PlaceHelp(cell, grid.values[RowOf(cell)][ColumnOf(cell)]);
    game.MarkHelped();
    game.SetStatus(HintMessage(ColumnOf(cell) + 1, RowOf(cell) + 1));
}

void OnReset(Game& game)
{
    game.ClearAll();
    game.SetStatus(Translate("Status", WELCOME_MESSAGE));
}

void OnRestart(Game& game)
{
    if (game.Restart())
        game.SetStatus(Translate("Status", RESTARTED_MESSAGE));
    else
        game.SetStatus(Translate("Status", NOTHING_TO_RESTART_MESSAGE));
}

void OnFillInPencilMarks(Game& game) { game.SetAllMarks(FillInPencilMarks(GridOfDigits(game.Cells()))); }

void OnClearPencilMarks(Game& game) { game.SetAllMarks({}); }

bool GeneratePuzzle(Game& game, const Clock& clock, int count)
{
    // Past the 78 cells outside the seeds the reveal would never find a free cell.
    if (count < 0 || count > MAX_REVEALED_VALUES)
        return false;
    // Like srand((unsigned)time(NULL)): the low 32 bits of the second.
    game.StartPuzzle(MakeRevealedPuzzle(static_cast<std::uint32_t>(clock.Seconds()), count).clues);
    game.SetStatus(NewGameMessage(count));
    return true;
}

void GenerateGradedPuzzle(Game& game, const Clock& clock, Grade grade)
{
    RandomSource random;
    SeedFromClock(random, clock);
    const GradedPuzzle made = MakeGradedPuzzle(random, grade);
    game.StartPuzzle(CluesOfGrid(made.puzzle), static_cast<int>(grade));
    game.SetStatus(NewGameMessage(made.clues));
}
