// search.h: the bit board that the solver, the solution counter and the generator search on.
//
// For each digit the board keeps the set of cells where it is placed or still possible, as
// three 27-bit words, one per band of three rows (bit 9 * row-in-band + column). A fourth set
// holds the cells still open. Placing a digit clears it from the cell's 20 peers and clears
// the cell from the other digits' sets, a dozen word operations.
//
// Propagation then applies, until none applies:
// - naked singles: an open cell with one digit left gets it; with none, a dead end;
// - hidden singles: a digit with one place left in a row, column or box goes there;
// - locked candidates, both ways: within a band, each digit takes one three-cell piece of
//   each row and each box, and those pieces form a permutation of the band's 3 x 3 pieces;
//   pieces on no permutation lose the digit (the same within a stack for columns). That is
//   what pointing and claiming reach when repeated, in one table look-up;
// - a digit with no place left in a unit is a dead end;
// - from pairs strength on, naked pairs: two cells of a unit left with the same two digits
//   take both, so the unit's other cells lose them; a third such cell is a dead end.
// All follow from the rules, so propagation never loses a completion, and their result does
// not depend on the order they are applied in. Full strength adds, at the end, a check that
// every unit can still give its open cells distinct digits (a matching of open cells to
// missing digits): k cells that hold fewer than k digits between them are a dead end.
//
// A dead end is reported as the constraint that was left with no option (see
// CONSTRAINT_COUNT), so that a search can learn where its dead ends lie.
//
// A board is a plain value of 120 bytes. The searches copy it at each branch instead of
// undoing moves, and allocate nothing.
#pragma once

#include <cstdint>

#include "digit_set.h"
#include "grid.h"

inline constexpr std::uint32_t BAND_CELLS = 0x7FFFFFF; // 27 bits

struct BitBoard {
    std::uint32_t digits[GRID_SIZE][3] = {
        {BAND_CELLS, BAND_CELLS, BAND_CELLS}, {BAND_CELLS, BAND_CELLS, BAND_CELLS},
        {BAND_CELLS, BAND_CELLS, BAND_CELLS}, {BAND_CELLS, BAND_CELLS, BAND_CELLS},
        {BAND_CELLS, BAND_CELLS, BAND_CELLS}, {BAND_CELLS, BAND_CELLS, BAND_CELLS},
        {BAND_CELLS, BAND_CELLS, BAND_CELLS}, {BAND_CELLS, BAND_CELLS, BAND_CELLS},
        {BAND_CELLS, BAND_CELLS, BAND_CELLS}}; // [digit - 1][band]
    std::uint32_t open[3] = {BAND_CELLS, BAND_CELLS, BAND_CELLS};
};

// The 324 constraints of a completion: each cell holds a digit (constraint cell), and each
// digit has a place in each unit (DigitInUnit). A dead end is a constraint left with no
// option; propagation reports which, and the counter splits where dead ends were met.
inline constexpr int CONSTRAINT_COUNT = CELL_COUNT + GRID_SIZE * UNIT_COUNT;
constexpr int DigitInUnit(int digit, int unit) { return CELL_COUNT + UNIT_COUNT * (digit - 1) + unit; }

// How hard propagation works. Basic: singles and locked candidates, which alone reproduce
// the candidates that New Puzzle's random solution grids were always drawn with, and what
// the walk, the counter and the smallest completion propagate at each placement. Pairs: also
// naked pairs. Full: also the matching check. Both cost more at every placement than they
// save in the searches' trees, so they are applied once, on the givens.
enum class Strength { Basic, Pairs, Full };

// Places digit in an open cell, then propagates. False when that leaves no completion; the
// board is then of no further use. The board must be propagated already, as every board
// these functions and BoardFromGivens leave is (and the empty board): propagation then
// looks again only at the digits the placement changed.
bool PlaceAndPropagate(BitBoard& board, int cell, int digit, Strength strength);
// The same; when false, conflict receives the constraint that was left with no option.
bool PlaceAndPropagate(BitBoard& board, int cell, int digit, Strength strength, int& conflict);

// Keeps only the digits of keep in an open cell, then propagates, as PlaceAndPropagate.
bool KeepAndPropagate(BitBoard& board, int cell, DigitSet keep, Strength strength, int& conflict);

// A board holding grid's givens, propagated. False when the givens clash, hold a value
// outside 1..9, or allow no completion for a reason propagation finds. Other cells' values
// are ignored.
bool BoardFromGivens(const CellGrid& grid, BitBoard& board, Strength strength);

// True when the cell holds a digit.
inline bool IsFilled(const BitBoard& board, int cell)
{
    return ((board.open[cell / 27] >> (cell % 27)) & 1u) == 0;
}

// The digits still possible in an open cell; the digit itself in a filled one.
DigitSet CandidatesAt(const BitBoard& board, int cell);

// The digit in a filled cell, 0 in an open one.
int DigitAt(const BitBoard& board, int cell);

// The lowest open cell at or after from, or CELL_COUNT when every cell is filled.
int FirstOpenCell(const BitBoard& board, int from);

// Writes the board's digits into grid.values (0 where open); given is not touched.
void CopyBoardToGrid(const BitBoard& board, CellGrid& grid);
