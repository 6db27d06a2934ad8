// grid.cpp: reading the cells, writing them back, and the two whole-grid checks.
#include "grid.h"

#include <string>

namespace {

bool IsCWhiteSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

int CellValueFromText(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsCWhiteSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Only 0..9 matter, so the magnitude stops growing once it passes 9: a long run of
    // digits can never overflow, and leading zeros ("0005") still read as their value.
    int magnitude = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > 9)
            return 0;
    }
    if (negative && magnitude != 0)
        return 0;
    return magnitude;
}

void ReadGridFromCells(const Dialog& dialog, CellGrid& grid)
{
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            const int value =
                CellValueFromText(dialog.ItemText(CellGrid::cellIds[row][column], CELL_READ_CAPACITY));
            grid.values[row][column] = value;
            grid.given[row][column] = value != 0 ? 1 : 0;
        }
    }
}

void ClearCells(Dialog& dialog)
{
    for (const auto& row : CellGrid::cellIds)
        for (const int id : row)
            dialog.SetItemText(id, "");
    dialog.SetItemText(CTL_STATUS, WELCOME_MESSAGE);
}

void ShowCellValue(Dialog& dialog, const CellGrid& grid, int row, int column)
{
    dialog.SetItemText(CellGrid::cellIds[row][column], std::to_string(grid.values[row][column]));
}

// The solver runs both checks on every one of up to 100000 steps, so they are written to
// be cheap while staying full scans. Each unit's digits are tallied in one 64-bit word with
// a 4-bit counter per digit (digit k adds 1 << 4 * (k - 1)); nine cells cannot overflow a
// counter, and a counter of 2 or more sets one of its upper three bits.
namespace {

constexpr std::uint64_t kCountsAboveOne = 0xEEEEEEEEEull;

// The tally of each cell value; anything outside 0..9 takes the last entry, which reads as
// a clash wherever it is added.
constexpr std::uint64_t kTally[11] = {0,          1ull << 0,  1ull << 4,  1ull << 8,  1ull << 12, 1ull << 16,
                                      1ull << 20, 1ull << 24, 1ull << 28, 1ull << 32, 2};

} // namespace

bool IsGridValid(const CellGrid& grid)
{
    std::uint64_t clashes = 0;
    std::uint64_t columnSums[GRID_SIZE] = {};
    for (int band = 0; band < GRID_SIZE; band += 3) {
        std::uint64_t boxSums[3] = {};
        for (int row = band; row < band + 3; ++row) {
            std::uint64_t rowSum = 0;
            for (int column = 0; column < GRID_SIZE; ++column) {
                const auto value = static_cast<std::uint32_t>(grid.values[row][column]);
                const std::uint64_t tally = kTally[value < 10u ? value : 10u];
                rowSum += tally;
                columnSums[column] += tally;
                boxSums[column / 3] += tally;
            }
            clashes |= rowSum;
        }
        clashes |= boxSums[0] | boxSums[1] | boxSums[2];
    }
    for (const std::uint64_t sum : columnSums)
        clashes |= sum;
    return (clashes & kCountsAboveOne) == 0;
}

bool IsGridComplete(const CellGrid& grid)
{
    unsigned empty = 0;
    for (const auto& row : grid.values)
        for (const std::int32_t value : row)
            empty |= value == 0 ? 1u : 0u;
    return empty == 0;
}
