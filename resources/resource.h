// resource.h: the identifiers of the program's controls.
//
// The window's templates name their controls by these numbers. A button's identifier is
// also the command it gives (the commands are in engine/play/command_table.h).
#pragma once

// Dialog results: how the About box was closed.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Controls of the grid window. Cell (row, column) is CTL_CELL_BASE + 9 * row + column.
inline constexpr int CTL_CELL_BASE = 1000;
inline constexpr int CTL_SOLVE = 2018;
inline constexpr int CTL_RESET = 2019;
inline constexpr int CTL_STATUS = 2020;
inline constexpr int CTL_HINT = 2021;
inline constexpr int CTL_PAUSE = 2022;
inline constexpr int CTL_CLOCK = 2023; // the time played
inline constexpr int CTL_COVER = 2024; // what covers the grid while the puzzle is paused
// The digit pad: CTL_PAD_BASE + digit types that digit into the cell that had the keyboard,
// CTL_PAD_BASE itself (Erase) empties it, as 0 does.
inline constexpr int CTL_PAD_BASE = 2030;
inline constexpr int CTL_PAD_ERASE = CTL_PAD_BASE;
// The pad's Pencil Mode toggle; its identifier is the command it gives.
inline constexpr int CTL_PENCIL_MODE = 32787;

constexpr int CellId(int row, int column) { return CTL_CELL_BASE + 9 * row + column; }
// The pad's button for digit 1 to 9, or Erase for 0; whether an identifier is one of them.
constexpr int PadId(int digit) { return CTL_PAD_BASE + digit; }
constexpr bool IsPadId(int id) { return id >= CTL_PAD_BASE && id <= CTL_PAD_BASE + 9; }

// Controls of the About box.
inline constexpr int CTL_ABOUT_ICON = 2;
