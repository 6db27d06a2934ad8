// rate_and_practice.h: what Edit > Rate This Puzzle rates and says (the session runs it, away
// from the window's thread, since the hardest puzzles take a fifth of a second), and File >
// New Puzzle > Practice, a new puzzle to practise one technique.
#pragma once

#include <string>

#include "clock.h"
#include "game.h"
#include "techniques.h"

inline constexpr const char* NOTHING_TO_RATE_MESSAGE = TRANSLATABLE(
    "Status", "The grid is empty, so there is no puzzle to rate.  Choose File > New Puzzle, or type a "
              "puzzle in.");
inline constexpr const char* RATING_MESSAGE = TRANSLATABLE("Status", "Rating the puzzle...");

// The grid Rate This Puzzle rates: the clues, or where there are none the digits shown (a
// puzzle typed in by hand), as givens.
CellGrid PuzzleToRate(const GameCells& cells);
// Whether the grid holds no digit at all, and so no puzzle to rate.
bool NothingToRate(const GameCells& cells);
// Whether two grids give the same puzzle: the same givens, with the same digits.
bool SamePuzzle(const CellGrid& first, const CellGrid& second);
// What Rate This Puzzle says of the grid: its rating, why it has none, or that the grid is
// empty.
std::string RatingMessage(const GameCells& cells);

// "A puzzle to practise the X-Wing: every candidate is filled in, ..."
std::string PracticeMessage(Technique technique);
// File > New Puzzle > Practice: a new puzzle, from the clock's second, whose path takes the
// technique and nothing harder, every candidate filled in as pencil marks; it counts as a
// puzzle of no grade. False, changing only the status line, when there is none for it.
bool StartPracticePuzzle(Game& game, const Clock& clock, Technique technique);
