// grid_transform.h: the changes that keep a puzzle the same puzzle: its digits relabelled, its
// bands and stacks, and the rows and columns within them, reordered, and the grid mirrored on
// its diagonal. A puzzle so changed has one solution when the first had, and the same steps
// in the same kinds, met in another order.
#pragma once

#include <array>

#include "grid.h"
#include "random.h"

struct GridTransform {
    std::array<int, GRID_SIZE> digit{};  // digit d becomes digit[d - 1]
    std::array<int, GRID_SIZE> row{};    // row r of the result is row[r] of the source
    std::array<int, GRID_SIZE> column{}; // likewise columns
    bool transpose = false;
};

// A transform drawn from the random source. With rotational, only those that keep a pattern of
// clues symmetric under a half turn about the centre keep it so: the first and last bands
// swapped or not, the middle band's outer rows swapped or not, the first band's rows in any
// order with the last band's mirrored to match; columns alike.
GridTransform RandomTransform(RandomSource& random, bool rotational);
// The grid, givens and values, as the transform changes it.
CellGrid Transformed(const CellGrid& grid, const GridTransform& transform);
