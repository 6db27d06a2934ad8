// commands.h: the SOLVE, HINT, Reset and Restart commands, the pencil-mark commands and New
// Puzzle, each a change of the game.
//
// Each handler reads the game, works on a grid record of its own, writes its results back
// into the game and reports its outcome only in the status line.
#pragma once

#include <string>

#include "game.h"
#include "grader.h"
#include "random.h"

inline constexpr const char* SOLVED_MESSAGE =
    TRANSLATABLE("Status", "A valid solution has been reached!  Press Reset to clear the matrix.");
inline constexpr const char* NO_SOLUTION_MESSAGE = TRANSLATABLE(
    "Status", "No solution for the matrix was found.  Please check your fixed values.  Press Reset to "
              "clear the matrix.");
inline constexpr const char* NO_HINT_NEEDED_MESSAGE = TRANSLATABLE(
    "Status", "Congratulations, you no longer need any hints!  The matrix is solved.  Press Reset to "
              "clear the matrix.");
inline constexpr const char* PLEASE_WAIT_MESSAGE =
    TRANSLATABLE("Status", "Please wait while the new puzzle is created...");
inline constexpr const char* RESTARTED_MESSAGE =
    TRANSLATABLE("Status", "The puzzle starts again from its clues.  The clock starts again too.");
inline constexpr const char* NOTHING_TO_RESTART_MESSAGE = TRANSLATABLE(
    "Status", "There is nothing to take away: Restart keeps a puzzle's clues and removes everything else.");

// "A hint has been given at  (column C, row R)..." with column and row counted from 1.
std::string HintMessage(int column, int row);
// "A new game has been initialized with N values..."
std::string NewGameMessage(int values);

// SOLVE: shows the whole solution, or says that none was found. Every digit shown counts as
// fixed.
void OnSolve(Game& game);
// HINT: shows the solved digit of one random cell that does not hold a digit; the cell is
// drawn from the calendar clock's second.
void OnHint(Game& game, const Clock& clock);
// Reset: empties every cell, clues too.
void OnReset(Game& game);
// Restart: keeps the clues and removes every other digit and mark.
void OnRestart(Game& game);
// Fill In Pencil Marks: each empty cell's marks become the digits its row, column and box
// still allow. Clear Pencil Marks: every mark goes.
void OnFillInPencilMarks(Game& game);
void OnClearPencilMarks(Game& game);

// New Puzzle with count values shown, from the clock's second. False, changing nothing, when
// count is outside 0..MAX_REVEALED_VALUES (count_generator.h).
bool GeneratePuzzle(Game& game, const Clock& clock, int count);
// File > New Puzzle > Easy ... Expert: a new puzzle of the grade as clues, with the new-game
// message and its number of clues.
void GenerateGradedPuzzle(Game& game, const Clock& clock, Grade grade);
