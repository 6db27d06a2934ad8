// grader.cpp: pencil-mark techniques, simplest first.
#include "grader.h"

#include <bit>

#include "units.h"

namespace {

using Mask = std::uint16_t;
constexpr Mask ALL = 0x1FF;

int Count(unsigned mask) { return std::popcount(mask); }

Mask Bit(int digit) { return static_cast<Mask>(1u << (digit - 1)); }

struct Marks {
    std::uint8_t value[CELL_COUNT] = {};
    Mask candidates[CELL_COUNT] = {}; // empty cells only
    int filled = 0;
    bool broken = false; // a cell or a digit ran out of places: not a sound puzzle
};

void Place(Marks& marks, int cell, int digit)
{
    marks.value[cell] = static_cast<std::uint8_t>(digit);
    marks.candidates[cell] = 0;
    ++marks.filled;
    for (const std::uint8_t peer : UNITS.peers[cell])
        marks.candidates[peer] &= static_cast<Mask>(~Bit(digit));
}

// Removes digits from a cell; true when anything was removed.
bool Strike(Marks& marks, int cell, Mask digits)
{
    if (marks.value[cell] != 0 || (marks.candidates[cell] & digits) == 0)
        return false;
    marks.candidates[cell] &= static_cast<Mask>(~digits);
    if (marks.candidates[cell] == 0)
        marks.broken = true;
    return true;
}

bool NakedSingles(Marks& marks)
{
    bool progress = false;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const Mask mask = marks.candidates[cell];
        if (marks.value[cell] == 0 && mask != 0 && Count(mask) == 1) {
            Place(marks, cell, std::countr_zero(static_cast<unsigned>(mask)) + 1);
            progress = true;
        }
    }
    return progress;
}

bool HiddenSingles(Marks& marks)
{
    bool progress = false;
    for (const auto& unit : UNITS.units) {
        for (int digit = 1; digit <= 9; ++digit) {
            int place = -1;
            int places = 0;
            bool present = false;
            for (const std::uint8_t cell : unit) {
                present |= marks.value[cell] == digit;
                if (marks.candidates[cell] & Bit(digit)) {
                    place = cell;
                    ++places;
                }
            }
            if (!present && places == 0)
                marks.broken = true;
            if (!present && places == 1) {
                Place(marks, place, digit);
                progress = true;
            }
        }
    }
    return progress;
}

bool LockedCandidates(Marks& marks)
{
    bool progress = false;
    for (const auto& segments : UNITS.segments) {
        for (int line = 0; line < GRID_SIZE; ++line) {
            const int band = line / 3 * 3;
            for (int stack = 0; stack < 3; ++stack) {
                const auto segmentMask = [&](int ofLine, int ofStack) {
                    Mask mask = 0;
                    for (const std::uint8_t cell : segments[ofLine][ofStack])
                        mask |= marks.candidates[cell];
                    return mask;
                };
                const Mask here = segmentMask(line, stack);
                const int line1 = band + (line - band + 1) % 3;
                const int line2 = band + (line - band + 2) % 3;
                const int stack1 = (stack + 1) % 3;
                const int stack2 = (stack + 2) % 3;
                // Pointing: the box has the digit only in this line, so the rest of the line
                // loses it. Claiming: the line has it only in this box, so the rest of the box
                // loses it.
                const Mask pointing =
                    here & static_cast<Mask>(~(segmentMask(line1, stack) | segmentMask(line2, stack)));
                const Mask claiming =
                    here & static_cast<Mask>(~(segmentMask(line, stack1) | segmentMask(line, stack2)));
                for (const int other : {stack1, stack2})
                    for (const std::uint8_t cell : segments[line][other])
                        progress |= Strike(marks, cell, pointing);
                for (const int other : {line1, line2})
                    for (const std::uint8_t cell : segments[other][stack])
                        progress |= Strike(marks, cell, claiming);
            }
        }
    }
    return progress;
}

// Calls visit with every n-element subset of items[0..count), as a bit mask over positions.
template <typename Visit> void ForEachSubset(int count, int n, Visit visit)
{
    int pick[3] = {0, 1, 2};
    if (n > count)
        return;
    for (;;) {
        unsigned chosen = 0;
        for (int k = 0; k < n; ++k)
            chosen |= 1u << pick[k];
        visit(chosen);
        int k = n - 1;
        while (k >= 0 && pick[k] == count - n + k)
            --k;
        if (k < 0)
            return;
        ++pick[k];
        for (int j = k + 1; j < n; ++j)
            pick[j] = pick[j - 1] + 1;
    }
}

// Naked subsets of size n: n cells of a unit whose candidates together are n digits; the
// rest of the unit loses those digits.
bool NakedSubsets(Marks& marks, int n)
{
    bool progress = false;
    for (const auto& unit : UNITS.units) {
        std::uint8_t open[GRID_SIZE];
        int count = 0;
        for (const std::uint8_t cell : unit)
            if (marks.value[cell] == 0)
                open[count++] = cell;
        ForEachSubset(count, n, [&](unsigned chosen) {
            Mask together = 0;
            for (int i = 0; i < count; ++i)
                if (chosen & (1u << i))
                    together |= marks.candidates[open[i]];
            if (Count(together) != n)
                return;
            for (int i = 0; i < count; ++i)
                if (!(chosen & (1u << i)))
                    progress |= Strike(marks, open[i], together);
        });
    }
    return progress;
}

// Hidden subsets of size n: n digits whose places in a unit are the same n cells; those
// cells lose every other digit.
bool HiddenSubsets(Marks& marks, int n)
{
    bool progress = false;
    for (const auto& unit : UNITS.units) {
        int digits[GRID_SIZE];
        unsigned places[GRID_SIZE] = {}; // per open digit, the unit positions it can take
        int count = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            unsigned where = 0;
            for (int i = 0; i < GRID_SIZE; ++i)
                if (marks.candidates[unit[i]] & Bit(digit))
                    where |= 1u << i;
            if (where != 0) {
                digits[count] = digit;
                places[count++] = where;
            }
        }
        ForEachSubset(count, n, [&](unsigned chosen) {
            unsigned cells = 0;
            Mask kept = 0;
            for (int i = 0; i < count; ++i) {
                if (chosen & (1u << i)) {
                    cells |= places[i];
                    kept |= Bit(digits[i]);
                }
            }
            if (Count(cells) != n)
                return;
            for (int i = 0; i < GRID_SIZE; ++i)
                if (cells & (1u << i))
                    progress |= Strike(marks, unit[i], static_cast<Mask>(ALL & ~kept));
        });
    }
    return progress;
}

// Fish of size n (2: X-Wing, 3: Swordfish): a digit whose places in n rows all lie in the
// same n columns leaves those columns elsewhere; the same with rows and columns swapped.
bool Fish(Marks& marks, int n)
{
    bool progress = false;
    for (int orientation = 0; orientation < 2; ++orientation) {
        const auto cellAt = [orientation](int line, int across) {
            return orientation == 0 ? GRID_SIZE * line + across : GRID_SIZE * across + line;
        };
        for (int digit = 1; digit <= 9; ++digit) {
            int lines[GRID_SIZE];
            unsigned where[GRID_SIZE] = {};
            int count = 0;
            for (int line = 0; line < GRID_SIZE; ++line) {
                unsigned places = 0;
                for (int across = 0; across < GRID_SIZE; ++across)
                    if (marks.candidates[cellAt(line, across)] & Bit(digit))
                        places |= 1u << across;
                if (Count(places) >= 2 && Count(places) <= n) {
                    lines[count] = line;
                    where[count++] = places;
                }
            }
            ForEachSubset(count, n, [&](unsigned chosen) {
                unsigned across = 0;
                unsigned inFish = 0;
                for (int i = 0; i < count; ++i) {
                    if (chosen & (1u << i)) {
                        across |= where[i];
                        inFish |= 1u << lines[i];
                    }
                }
                if (Count(across) != n)
                    return;
                for (int line = 0; line < GRID_SIZE; ++line)
                    if (!(inFish & (1u << line)))
                        for (int column = 0; column < GRID_SIZE; ++column)
                            if (across & (1u << column))
                                progress |= Strike(marks, cellAt(line, column), Bit(digit));
            });
        }
    }
    return progress;
}

bool ArePeers(int first, int second)
{
    for (const std::uint8_t peer : UNITS.peers[first])
        if (peer == second)
            return true;
    return false;
}

// XY-Wing: a cell with candidates {x, y} sees one cell with {x, z} and one with {y, z}; one
// of those two holds z whatever the first holds, so every cell that sees both loses z.
bool XYWings(Marks& marks)
{
    bool progress = false;
    for (int pivot = 0; pivot < CELL_COUNT; ++pivot) {
        const Mask xy = marks.candidates[pivot];
        if (Count(xy) != 2)
            continue;
        for (const std::uint8_t first : UNITS.peers[pivot]) {
            const Mask xz = marks.candidates[first];
            if (Count(xz) != 2 || Count(xz & xy) != 1)
                continue;
            const Mask z = xz & static_cast<Mask>(~xy);
            const Mask yz = static_cast<Mask>((xy & static_cast<Mask>(~xz)) | z);
            for (const std::uint8_t second : UNITS.peers[pivot]) {
                if (second == first || marks.candidates[second] != yz)
                    continue;
                for (const std::uint8_t target : UNITS.peers[first])
                    if (target != second && target != pivot && ArePeers(target, second))
                        progress |= Strike(marks, target, z);
            }
        }
    }
    return progress;
}

} // namespace

GradeResult GradePuzzle(const CellGrid& grid)
{
    Marks marks;
    for (Mask& mask : marks.candidates)
        mask = ALL;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const int row = cell / GRID_SIZE;
        const int column = cell % GRID_SIZE;
        const std::int32_t value = grid.values[row][column];
        if (grid.given[row][column] && value >= 1 && value <= 9)
            Place(marks, cell, value);
    }
    int hardest = 1;
    while (marks.filled < CELL_COUNT && !marks.broken) {
        if (NakedSingles(marks) || HiddenSingles(marks))
            continue;
        if (LockedCandidates(marks) || NakedSubsets(marks, 2) || HiddenSubsets(marks, 2)) {
            hardest = std::max(hardest, 2);
            continue;
        }
        if (NakedSubsets(marks, 3) || HiddenSubsets(marks, 3) || Fish(marks, 2) || Fish(marks, 3) ||
            XYWings(marks)) {
            hardest = std::max(hardest, 3);
            continue;
        }
        break;
    }
    GradeResult result;
    result.solved = marks.filled == CELL_COUNT && !marks.broken;
    result.grade = result.solved ? static_cast<Grade>(hardest) : Grade::Expert;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        result.grid.values[cell / GRID_SIZE][cell % GRID_SIZE] = marks.value[cell];
    return result;
}
