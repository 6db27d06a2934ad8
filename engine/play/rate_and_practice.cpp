// rate_and_practice.cpp: the rating said in the status line, and practice puzzles started.
#include "rate_and_practice.h"

#include <algorithm>

#include "practice.h"
#include "random.h"
#include "rating.h"

CellGrid PuzzleToRate(const GameCells& cells)
{
    const bool clues = std::any_of(cells.begin(), cells.end(),
                                   [](const CellState& state) { return state.origin == Origin::Clue; });
    // The player's own digits and help's count for nothing where the puzzle has clues: it is
    // the puzzle that is rated, not how far it has been played.
    return clues ? GridOfClues(cells) : GridOfDigits(cells);
}

bool NothingToRate(const GameCells& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const CellState& state) { return state.digit == 0; });
}

bool SamePuzzle(const CellGrid& first, const CellGrid& second)
{
    for (int row = 0; row < GRID_SIZE; ++row)
        for (int column = 0; column < GRID_SIZE; ++column) {
            const bool given = first.given[row][column] != 0;
            if (given != (second.given[row][column] != 0) ||
                (given && first.values[row][column] != second.values[row][column]))
                return false;
        }
    return true;
}

std::string RatingMessage(const GameCells& cells)
{
    if (NothingToRate(cells))
        return Translate("Status", NOTHING_TO_RATE_MESSAGE);
    return RatingText(RatePuzzle(PuzzleToRate(cells)));
}

std::string PracticeMessage(Technique technique)
{
    // Pointing, claiming and simple colouring are said without an article.
    const std::string name = TechniqueName(technique);
    const std::string text =
        TechniqueWithArticle(technique) != name
            ? Translate("Status",
                        "A puzzle to practise the %1: every candidate is filled in, and nothing harder "
                        "is needed.  Choose Edit > Explain Next Step when you are stuck.")
            : Translate("Status",
                        "A puzzle to practise %1: every candidate is filled in, and nothing harder is "
                        "needed.  Choose Edit > Explain Next Step when you are stuck.");
    return FillArguments(text, {name});
}

bool StartPracticePuzzle(Game& game, const Clock& clock, Technique technique)
{
    RandomSource random;
    SeedFromClock(random, clock);
    const PracticePuzzle made = MakePracticePuzzle(random, technique);
    // The pool is checked against the library by the tests; should it ever fall behind, the
    // game stays as it is rather than become an empty grid.
    if (!made.found) {
        game.SetStatus(FillArguments(Translate("Status", "No puzzle to practise %1 is at hand."),
                                     {TechniqueName(technique)}));
        return false;
    }
    game.StartPuzzle(CluesOfGrid(made.puzzle));
    game.SetAllMarks(made.marks);
    game.SetStatus(PracticeMessage(technique));
    return true;
}
