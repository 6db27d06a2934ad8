// puzzle_text.h: one tolerant reader for the puzzle texts that players copy, paste and keep.
//
// The format is told by the content, never by a file name. The text is decoded first (see
// text_decoding.h); lines end in LF, CR LF, CR CR LF or CR, and tabs count as blanks. Lines
// starting with '#' (.sdk's #A author, #C comment...), rule lines (---+---+---,
// *-----------*, |---+---+---|, .---.---.) and other text before the puzzle are passed
// over. The first line that holds one of these is the puzzle:
//   - a SudokuWiki link: ...sudokuwiki.org/...?bd= and 81 cells, 0 or '.' for empty;
//   - a HoDoKu library line, :0000:x:<grid>:<deleted candidates>:...: a '+' before a digit
//     marks a placed digit that is not a clue; when deleted candidates are listed, every
//     empty cell gets the candidates its peers leave it as pencil marks, less the deleted
//     ones (digit, row, column: "417" is 4 out of row 1, column 7), and with none listed the
//     puzzle has no marks;
//   - an 81-character line: 81 characters, at the start of a line or after a blank, of the
//     digits 1-9 and one other character for the empty cells (Sudopedia's rule: 0 . X * _
//     or any other printable one), ended by the line, a blank or a character that cannot
//     continue it, so a comment may follow. A line of exactly 81 digits and blanks, a blank
//     for each empty cell, is one too unless it reads as a grid row. Each later line that
//     is one also counts in `puzzles` (.sdm);
//   - a grid: rows in lines that hold only cells (1-9 a digit, 0 . _ x X - empty) and the
//     separators blank, '|' and ','. A row is nine cell characters (53..7...., 53.|.7.|...,
//     5 3 . | . 7 . | . . .) or nine blank-separated tokens, where a token of several digits
//     is a pencil-mark cell and a cell with one candidate is a digit. The first nine rows
//     are the puzzle and what follows them is passed over. Lines of unbroken cells that
//     together hold 81 are one 81-character line, wrapped. A line of cells that stands
//     alone (a blank line or other text after it) and is no puzzle, a date say, is passed
//     over; it gives the reason only when no puzzle follows it;
//   - a drawn grid that leaves empty cells blank, read by where its cells stand when no
//     other reading fits: fields between bars at the same columns in every row (one cell a
//     field, or three placed by the thirds of the field), nine tab- or comma-separated
//     fields a row, or single cells between blanks in nine columns in all. Where the blank
//     cells cannot be placed so, the reason says that they need a dot or a zero.
// Every digit read is a clue except HoDoKu's placed ones, which are the player's. Whether the
// clues clash or have a solution is for the caller to check.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cells.h"

// Reading looks at no byte past this many; a longer list of puzzles is counted this far.
inline constexpr std::size_t PUZZLE_TEXT_READ_LIMIT = std::size_t{1} << 20;

// The names `format` takes, in English; the status line names each in the player's language
// (puzzle_import.h).
inline constexpr std::string_view FORMAT_LINE = "81-character line";
inline constexpr std::string_view FORMAT_LINES = "list of 81-character lines (.sdm)";
inline constexpr std::string_view FORMAT_SDK = ".sdk grid";
inline constexpr std::string_view FORMAT_PRINTED = "printed grid";
inline constexpr std::string_view FORMAT_PENCIL_MARKS = "pencil-mark grid";
inline constexpr std::string_view FORMAT_SUDOKUWIKI = "SudokuWiki link";
inline constexpr std::string_view FORMAT_HODOKU = "HoDoKu line";

struct PuzzleReading {
    GameCells cells{};   // the digits with their origins, and pencil marks on empty cells
    int puzzles = 0;     // how many the text holds; 0 when refused
    std::string format;  // one of the FORMAT_ names; empty when refused
    std::string problem; // "It is not a puzzle: ...", translated; empty when read
};

// Reads the first puzzle of a text in any of the formats above, or says why it holds none.
PuzzleReading ReadPuzzleText(std::string_view text);
