// savegame_format.h: the saved-game file as bytes, both ways.
//
// A saved game is 81 records in row-major order, one per cell: the cell's value 0 to 9
// (0 = empty) followed by the bytes 0D 0D 0A. The odd line end is what a CR LF written
// through a Windows text-mode stream becomes, and it is kept so that files move freely
// between this program and the one that wrote them first.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "grid.h"

using SavedValues = std::array<int, CELL_COUNT>;

inline constexpr std::size_t SAVED_GAME_SIZE = CELL_COUNT * 4;

// A record is read as one line of at most this many characters, line feed included;
// a longer line is split and its remainder is the next record.
inline constexpr std::size_t SAVED_RECORD_MAX_CHARS = 49;

// The most bytes that reading the 81 records can consume: each record takes at most
// SAVED_RECORD_MAX_CHARS characters, and only its final line feed can come from two bytes
// (CR LF); one more byte tells whether a last CR is followed by its LF.
inline constexpr std::size_t SAVED_GAME_READ_LIMIT = CELL_COUNT * (SAVED_RECORD_MAX_CHARS + 1) + 1;

// The 324 bytes of a saved game; values outside 0..9 are written as 0.
std::string WriteSavedGame(const SavedValues& values);

// The cell values a file's bytes stand for, 0 where a cell stays empty. Accepts what the
// first program's reader accepted: CR LF, CR CR LF or LF line ends, blank padding, trailing
// text, a Ctrl-Z that ends the file, fewer or more than 81 lines. Reads no byte past
// SAVED_GAME_READ_LIMIT.
SavedValues ReadSavedGame(std::string_view bytes);
