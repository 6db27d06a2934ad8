// print_texts.h: every text that printing shows, on screen or on paper, in one place: in
// English, shown as QCoreApplication::translate("Print", ...), the grades in "Grades".
#pragma once

#include "translation.h"

// File > Print...: the tab of the print dialog that chooses what goes on paper.
inline constexpr const char* PRINT_CAPTION = TRANSLATABLE("Print", "Print...");
// The print job's name, which also names the PDF file the print dialog proposes.
inline constexpr const char* PRINT_DOCUMENT_NAME = TRANSLATABLE("Print", "Cellwright puzzle");
inline constexpr const char* PRINT_TAB_TITLE = TRANSLATABLE("Print", "Puzzle");
inline constexpr const char* PRINT_TAB_INTRO = TRANSLATABLE("Print", "Besides the clues, print:");
inline constexpr const char* PRINT_FILLED_IN = TRANSLATABLE("Print", "&Digits filled in");
inline constexpr const char* PRINT_PENCIL_MARKS = TRANSLATABLE("Print", "&Pencil marks");
inline constexpr const char* PRINT_PREVIEW_CAPTION = TRANSLATABLE("Print", "Print Preview");
// %1 the PDF file or the printer.
inline constexpr const char* PRINT_FAILED =
    TRANSLATABLE("Print", "The puzzle could not be printed to \"%1\".");

// When the printing part of the program is missing or from another build. %1 its file, %2
// what the system said.
inline constexpr const char* PRINT_MODULE_MISSING =
    TRANSLATABLE("Print", "Cellwright cannot print: its printing part could not be loaded from \"%1\".  %2");
inline constexpr const char* PRINT_MODULE_FOREIGN =
    TRANSLATABLE("Print", "Cellwright cannot print: \"%1\" belongs to another version of Cellwright.");

// File > Print Puzzles...
inline constexpr const char* PUZZLES_CAPTION = TRANSLATABLE("Print", "Print Puzzles...");
inline constexpr const char* PUZZLES_DOCUMENT_NAME = TRANSLATABLE("Print", "Cellwright puzzles");
inline constexpr const char* PUZZLES_COUNT_LABEL = TRANSLATABLE("Print", "&Number of puzzles:");
inline constexpr const char* PUZZLES_GRADE_LABEL = TRANSLATABLE("Print", "&Grade:");
inline constexpr const char* PUZZLES_PER_PAGE_LABEL = TRANSLATABLE("Print", "Puzzles a &page:");
inline constexpr const char* PUZZLES_SOLUTIONS = TRANSLATABLE("Print", "&Solutions on the last pages");
inline constexpr const char* PUZZLES_PRINT_BUTTON = TRANSLATABLE("Print", "&Print...");
inline constexpr const char* PUZZLES_CANCEL_BUTTON = TRANSLATABLE("Print", "Cancel");
// %1 the puzzle, %2 how many.
inline constexpr const char* PUZZLES_MAKING = TRANSLATABLE("Print", "Making puzzle %1 of %2...");
// %1 the page, %2 how many.
inline constexpr const char* PUZZLES_PRINTING = TRANSLATABLE("Print", "Printing page %1 of %2...");
// %1 the PDF file or the printer.
inline constexpr const char* PUZZLES_FAILED =
    TRANSLATABLE("Print", "The puzzles could not be printed to \"%1\".");

// The grades, as the File menu names them.
inline constexpr const char* GRADE_NAMES[] = {
    TRANSLATABLE("Grades", "Easy"), TRANSLATABLE("Grades", "Medium"), TRANSLATABLE("Grades", "Hard"),
    TRANSLATABLE("Grades", "Expert"), TRANSLATABLE("Grades", "Extreme")};

// On paper. %1 the puzzle's number, %2 its grade, %3 the second that makes it again.
inline constexpr const char* SHEET_PUZZLE_CAPTION =
    TRANSLATABLE("Print", "Puzzle %1 \u00b7 %2 \u00b7 second %3");
inline constexpr const char* SHEET_SOLUTIONS_TITLE = TRANSLATABLE("Print", "Solutions");
// %1 the puzzle's number.
inline constexpr const char* SHEET_SOLUTION_CAPTION = TRANSLATABLE("Print", "Puzzle %1");
