// reference_search.h: plain recursive searches that the engine's fast ones are checked against.
//
// They share no code with the engine. The first ones fill one cell at a time in row-major
// order, each digit checked against its row, column and box, no propagation: slow on hard
// puzzles, so tests use them on grids that a plain search settles quickly. The exact-cover
// search at the end settles sparse grids too (see CoverSearch).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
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

// An exact-cover search over the 324 conditions of a completion (each cell holds a digit,
// each digit has a place in each row, column and box), kept plain: digits used per unit in
// nine-bit masks, no propagation, undo by clearing the cell. It fills a condition with one
// option first; otherwise it splits on the condition with the fewest options per dead end
// it has caused (a dead end being a condition left with none), so that on a grid with no
// completion it keeps returning to the conditions that cannot be met together.
class CoverSearch {
public:
    // budget: placements the search may make in all before it gives up.
    explicit CoverSearch(long budget) : budget_(budget) {}

    bool GaveUp() const { return budget_ < 0; }

    // The completions of grid (81 characters, '1'..'9' or '.'), counted up to limit; the first
    // found goes to first. 0 when the givens clash. Meaningless once GaveUp().
    int Count(const std::string& grid, int limit, std::string& first)
    {
        if (!Load(grid))
            return 0;
        int found = 0;
        Search(limit, found, first);
        return found;
    }

private:
    static int BoxAt(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

    unsigned Allowed(int cell) const
    {
        return 0x1FFu &
               ~(rows_[static_cast<std::size_t>(cell / 9)] | columns_[static_cast<std::size_t>(cell % 9)] |
                 boxes_[static_cast<std::size_t>(BoxAt(cell))]);
    }

    void Set(int cell, int digit, bool on)
    {
        const auto bit = static_cast<std::uint16_t>(1u << digit);
        for (std::uint16_t* used :
             {&rows_[static_cast<std::size_t>(cell / 9)], &columns_[static_cast<std::size_t>(cell % 9)],
              &boxes_[static_cast<std::size_t>(BoxAt(cell))]})
            *used = static_cast<std::uint16_t>(on ? (*used | bit) : (*used & ~bit));
        grid_[static_cast<std::size_t>(cell)] = on ? static_cast<char>('1' + digit) : '.';
    }

    bool Load(const std::string& grid)
    {
        rows_ = columns_ = boxes_ = {};
        grid_ = std::string(81, '.');
        for (int cell = 0; cell < 81; ++cell) {
            const char c = grid[static_cast<std::size_t>(cell)];
            if (c < '1' || c > '9')
                continue;
            const int digit = c - '1';
            if ((Allowed(cell) >> digit & 1u) == 0)
                return false;
            Set(cell, digit, true);
        }
        return true;
    }

    // The cell of unit u at position i: rows, then columns, then boxes.
    static int UnitCell(int u, int i)
    {
        if (u < 9)
            return u * 9 + i;
        if (u < 18)
            return i * 9 + (u - 9);
        const int box = u - 18;
        return (box / 3 * 3 + i / 3) * 9 + box % 3 * 3 + i % 3;
    }

    void Search(int limit, int& found, std::string& first)
    {
        // Options per condition: cells 0-80, then 81 + 9 * unit + digit.
        std::array<int, 324> options{};
        std::array<unsigned, 81> allowed{};
        bool complete = true;
        for (int cell = 0; cell < 81; ++cell) {
            if (grid_[static_cast<std::size_t>(cell)] != '.') {
                options[static_cast<std::size_t>(cell)] = -1; // met
                continue;
            }
            complete = false;
            allowed[static_cast<std::size_t>(cell)] = Allowed(cell);
            options[static_cast<std::size_t>(cell)] = std::popcount(allowed[static_cast<std::size_t>(cell)]);
        }
        if (complete) {
            if (found++ == 0)
                first = grid_;
            return;
        }
        for (int u = 0; u < 27; ++u) {
            const std::uint16_t used = u < 9    ? rows_[static_cast<std::size_t>(u)]
                                       : u < 18 ? columns_[static_cast<std::size_t>(u - 9)]
                                                : boxes_[static_cast<std::size_t>(u - 18)];
            for (int d = 0; d < 9; ++d)
                options[static_cast<std::size_t>(81 + 9 * u + d)] = (used >> d & 1u) != 0 ? -1 : 0;
            for (int i = 0; i < 9; ++i) {
                const int cell = UnitCell(u, i);
                for (unsigned rest = allowed[static_cast<std::size_t>(cell)]; rest != 0; rest &= rest - 1)
                    ++options[static_cast<std::size_t>(81 + 9 * u + std::countr_zero(rest))];
            }
        }
        int best = -1;
        for (int condition = 0; condition < 324; ++condition) {
            const int count = options[static_cast<std::size_t>(condition)];
            if (count == 0) {
                ++deadEnds_[static_cast<std::size_t>(condition)];
                return;
            }
            if (count < 0)
                continue;
            if (count == 1) {
                best = condition;
                break;
            }
            if (best < 0) {
                best = condition;
                continue;
            }
            const long mine = static_cast<long>(options[static_cast<std::size_t>(best)]) *
                              (1 + deadEnds_[static_cast<std::size_t>(condition)]);
            const long theirs = static_cast<long>(count) * (1 + deadEnds_[static_cast<std::size_t>(best)]);
            if (theirs < mine)
                best = condition;
        }
        // The cases of the split: (cell, digit) pairs.
        std::array<std::array<int, 2>, 9> cases{};
        int caseCount = 0;
        if (best < 81) {
            for (unsigned rest = allowed[static_cast<std::size_t>(best)]; rest != 0; rest &= rest - 1)
                cases[static_cast<std::size_t>(caseCount++)] = {best, std::countr_zero(rest)};
        } else {
            const int u = (best - 81) / 9;
            const int d = (best - 81) % 9;
            for (int i = 0; i < 9; ++i) {
                const int cell = UnitCell(u, i);
                if (grid_[static_cast<std::size_t>(cell)] == '.' &&
                    (allowed[static_cast<std::size_t>(cell)] >> d & 1u) != 0)
                    cases[static_cast<std::size_t>(caseCount++)] = {cell, d};
            }
        }
        for (int i = 0; i < caseCount && found < limit; ++i) {
            if (--budget_ < 0)
                return;
            const auto [cell, digit] = cases[static_cast<std::size_t>(i)];
            Set(cell, digit, true);
            Search(limit, found, first);
            Set(cell, digit, false);
            if (budget_ < 0)
                return;
        }
    }

    long budget_;
    std::string grid_;
    std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
    std::array<std::uint32_t, 324> deadEnds_{};
};

// The completions of puzzle counted up to limit by the exact-cover search, or -1 when it
// needs more than budget placements.
inline int CountCompletionsByCover(const std::string& puzzle, int limit, long budget)
{
    CoverSearch search(budget);
    std::string first;
    const int found = search.Count(puzzle, limit, first);
    return search.GaveUp() ? -1 : found;
}

// The row-major smallest completion of puzzle by the definition: at each open cell in
// reading order the smallest digit that still leaves a completion, asked of the exact-cover
// search (a completion found on the way answers later cells' questions for its digits). ""
// when there is none, GAVE_UP past budget placements in all.
inline std::string SmallestCompletionByCover(const std::string& puzzle, long budget)
{
    CoverSearch search(budget);
    std::string witness;
    if (search.Count(puzzle, 1, witness) == 0)
        return search.GaveUp() ? std::string(GAVE_UP) : std::string();
    std::string prefix = puzzle;
    for (int cell = 0; cell < 81; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        if (prefix[at] != '.')
            continue;
        for (char digit = '1'; digit < witness[at]; ++digit) {
            if (!Allowed(prefix, cell, digit))
                continue;
            std::string smaller = prefix;
            smaller[at] = digit;
            std::string found;
            if (search.Count(smaller, 1, found) == 1) {
                witness = found;
                break;
            }
            if (search.GaveUp())
                return GAVE_UP;
        }
        prefix[at] = witness[at];
    }
    return prefix;
}

} // namespace reference
