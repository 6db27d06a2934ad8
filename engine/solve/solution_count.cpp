// solution_count.cpp: counting completions, splitting where dead ends weigh most.
#include "solution_count.h"

#include <bit>

namespace {

constexpr std::uint32_t LOW_BITS_9 = 0x1FF;

// Disjoint cases covering every completion below a board: case i places digits[i] in
// cells[i]. No cases: the board is complete.
struct Split {
    int count = 0;
    std::uint8_t cells[GRID_SIZE] = {};
    std::uint8_t digits[GRID_SIZE] = {};
};

void AddCase(Split& split, int cell, int digit)
{
    split.cells[split.count] = static_cast<std::uint8_t>(cell);
    split.digits[split.count++] = static_cast<std::uint8_t>(digit);
}

// Four bit planes of a count per bit position: adds word to the count at each of its bits.
struct BitCounts {
    std::uint32_t ones = 0, twos = 0, fours = 0, eights = 0;

    void Add(std::uint32_t word)
    {
        const std::uint32_t carryOnes = ones & word;
        ones ^= word;
        const std::uint32_t carryTwos = twos & carryOnes;
        twos ^= carryOnes;
        const std::uint32_t carryFours = fours & carryTwos;
        fours ^= carryTwos;
        eights |= carryFours;
    }

    int At(int bit) const
    {
        return static_cast<int>((ones >> bit & 1u) | (twos >> bit & 1u) << 1 | (fours >> bit & 1u) << 2 |
                                (eights >> bit & 1u) << 3);
    }
};

constexpr int CountBits(std::uint32_t bits) { return std::popcount(bits); }

// The constraint with the fewest options per weight seen so far: options / weight is
// smallest, ties to fewer options, then to the first seen.
struct Choice {
    int constraint = -1;
    int options = 0;
    std::uint64_t weight = 1;

    void Consider(int candidate, int candidateOptions, const SearchMemory& memory)
    {
        const std::uint64_t candidateWeight = 1u + memory.deadEnds[candidate];
        if (constraint >= 0) {
            const std::uint64_t mine = static_cast<std::uint64_t>(options) * candidateWeight;
            const std::uint64_t theirs = static_cast<std::uint64_t>(candidateOptions) * weight;
            if (theirs > mine || (theirs == mine && candidateOptions >= options))
                return;
        }
        constraint = candidate;
        options = candidateOptions;
        weight = candidateWeight;
    }
};

// The cells of a band word in unit i of the band: rows 0-2, then boxes 3-5.
constexpr std::uint32_t BAND_UNITS[6] = {
    LOW_BITS_9, LOW_BITS_9 << 9, LOW_BITS_9 << 18, 0x1C0E07u, 0x1C0E07u << 3, 0x1C0E07u << 6,
};

constexpr std::uint32_t COLUMN_IN_BAND = 1u | 1u << 9 | 1u << 18;

Split ChooseSplit(const BitBoard& board, const SearchMemory& memory)
{
    Choice choice;
    for (int band = 0; band < 3; ++band) {
        BitCounts counts;
        for (const auto& words : board.digits)
            counts.Add(words[band]);
        for (std::uint32_t open = board.open[band]; open != 0; open &= open - 1) {
            const int bit = std::countr_zero(open);
            choice.Consider(27 * band + bit, counts.At(bit), memory);
        }
    }
    Split split;
    if (choice.constraint < 0)
        return split; // every cell is filled
    for (int d = 0; d < GRID_SIZE; ++d) {
        std::uint32_t places[3];
        BitCounts columns;
        for (int band = 0; band < 3; ++band) {
            places[band] = board.digits[d][band] & board.open[band];
            for (int i = 0; i < 3; ++i) {
                columns.Add(places[band] >> (9 * i) & LOW_BITS_9);
                if (const int options = CountBits(places[band] & BAND_UNITS[i]); options > 1)
                    choice.Consider(DigitInUnit(d + 1, RowUnit(3 * band + i)), options, memory);
                if (const int options = CountBits(places[band] & BAND_UNITS[3 + i]); options > 1)
                    choice.Consider(DigitInUnit(d + 1, BoxUnit(3 * band + i)), options, memory);
            }
        }
        for (int column = 0; column < GRID_SIZE; ++column)
            if (const int options = columns.At(column); options > 1)
                choice.Consider(DigitInUnit(d + 1, ColumnUnit(column)), options, memory);
    }
    if (choice.constraint < CELL_COUNT) {
        for (unsigned mask = CandidatesAt(board, choice.constraint); mask != 0; mask &= mask - 1)
            AddCase(split, choice.constraint, std::countr_zero(mask) + 1);
        return split;
    }
    const int digit = (choice.constraint - CELL_COUNT) / UNIT_COUNT + 1;
    const int unit = (choice.constraint - CELL_COUNT) % UNIT_COUNT;
    // Cells where the digit is the smallest left first, in reading order, then the rest from
    // the last: the first completion met then tends to be small in reading order.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < GRID_SIZE; ++i) {
            const int cell = UNITS.units[unit][pass == 0 ? i : GRID_SIZE - 1 - i];
            if (IsFilled(board, cell) || (board.digits[digit - 1][cell / 27] >> (cell % 27) & 1u) == 0)
                continue;
            const bool smallest = (CandidatesAt(board, cell) & ((1u << (digit - 1)) - 1)) == 0;
            if (smallest == (pass == 0))
                AddCase(split, cell, digit);
        }
    return split;
}

void Count(const BitBoard& board, int limit, int& found, BitBoard* first, SearchMemory& memory)
{
    const Split split = ChooseSplit(board, memory);
    if (split.count == 0) {
        if (found == 0 && first != nullptr)
            *first = board;
        ++found;
        return;
    }
    for (int i = 0; i < split.count && found < limit; ++i) {
        BitBoard next = board;
        int conflict = 0;
        ++memory.placements;
        if (PlaceAndPropagate(next, split.cells[i], split.digits[i], Strength::Full, conflict))
            Count(next, limit, found, first, memory);
        else
            ++memory.deadEnds[conflict];
    }
}

} // namespace

int CountBoardCompletions(const BitBoard& board, int limit, BitBoard* first, SearchMemory& memory)
{
    int found = 0;
    if (limit > 0)
        Count(board, limit, found, first, memory);
    return found;
}

int CountBoardCompletions(const BitBoard& board, int limit, BitBoard* first)
{
    SearchMemory memory;
    return CountBoardCompletions(board, limit, first, memory);
}

int CountCompletions(const CellGrid& grid, int limit, std::int64_t& placements)
{
    BitBoard board;
    if (!BoardFromGivens(grid, board, Strength::Full))
        return 0;
    SearchMemory memory;
    const int found = CountBoardCompletions(board, limit, nullptr, memory);
    placements += memory.placements;
    return found;
}

int CountCompletions(const CellGrid& grid, int limit)
{
    std::int64_t placements = 0;
    return CountCompletions(grid, limit, placements);
}
