// puzzle_import.h: a puzzle from the clipboard or a file, checked before it becomes the game,
// and every message that pasting, copying and opening puzzles give.
//
// Any puzzle that reads is taken: one with no solution, with several, or with clues that
// clash, as a grid saved or copied with a clash holds. The status line says which format the
// text was read as and, for a list, how many puzzles it holds, then whether the puzzle has
// one solution, or which clues clash. Only the clues are checked: a saved game's own digits
// may clash too, as the player left them.
#pragma once

#include <string>
#include <string_view>

#include "game.h"
#include "puzzle_text.h"

// Where a puzzle came from, for the words that report it.
enum class PuzzleSource { Clipboard, File };

struct PuzzleImport {
    GameCells cells{};   // what the game becomes
    std::string status;  // the status line once it has
    std::string problem; // why the puzzle is refused, a sentence; empty when it is taken
};

// Checks a reading (a refused one stays refused) and words the outcome.
PuzzleImport ImportPuzzle(const PuzzleReading& reading, PuzzleSource source);

inline constexpr const char* CLIPBOARD_EMPTY_PROBLEM =
    TRANSLATABLE("Puzzles", "The clipboard holds no text.");

// Paste Puzzle: the clipboard's text, as ReadPuzzleFile read it, becomes the game; otherwise
// the status line says why not and the grid stays. True when it was pasted.
bool PasteText(Game& game, std::string_view text, const PuzzleReading& reading);

// "Nothing was pasted.  It is not a puzzle: it holds 80 cells."
std::string PasteRefusedMessage(std::string_view problem);
// "The puzzle's clues clash: row 1, column 3 and row 1, column 7."
std::string ClashingCluesProblem(const CellSet& clashing);
// "Loaded an 81-character line: 30 clues.  The puzzle's clues clash: row 1, column 1 and row 1,
// column 2."
std::string ClashingPuzzleMessage(PuzzleSource source, std::string_view format, int puzzles, int clues,
                                  const CellSet& clashing);
// "Pasted an 81-character line: 30 clues.  The puzzle has one solution."; with several
// puzzles, "Loaded the first of 12 puzzles in a list of ...: 30 clues.  ...".
std::string PuzzleStartedMessage(PuzzleSource source, std::string_view format, int puzzles, int clues,
                                 int solutions);
// "Copied as a .sdk grid."
std::string CopiedMessage(std::string_view format);
