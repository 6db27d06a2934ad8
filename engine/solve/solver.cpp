// solver.cpp: the row-major walk, and the smallest completion from the counter's answers.
#include "solver.h"

#include <bit>

#include "search.h"
#include "solution_count.h"

namespace {

// Placements the walk may spend before the counter takes over: the walk settles most grids
// that have a completion within a hundred.
constexpr int FIRST_BUDGET = 100;
// Placements a walk may spend below a cell held to digits smaller than the witness's.
constexpr int SMALLER_BUDGET = 0;

enum class Outcome { Found, None, OutOfBudget };

// The row-major walk below board; every cell before from is filled.
Outcome Walk(const BitBoard& board, int from, int& budget, BitBoard& solution, std::int64_t& placements)
{
    const int cell = FirstOpenCell(board, from);
    if (cell == CELL_COUNT) {
        solution = board;
        return Outcome::Found;
    }
    for (unsigned options = CandidatesAt(board, cell); options != 0; options &= options - 1) {
        if (--budget < 0)
            return Outcome::OutOfBudget;
        BitBoard next = board;
        ++placements;
        if (!PlaceAndPropagate(next, cell, std::countr_zero(options) + 1, Strength::Basic))
            continue;
        const Outcome outcome = Walk(next, cell + 1, budget, solution, placements);
        if (outcome != Outcome::None)
            return outcome;
    }
    return Outcome::None;
}

// The smallest completion of board, which has witness as one of its completions. Cell by
// cell in reading order: one question, whether the cell can take any digit below the
// witness's, answered by a short walk or else by the counter. A completion found that way
// is smaller and becomes the witness; when there is none, the witness's digit is the
// smallest the cell can have.
BitBoard SmallestCompletion(BitBoard board, BitBoard witness, SearchMemory& memory)
{
    for (int cell = FirstOpenCell(board, 0); cell < CELL_COUNT; cell = FirstOpenCell(board, cell + 1)) {
        const int known = DigitAt(witness, cell);
        for (unsigned smaller = CandidatesAt(board, cell) & ((1u << (known - 1)) - 1); smaller != 0;
             smaller &= smaller - 1) {
            BitBoard next = board;
            int conflict = 0;
            ++memory.placements;
            if (!PlaceAndPropagate(next, cell, std::countr_zero(smaller) + 1, Strength::Pairs, conflict)) {
                NoteDeadEnd(memory, conflict);
                continue;
            }
            int budget = SMALLER_BUDGET;
            BitBoard solution;
            const Outcome outcome = Walk(next, cell + 1, budget, solution, memory.placements);
            if (outcome == Outcome::Found)
                return solution;
            if (outcome == Outcome::OutOfBudget && CountBoardCompletions(next, 1, &witness, memory) == 1)
                break;
        }
        // The board agrees with the witness wherever it is filled, so its digit here works.
        ++memory.placements;
        PlaceAndPropagate(board, cell, DigitAt(witness, cell), Strength::Pairs);
    }
    return board;
}

} // namespace

bool SolveGrid(CellGrid& grid, std::int64_t& placements)
{
    BitBoard board;
    if (!BoardFromGivens(grid, board, Strength::Full))
        return false;
    BitBoard solution;
    int budget = FIRST_BUDGET;
    const Outcome outcome = Walk(board, 0, budget, solution, placements);
    if (outcome == Outcome::None)
        return false;
    if (outcome == Outcome::OutOfBudget) {
        SearchMemory memory;
        BitBoard witness;
        const int completions = CountBoardCompletions(board, 2, &witness, memory);
        if (completions == 1)
            solution = witness;
        else if (completions == 2)
            solution = SmallestCompletion(board, witness, memory);
        placements += memory.placements;
        if (completions == 0)
            return false;
    }
    CopyBoardToGrid(solution, grid);
    return true;
}

bool SolveGrid(CellGrid& grid)
{
    std::int64_t placements = 0;
    return SolveGrid(grid, placements);
}
