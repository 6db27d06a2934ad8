// reference_search.h: plain recursive searches that the engine's fast ones are checked against.
//
// They share no code with the engine: one cell at a time in row-major order, each digit
// checked against its row, column and box, no propagation. Slow on hard puzzles, so tests use
// them on grids that a plain search settles quickly.
#pragma once

#include <string>

namespace reference {

// grid: 81 characters, '1'..'9' or '.'.
inline bool Allowed(const std::string& grid, int cell, char digit)
{
    const int row = cell / 9;
    const int column = cell % 9;
    for (int i = 0; i < 9; ++i) {
        const int boxCell = (row / 3 * 3 + i / 3) * 9 + column / 3 * 3 + i % 3;
        if ((row * 9 + i != cell && grid[static_cast<std::size_t>(row * 9 + i)] == digit) ||
            (i * 9 + column != cell && grid[static_cast<std::size_t>(i * 9 + column)] == digit) ||
            (boxCell != cell && grid[static_cast<std::size_t>(boxCell)] == digit))
            return false;
    }
    return true;
}

inline bool GivensAgree(const std::string& grid)
{
    for (int cell = 0; cell < 81; ++cell)
        if (grid[static_cast<std::size_t>(cell)] != '.' &&
            !Allowed(grid, cell, grid[static_cast<std::size_t>(cell)]))
            return false;
    return true;
}

// budget: digits still to be tried; the search gives up when it runs out.
inline bool Smallest(std::string& grid, int cell, long& budget)
{
    while (cell < 81 && grid[static_cast<std::size_t>(cell)] != '.')
        ++cell;
    if (cell == 81)
        return true;
    for (char digit = '1'; digit <= '9' && budget > 0; ++digit) {
        --budget;
        if (Allowed(grid, cell, digit)) {
            grid[static_cast<std::size_t>(cell)] = digit;
            if (Smallest(grid, cell + 1, budget))
                return true;
        }
    }
    grid[static_cast<std::size_t>(cell)] = '.';
    return false;
}

inline constexpr const char* GAVE_UP = "gave up";

// The row-major smallest completion of puzzle, "" when it has none, or GAVE_UP when deciding
// takes more than budget digit trials.
inline std::string SmallestCompletion(std::string puzzle, long budget = 1L << 62)
{
    if (!GivensAgree(puzzle))
        return {};
    if (Smallest(puzzle, 0, budget))
        return puzzle;
    return budget > 0 ? std::string() : std::string(GAVE_UP);
}

inline void Count(std::string& grid, int cell, int limit, int& found)
{
    while (cell < 81 && grid[static_cast<std::size_t>(cell)] != '.')
        ++cell;
    if (cell == 81) {
        ++found;
        return;
    }
    for (char digit = '1'; digit <= '9' && found < limit; ++digit) {
        if (Allowed(grid, cell, digit)) {
            grid[static_cast<std::size_t>(cell)] = digit;
            Count(grid, cell + 1, limit, found);
        }
    }
    grid[static_cast<std::size_t>(cell)] = '.';
}

inline void CountTightestFirst(std::string& grid, int limit, int& found)
{
    int best = -1;
    int fewest = 10;
    for (int cell = 0; cell < 81 && fewest > 0; ++cell) {
        if (grid[static_cast<std::size_t>(cell)] != '.')
            continue;
        int allowed = 0;
        for (char digit = '1'; digit <= '9'; ++digit)
            allowed += Allowed(grid, cell, digit) ? 1 : 0;
        if (allowed < fewest) {
            fewest = allowed;
            best = cell;
        }
    }
    if (best < 0) {
        ++found;
        return;
    }
    for (char digit = '1'; digit <= '9' && found < limit; ++digit) {
        if (Allowed(grid, best, digit)) {
            grid[static_cast<std::size_t>(best)] = digit;
            CountTightestFirst(grid, limit, found);
        }
    }
    grid[static_cast<std::size_t>(best)] = '.';
}

// The same count, filling the cell with the fewest allowed digits first: still no
// propagation, but quick enough for puzzles with few clues and one solution.
inline int CountCompletionsTightestFirst(std::string puzzle, int limit)
{
    if (!GivensAgree(puzzle))
        return 0;
    int found = 0;
    CountTightestFirst(puzzle, limit, found);
    return found;
}

// How many completions puzzle has, counting no further than limit.
inline int CountCompletions(std::string puzzle, int limit)
{
    if (!GivensAgree(puzzle))
        return 0;
    int found = 0;
    Count(puzzle, 0, limit, found);
    return found;
}

} // namespace reference
