// desktop_texts.h: the desktop entry's and the AppStream metainfo's English texts, marked for
// lupdate so that the catalogues translate them. No program includes it: at build time
// packaging/translate_desktop.py writes each catalogue's translations into the entry
// (Name[de]=...) and the metainfo (xml:lang elements), and fails on a text missing here.
#pragma once

#include "translation.h"

inline constexpr const char* DESKTOP_TEXTS[] = {
    // The desktop entry: GenericName, Comment, Keywords (";"-separated, ending in ";").
    TRANSLATABLE("Desktop entry", "Sudoku Puzzle"),
    TRANSLATABLE("Desktop entry", "Solve, play and create 9×9 number-placement puzzles"),
    TRANSLATABLE("Desktop entry", "sudoku;puzzle;number;logic;"),
    // The metainfo: summary, then the description's paragraph and items.
    TRANSLATABLE("Desktop entry", "Solve, play and create Sudoku puzzles"),
    TRANSLATABLE(
        "Desktop entry",
        "Cellwright is a small desktop program for the 9×9 number-placement puzzle. Type a puzzle into "
        "its grid and let it solve the whole grid, or ask for one hint at a time."),
    TRANSLATABLE(
        "Desktop entry",
        "New puzzles with 9, 18, 27, 36 or 45 values revealed, or with one solution graded Easy to Expert"),
    TRANSLATABLE("Desktop entry", "A hint reveals the solution of one empty cell"),
    TRANSLATABLE("Desktop entry", "Games are saved to small text files and loaded back"),
    TRANSLATABLE(
        "Desktop entry",
        "Puzzles are pasted, copied and opened in the common text formats: 81-character lines, .sdk, "
        "printed and pencil-mark grids, SudokuWiki links and HoDoKu lines"),
};
