// count_generator.cpp: the seeds, the completion and the cells revealed.
#include "count_generator.h"

#include "solver.h"

int DrawFreeCell(const CellGrid& grid, RandomSource& random)
{
    for (;;) {
        const int row = NextRandom(random) % GRID_SIZE;
        const int column = NextRandom(random) % GRID_SIZE;
        if (!grid.given[row][column])
            return CellAt(row, column);
    }
}

RevealedPuzzle MakeRevealedPuzzle(std::uint32_t seed, int count)
{
    RandomSource random;
    SeedRandom(random, seed);
    RevealedPuzzle made;
    CellGrid& grid = made.solution;
    for (const int at : {0, 4, 8}) {
        grid.values[at][at] = NextRandom(random) % 9 + 1;
        grid.given[at][at] = 1;
    }
    // Three digits in different rows, columns and boxes always have a completion (the tests
    // solve all 729), so this search cannot fail.
    SolveGrid(grid);

    // The cells are drawn afresh from the same seed, past the seeds themselves.
    // The draws mark the cells they reveal in a copy, so the solution keeps the seeds alone as
    // its givens.
    SeedRandom(random, seed);
    CellGrid drawn = grid;
    for (int revealed = 0; revealed < count; ++revealed) {
        const int cell = DrawFreeCell(drawn, random);
        made.clues[static_cast<std::size_t>(cell)] = {
            static_cast<std::uint8_t>(grid.values[RowOf(cell)][ColumnOf(cell)]), Origin::Clue, 0};
        drawn.given[RowOf(cell)][ColumnOf(cell)] = 1;
    }
    return made;
}
