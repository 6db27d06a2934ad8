// printing.h: the puzzle on paper: the page by the locale, the grid drawn with QPainter, one
// game on a page, and sheets of new graded puzzles with their solutions.
//
// Everything is drawn in the printer's device pixels inside the page's margins, lines as
// vectors and digits as text, so a PDF keeps them sharp and readable. Nothing here shows a
// dialog; print_dialogs.h asks the user and runs the sheets off the window's thread.
#pragma once

#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "cells.h"
#include "grader.h"
#include "grid.h"

class QPainter;
class QPrinter;

// The margin kept blank on every side of a page.
inline constexpr double PRINT_MARGIN_MM = 15.0;

// Letter where the locale's country uses it, A4 everywhere else.
QPageSize::PageSizeId PaperOfLocale(const QLocale& locale);
// Sets the printer to the locale's paper, portrait, with PRINT_MARGIN_MM margins.
void SetUpPrinter(QPrinter& printer, const QLocale& locale);

// What a printed game shows besides its clues.
struct PrintOptions {
    bool filledIn = true;     // the player's digits and those SOLVE, HINT and Explain placed
    bool pencilMarks = false; // the pencil marks of empty cells
};

// Draws the grid in the square `grid`: clues bold, filled-in digits plain (help's italic),
// pencil marks small in their places; its lines never reach outside the square.
void PaintGrid(QPainter& painter, const QRectF& grid, const GameCells& cells, const PrintOptions& options);

// One page: `title` (a grade or rating; may be empty) on the left of the header line, the date
// on the right, and below it the grid as large as the page allows. False when the printer
// could not be opened.
bool PrintGame(QPrinter& printer, const GameCells& cells, const PrintOptions& options, const QString& title,
               const QDate& date);

// What File > Print Puzzles makes.
inline constexpr int MAX_SHEET_PUZZLES = 120;
inline constexpr int SHEET_LAYOUTS[] = {1, 2, 4, 6}; // the puzzles a page to choose from
inline constexpr int SOLUTIONS_PER_PAGE = 20;

struct SheetRequest {
    int count = 4; // 1 to MAX_SHEET_PUZZLES
    Grade grade = Grade::Medium;
    int perPage = 4; // one of SHEET_LAYOUTS
    bool solutions = true;
    // Puzzle n is made from second firstSecond + n - 1, as New Puzzle makes it at that second.
    std::int64_t firstSecond = 0;
};

struct SheetPuzzle {
    int number = 0; // from 1
    std::int64_t second = 0;
    Grade grade = Grade::Easy; // the grade it got, which after many attempts may not be the one asked
    CellGrid puzzle;           // the clues as givens
    CellGrid solution;         // its one solution
};

// The puzzle New Puzzle of that grade makes when the clock reads `second`.
SheetPuzzle MakeSheetPuzzle(int number, std::int64_t second, Grade grade);

// How many pages the sheets take: the puzzles', then the solutions'.
int SheetPuzzlePages(const SheetRequest& request);
int SheetPageCount(const SheetRequest& request);
// The first and last page to print, from 1: all of them, or the printer's page range.
std::pair<int, int> SheetPagesToPrint(const QPrinter& printer, const SheetRequest& request);

// The squares of `count` grids in `area`, in reading order, each with room for a caption of
// captionHeight above it and at least gap between neighbours: the arrangement of columns and
// rows that gives the largest grids, the room left over shared evenly around them.
std::vector<QRectF> GridPlaces(const QRectF& area, int count, double captionHeight, double gap);

// Shared between the thread that prints the sheets and the window that shows how far it got.
struct SheetProgress {
    std::atomic<int> made{0};         // puzzles made so far
    std::atomic<int> pagesPrinted{0}; // pages laid out so far
    std::atomic<bool> cancel{false};  // set by the window; the printing stops soon after
};

enum class SheetOutcome { Printed, Cancelled, Failed };

// Makes the puzzles, then lays out their pages (the printer's page range honoured) and, when
// asked, the solutions. Blocks until done, so run it off the window's thread; it touches
// nothing but the printer and progress. A cancelled PDF is removed rather than left half
// written.
SheetOutcome PrintPuzzleSheets(QPrinter& printer, const SheetRequest& request, SheetProgress& progress);
