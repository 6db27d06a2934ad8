// solver.cpp: the row-major depth-first search for the smallest completion.
#include "solver.h"

#include <bit>

#include "search.h"
#include "solution_count.h"

namespace {

// Placements a plain row-major search may spend before the counter is asked for help: the
// whole search on the hardest stored puzzles takes a few hundred.
constexpr int FIRST_BUDGET = 200;
// Placements spent on each smaller digit once a completion is known.
constexpr int DIGIT_BUDGET = 64;

enum class Outcome { Found, None, OutOfBudget };

// The plain row-major search below board; every cell before from is filled.
Outcome SearchBounded(const Board& board, int from, int& budget, Board& solution)
{
    const int cell = FirstEmptyCell(board, from);
    if (cell == CELL_COUNT) {
        solution = board;
        return Outcome::Found;
    }
    DigitMask options = board.candidates[cell];
    while (options != 0) {
        if (--budget < 0)
            return Outcome::OutOfBudget;
        const int digit = std::countr_zero(static_cast<unsigned>(options)) + 1;
        options &= static_cast<DigitMask>(options - 1);
        Board next = board;
        if (!PlaceAndPropagate(next, cell, digit))
            continue;
        const Outcome outcome = SearchBounded(next, cell + 1, budget, solution);
        if (outcome != Outcome::None)
            return outcome;
    }
    return Outcome::None;
}

// The smallest completion of board, which is known to have witness as one completion.
void SearchWithWitness(Board board, int from, Board witness, Board& solution)
{
    for (;;) {
        const int cell = FirstEmptyCell(board, from);
        if (cell == CELL_COUNT) {
            solution = board;
            return;
        }
        const int known = witness.value[cell];
        // Digits below the witness's may still lead to a smaller completion.
        DigitMask smaller = board.candidates[cell] & static_cast<DigitMask>(DigitBit(known) - 1);
        while (smaller != 0) {
            const int digit = std::countr_zero(static_cast<unsigned>(smaller)) + 1;
            smaller &= static_cast<DigitMask>(smaller - 1);
            Board next = board;
            if (!PlaceAndPropagate(next, cell, digit))
                continue;
            int budget = DIGIT_BUDGET;
            const Outcome outcome = SearchBounded(next, cell + 1, budget, solution);
            if (outcome == Outcome::Found)
                return;
            if (outcome == Outcome::OutOfBudget && CountBoardCompletions(next, 1, &witness) == 1) {
                board = next;
                break;
            }
        }
        // The board agrees with the witness wherever it is filled, so its digit here works.
        if (board.value[cell] == 0)
            PlaceAndPropagate(board, cell, known);
        from = cell + 1;
    }
}

} // namespace

bool SolveGrid(CellGrid& grid)
{
    Board board;
    if (!BoardFromGivens(grid, board))
        return false;
    Board solution;
    int budget = FIRST_BUDGET;
    const Outcome outcome = SearchBounded(board, 0, budget, solution);
    if (outcome == Outcome::None)
        return false;
    if (outcome == Outcome::OutOfBudget) {
        Board witness;
        if (CountBoardCompletions(board, 1, &witness) == 0)
            return false;
        SearchWithWitness(board, 0, witness, solution);
    }
    CopyBoardToGrid(solution, grid);
    return true;
}
