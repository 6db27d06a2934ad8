// grid_text.h: grids written as 81 characters, row-major, '.' (or '0') for an empty cell.
#pragma once

#include <string>
#include <string_view>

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
