// solution_count.cpp: counting completions, most constrained cell first.
#include "solution_count.h"

namespace {

void Count(const Board& board, int limit, int& found, Board* first)
{
    const Split split = ChooseSplit(board);
    if (split.count == 0) {
        if (found == 0 && first != nullptr)
            *first = board;
        ++found;
        return;
    }
    for (int i = 0; i < split.count && found < limit; ++i) {
        Board next = board;
        if (PlaceAndPropagate(next, split.cells[i], split.digits[i]))
            Count(next, limit, found, first);
    }
}

} // namespace

int CountBoardCompletions(const Board& board, int limit, Board* first)
{
    int found = 0;
    if (limit > 0)
        Count(board, limit, found, first);
    return found;
}

int CountCompletions(const CellGrid& grid, int limit)
{
    Board board;
    if (!BoardFromGivens(grid, board))
        return 0;
    return CountBoardCompletions(board, limit, nullptr);
}
