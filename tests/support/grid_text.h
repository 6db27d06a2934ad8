// grid_text.h: grids written as 81 characters, row-major, '.' (or '0') for an empty cell.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "grid.h"

inline CellGrid GridFromText(std::string_view text)
{
    CellGrid grid;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const char ch = text[static_cast<std::size_t>(cell)];
        const int value = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
        grid.values[cell / GRID_SIZE][cell % GRID_SIZE] = value;
        grid.given[cell / GRID_SIZE][cell % GRID_SIZE] = value != 0 ? 1 : 0;
    }
    return grid;
}

// grid with the given cells (row-major index, character) changed.
inline std::string WithDigits(std::string grid, std::initializer_list<std::pair<int, char>> cells)
{
    for (const auto& [index, digit] : cells)
        grid[static_cast<std::size_t>(index)] = digit;
    return grid;
}

inline std::string GridText(const CellGrid& grid)
{
    std::string text;
    for (const auto& row : grid.values)
        for (const int value : row)
            text += value >= 1 && value <= 9 ? static_cast<char>('0' + value) : '.';
    return text;
}

// The row-major first solution of the empty grid.
inline constexpr std::string_view FIRST_SOLUTION = "123456789"
                                                   "456789123"
                                                   "789123456"
                                                   "214365897"
                                                   "365897214"
                                                   "897214365"
                                                   "531642978"
                                                   "642978531"
                                                   "978531642";

inline constexpr std::string_view EMPTY_GRID =
    ".................................................................................";

// A puzzle with one solution that a plain row-major search needs about five million steps for.
inline constexpr std::string_view FIVE_MILLION_STEP_PUZZLE =
    "....8......2...6.......1..3..7.6.....3.9...5..18.45...8...24........9.6..743....1";
