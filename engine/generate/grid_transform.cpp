// grid_transform.cpp: drawing a transform and applying it.
#include "grid_transform.h"

#include <utility>

namespace {

int Below(RandomSource& random, int count) { return NextRandom(random) % count; }

template <std::size_t N> void Shuffle(std::array<int, N>& items, RandomSource& random)
{
    for (std::size_t i = N; i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(Below(random, static_cast<int>(i)))]);
}

// An order of the nine lines that keeps Sudoku's bands.
std::array<int, GRID_SIZE> LineOrder(RandomSource& random, bool rotational)
{
    std::array<int, GRID_SIZE> lines{};
    if (rotational) {
        // Line l and line 8 - l must go to mirrored places.
        const bool swapOuter = Below(random, 2) == 1;
        std::array<int, 3> first = {0, 1, 2};
        Shuffle(first, random);
        const bool swapMiddle = Below(random, 2) == 1;
        for (int k = 0; k < 3; ++k) {
            const int source =
                swapOuter ? 8 - first[static_cast<std::size_t>(k)] : first[static_cast<std::size_t>(k)];
            lines[static_cast<std::size_t>(k)] = source;
            lines[static_cast<std::size_t>(8 - k)] = 8 - source;
        }
        lines[3] = swapMiddle ? 5 : 3;
        lines[4] = 4;
        lines[5] = swapMiddle ? 3 : 5;
        return lines;
    }
    std::array<int, 3> bands = {0, 1, 2};
    Shuffle(bands, random);
    for (int band = 0; band < 3; ++band) {
        std::array<int, 3> within = {0, 1, 2};
        Shuffle(within, random);
        for (int k = 0; k < 3; ++k)
            lines[static_cast<std::size_t>(3 * band + k)] =
                3 * bands[static_cast<std::size_t>(band)] + within[static_cast<std::size_t>(k)];
    }
    return lines;
}

} // namespace

GridTransform RandomTransform(RandomSource& random, bool rotational)
{
    GridTransform transform;
    for (int d = 0; d < GRID_SIZE; ++d)
        transform.digit[static_cast<std::size_t>(d)] = d + 1;
    Shuffle(transform.digit, random);
    transform.row = LineOrder(random, rotational);
    transform.column = LineOrder(random, rotational);
    transform.transpose = Below(random, 2) == 1;
    return transform;
}

CellGrid Transformed(const CellGrid& grid, const GridTransform& transform)
{
    CellGrid result;
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            int fromRow = transform.row[static_cast<std::size_t>(row)];
            int fromColumn = transform.column[static_cast<std::size_t>(column)];
            if (transform.transpose)
                std::swap(fromRow, fromColumn);
            const std::int32_t value = grid.values[fromRow][fromColumn];
            result.values[row][column] =
                value >= 1 && value <= GRID_SIZE ? transform.digit[static_cast<std::size_t>(value - 1)] : 0;
            result.given[row][column] = grid.given[fromRow][fromColumn];
        }
    }
    return result;
}
