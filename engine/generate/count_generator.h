// count_generator.h: New Puzzle by the number of values shown: a solution grid completed
// from three random digits on the diagonal, and that many of its cells drawn at random.
//
// Every draw comes from the program's random source, so the same seed (the second New
// Puzzle is chosen in) gives the same puzzle on every platform.
#pragma once

#include <cstdint>

#include "cells.h"
#include "random.h"

// The most values a new puzzle can reveal: every cell but the three hidden seeds.
inline constexpr int MAX_REVEALED_VALUES = CELL_COUNT - 3;

struct RevealedPuzzle {
    GameCells clues{};
    CellGrid solution; // the grid the clues were drawn from, the three seeds its givens
};

// count cells of a solution grid as the clues of a puzzle, from the seed; count is 0 to
// MAX_REVEALED_VALUES.
RevealedPuzzle MakeRevealedPuzzle(std::uint32_t seed, int count);

// Draws a row and then a column until the cell is not a given, and returns it. The caller
// makes sure one exists. Every pair of draws is reached from any seed, so the loop ends.
int DrawFreeCell(const CellGrid& grid, RandomSource& random);
