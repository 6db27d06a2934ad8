// cell_bits.h: a set of cells in two machine words, with the unit, peer and segment masks the
// techniques intersect it with. Bit 9 * row + column, as everywhere.
#pragma once

#include <bit>
#include <cstdint>

#include "geometry.h"

// The bits set in a word, without a processor instruction the build may not assume.
constexpr int PopCount(std::uint64_t word)
{
    word -= (word >> 1) & 0x5555555555555555u;
    word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((word * 0x0101010101010101u) >> 56);
}

struct CellBits {
    std::uint64_t low = 0;  // cells 0 to 63
    std::uint64_t high = 0; // cells 64 to 80

    static constexpr CellBits Of(int cell)
    {
        CellBits bits;
        if (cell < 64)
            bits.low = std::uint64_t{1} << cell;
        else
            bits.high = std::uint64_t{1} << (cell - 64);
        return bits;
    }
    constexpr bool Has(int cell) const { return cell < 64 ? (low >> cell) & 1 : (high >> (cell - 64)) & 1; }
    constexpr void Add(int cell) { *this |= Of(cell); }
    constexpr void Remove(int cell) { *this &= ~Of(cell); }
    constexpr bool Empty() const { return (low | high) == 0; }
    constexpr bool Any() const { return !Empty(); }
    constexpr int Count() const { return PopCount(low) + PopCount(high); }
    // Exactly one cell.
    constexpr bool Single() const
    {
        return Any() && ((low & (low - 1)) | (high & (high - 1)) | (low != 0 && high != 0 ? 1 : 0)) == 0;
    }
    // The first cell, or CELL_COUNT when empty.
    constexpr int First() const
    {
        return low != 0 ? std::countr_zero(low) : high != 0 ? 64 + std::countr_zero(high) : CELL_COUNT;
    }
    constexpr CellBits operator|(const CellBits& other) const { return {low | other.low, high | other.high}; }
    constexpr CellBits operator&(const CellBits& other) const { return {low & other.low, high & other.high}; }
    constexpr CellBits operator~() const { return {~low, ~high & ((std::uint64_t{1} << 17) - 1)}; }
    constexpr CellBits& operator|=(const CellBits& other) { return *this = *this | other; }
    constexpr CellBits& operator&=(const CellBits& other) { return *this = *this & other; }
    constexpr bool operator==(const CellBits& other) const = default;
    // Every cell of the other set is in this one.
    constexpr bool Covers(const CellBits& other) const { return (other & ~*this).Empty(); }
};

// Calls visit(cell) for each cell of the set, in reading order.
template <typename Visit> constexpr void ForEachCell(CellBits bits, Visit visit)
{
    for (std::uint64_t low = bits.low; low != 0; low &= low - 1)
        visit(std::countr_zero(low));
    for (std::uint64_t high = bits.high; high != 0; high &= high - 1)
        visit(64 + std::countr_zero(high));
}

struct CellMasks {
    CellBits unit[UNIT_COUNT];
    CellBits peers[CELL_COUNT];
    // The three cells a line shares with a box: segment[0][row][stack], [1][column][band].
    CellBits segment[2][GRID_SIZE][3];
};

constexpr CellMasks MakeCellMasks()
{
    CellMasks masks;
    for (int unit = 0; unit < UNIT_COUNT; ++unit)
        for (const std::uint8_t cell : UNITS.units[unit])
            masks.unit[unit].Add(cell);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        for (const std::uint8_t peer : UNITS.peers[cell])
            masks.peers[cell].Add(peer);
    for (int orientation = 0; orientation < 2; ++orientation)
        for (int line = 0; line < GRID_SIZE; ++line)
            for (int stack = 0; stack < 3; ++stack)
                for (const std::uint8_t cell : UNITS.segments[orientation][line][stack])
                    masks.segment[orientation][line][stack].Add(cell);
    return masks;
}

inline constexpr CellMasks MASKS = MakeCellMasks();

// The cells that see every cell of the set (none of the set itself).
inline CellBits SeenByAll(CellBits cells)
{
    CellBits seen = ~CellBits{};
    ForEachCell(cells, [&seen](int cell) { seen &= MASKS.peers[cell]; });
    return seen & ~cells;
}
