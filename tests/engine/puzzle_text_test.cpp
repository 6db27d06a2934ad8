// puzzle_text_test.cpp: hand-written samples of every puzzle format, odd forms included, and
// the reasons for texts that hold no puzzle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "grid_text.h"
#include "puzzle_digits.h"
#include "puzzle_text.h"

namespace {

using namespace std::string_literals;

std::string Clues(const PuzzleReading& reading)
{
    std::string text;
    for (const CellState& state : reading.cells)
        text += state.origin == Origin::Clue ? static_cast<char>('0' + state.digit) : '.';
    return text;
}

struct TextCase {
    const char* name;
    std::string text;
    std::string cells; // 81 characters, '.' empty; empty when refused
    std::string_view format;
    int puzzles;
    std::string problem;
    std::string clues = ""; // the cells that are clues, when not every digit is one
};

void PrintTo(const TextCase& test, std::ostream* out) { *out << test.name; }

const std::string kSdk = "53..7....\n"
                         "6..195...\n"
                         ".98....6.\n"
                         "8...6...3\n"
                         "4..8.3..1\n"
                         "7...2...6\n"
                         ".6....28.\n"
                         "...419..5\n"
                         "....8..79\n";

const std::string kSs = "53.|.7.|...\n"
                        "6..|195|...\n"
                        ".98|...|.6.\n"
                        "-----------\n"
                        "8..|.6.|..3\n"
                        "4..|8.3|..1\n"
                        "7..|.2.|..6\n"
                        "-----------\n"
                        ".6.|...|28.\n"
                        "...|419|..5\n"
                        "...|.8.|.79\n";

const std::string kBoxed = "*-----------*\n"
                           "|53.|.7.|...|\n"
                           "|6..|195|...|\n"
                           "|.98|...|.6.|\n"
                           "|---+---+---|\n"
                           "|8..|.6.|..3|\n"
                           "|4..|8.3|..1|\n"
                           "|7..|.2.|..6|\n"
                           "|---+---+---|\n"
                           "|.6.|...|28.|\n"
                           "|...|419|..5|\n"
                           "|...|.8.|.79|\n"
                           "*-----------*\n";

const std::string kSpaced = " 5 3 0 | 0 7 0 | 0 0 0\r\n"
                            " 6 0 0 | 1 9 5 | 0 0 0\r\n"
                            " 0 9 8 | 0 0 0 | 0 6 0\r\n"
                            "-------+-------+-------\r\n"
                            " 8 0 0 | 0 6 0 | 0 0 3\r\n"
                            " 4 0 0 | 8 0 3 | 0 0 1\r\n"
                            " 7 0 0 | 0 2 0 | 0 0 6\r\n"
                            "-------+-------+-------\r\n"
                            " 0 6 0 | 0 0 0 | 2 8 0\r\n"
                            " 0 0 0 | 4 1 9 | 0 0 5\r\n"
                            " 0 0 0 | 0 8 0 | 0 7 9\r\n";

const std::string kTabbed = "5\t3\t.\t.\t7\t.\t.\t.\t.\n"
                            "6\t.\t.\t1\t9\t5\t.\t.\t.\n"
                            ".\t9\t8\t.\t.\t.\t.\t6\t.\n"
                            "8\t.\t.\t.\t6\t.\t.\t.\t3\n"
                            "4\t.\t.\t8\t.\t3\t.\t.\t1\n"
                            "7\t.\t.\t.\t2\t.\t.\t.\t6\n"
                            ".\t6\t.\t.\t.\t.\t2\t8\t.\n"
                            ".\t.\t.\t4\t1\t9\t.\t.\t5\n"
                            ".\t.\t.\t.\t8\t.\t.\t7\t9\n";

// UTF-8 box-drawing lines and no-break spaces, as a program that prints grids draws them.
const std::string kBoxDrawn =
    "\u250c\u2500\u2500\u2500\u252c\u2500\u2500\u2500\u252c\u2500\u2500\u2500\u2510\n"
    "\u250253.\u2502.7.\u2502...\u2502\n"
    "\u25026..\u2502195\u2502...\u2502\n"
    "\u2502.98\u2502...\u2502.6.\u2502\n"
    "\u251c\u2500\u2500\u2500\u253c\u2500\u2500\u2500\u253c\u2500\u2500\u2500\u2524\n"
    "\u25028..\u2502.6.\u2502..3\u2502\n"
    "\u25024..\u25028.3\u2502..1\u2502\n"
    "\u25027..\u2502.2.\u2502..6\u2502\n"
    "\u251c\u2500\u2500\u2500\u253c\u2500\u2500\u2500\u253c\u2500\u2500\u2500\u2524\n"
    "\u2502.6.\u2502...\u250228.\u2502\n"
    "\u2502...\u2502419\u2502..5\u2502\n"
    "\u2502...\u2502.8.\u2502.79\u2502\n"
    "\u2514\u2500\u2500\u2500\u2534\u2500\u2500\u2500\u2534\u2500\u2500\u2500\u2518\n"
    "\u00a0\n";

// Candidates as a player might have left them: r1c3 keeps 1 2 4, r9c9 has one left (9).
const std::string kPencilMarks = ".-------------.--------------.-------------.\n"
                                 "| 5   3   124 | 26  7   2468 | 1489 1249 8 |\n"
                                 "| 6   247 247 | 1   9   5    | 3478 234  2 |\n"
                                 "| 12  9   8   | 23  34  24   | 1345 6    4 |\n"
                                 ":-------------+--------------+-------------:\n"
                                 "| 8   125 1259| 579 6   147  | 4579 2459 3 |\n"
                                 "| 4   25  2569| 8   5   3    | 579  259  1 |\n"
                                 "| 7   15  1359| 59  2   14   | 4589 459  6 |\n"
                                 ":-------------+--------------+-------------:\n"
                                 "| 139 6   1347| 357 35  7    | 2    8    4 |\n"
                                 "| 23  78  237 | 4   1   9    | 36   3    5 |\n"
                                 "| 123 124 1234| 236 8   26   | 1346 7    9 |\n"
                                 "'-------------'--------------'-------------'\n";
const std::string kPencilDigits =
    "53..7...86..195..2.98....648...6...34..853..17...2...6.6...7284...419.35....8..79";

const std::string kUtf16Line = [] {
    std::string bytes;
    for (const char ch : kPuzzle + "\r\n")
        bytes += std::string(1, ch) + '\0';
    return bytes;
}();

std::string Wrapped(std::string_view cells, std::size_t width)
{
    std::string text;
    for (std::size_t at = 0; at < cells.size(); at += width)
        text += std::string(cells.substr(at, width)) + "\n";
    return text;
}

// The text with its line `index` (from 0) replaced by `line`.
std::string WithLine(const std::string& text, int index, const std::string& line)
{
    std::size_t start = 0;
    for (int i = 0; i < index; ++i)
        start = text.find('\n', start) + 1;
    return text.substr(0, start) + line + text.substr(text.find('\n', start));
}

std::string CrLf(const std::string& text, const std::string& lineEnd = "\r\n")
{
    std::string out;
    for (const char ch : text)
        out += ch == '\n' ? lineEnd : std::string(1, ch);
    return out;
}

std::string Replaced(std::string text, char from, char to)
{
    for (char& ch : text)
        ch = ch == from ? to : ch;
    return text;
}

// Drawn grids that leave empty cells blank, as programs and people draw them.
const std::string kBlankBoxed = "+-------+-------+-------+\n"
                                "| 5 3   |   7   |       |\n"
                                "| 6     | 1 9 5 |       |\n"
                                "|   9 8 |       |   6   |\n"
                                "+-------+-------+-------+\n"
                                "| 8     |   6   |     3 |\n"
                                "| 4     | 8   3 |     1 |\n"
                                "| 7     |   2   |     6 |\n"
                                "+-------+-------+-------+\n"
                                "|   6   |       | 2 8   |\n"
                                "|       | 4 1 9 |     5 |\n"
                                "|       |   8   |   7 9 |\n"
                                "+-------+-------+-------+\n";

// The puzzle with its last row emptied, for grids with a row of blanks only.
const std::string kLastRowEmpty = kPuzzle.substr(0, 72) + std::string(9, '.');

// One row of cells drawn with `blank` for an empty cell, `before` ahead of each cell,
// `between` after each but the last in a box, `box` after each box but the last, and
// `end` after the row.
std::string DrawnRow(std::string_view row, const std::string& blank, const std::string& before,
                     const std::string& between, const std::string& box, const std::string& end)
{
    std::string text;
    for (std::size_t cell = 0; cell < 9; ++cell) {
        text += before + (row[cell] == '.' ? blank : std::string(1, row[cell]));
        text += cell == 8 ? end : cell % 3 == 2 ? box : between;
    }
    return text;
}

// A box-drawing grid: double lines around boxes, single lines between cells, blank cells.
std::string BoxDrawingGrid(std::string_view cells)
{
    const std::string top =
        "\u2554" + DrawnRow(".........", "", "\u2550\u2550\u2550", "\u2564", "\u2566", "\u2557");
    const std::string thin =
        "\u255f" + DrawnRow(".........", "", "\u2500\u2500\u2500", "\u253c", "\u256b", "\u2562");
    const std::string thick =
        "\u2560" + DrawnRow(".........", "", "\u2550\u2550\u2550", "\u256a", "\u256c", "\u2563");
    const std::string bottom =
        "\u255a" + DrawnRow(".........", "", "\u2550\u2550\u2550", "\u2567", "\u2569", "\u255d");
    std::string text;
    for (std::size_t row = 0; row < 9; ++row) {
        text += (row == 0 ? top : row % 3 == 0 ? thick : thin) + "\n";
        text +=
            "\u2551" + DrawnRow(cells.substr(row * 9, 9), " ", " ", " \u2502", " \u2551", " \u2551") + "\n";
    }
    return text + bottom + "\n";
}

// The cells as nine rows of nine fields, `separator` between them and `blank` for an empty cell.
std::string SeparatedRows(std::string_view cells, const std::string& separator, const std::string& blank)
{
    std::string text;
    for (std::size_t row = 0; row < 9; ++row)
        text += DrawnRow(cells.substr(row * 9, 9), blank, "", separator, separator, "\n");
    return text;
}

// The rows with blanks at their ends taken away, as editors do.
std::string WithoutTrailingBlanks(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
        start = end + 1;
    }
    return out;
}

// The text with `from` replaced by `to` wherever it stands.
std::string ReplacedText(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

const TextCase kTextCases[] = {
    // The 81-character line.
    {"Line", kPuzzle, kPuzzle, FORMAT_LINE, 1, ""},
    {"LineOfZeros", kZeros, kPuzzle, FORMAT_LINE, 1, ""},
    {"LineCrLfAndBlanksAround", "\r\n\r\n \t" + kPuzzle + " \r\n\r\n", kPuzzle, FORMAT_LINE, 1, ""},
    {"LineWithCommentAfter", kPuzzle + " # the one from the forum", kPuzzle, FORMAT_LINE, 1, ""},
    {"LineWithRatingAfterTab", kZeros + "\t3.2", kPuzzle, FORMAT_LINE, 1, ""},
    {"LineWithSemicolonAfter", kPuzzle + ";easy", kPuzzle, FORMAT_LINE, 1, ""},
    {"LineAfterProse", "Who can do this one?\nTry it: " + kPuzzle + "\nGood luck", kPuzzle, FORMAT_LINE, 1,
     ""},
    {"LineByteOrderMark", "\xEF\xBB\xBF" + kPuzzle + "\r\n", kPuzzle, FORMAT_LINE, 1, ""},
    {"LineXForEmpty", Replaced(kPuzzle, '.', 'X'), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineStarForEmpty", Replaced(kPuzzle, '.', '*'), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineUnderscoreForEmpty", Replaced(kPuzzle, '.', '_'), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineDashForEmpty", Replaced(kPuzzle, '.', '-'), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineBlankForEmpty", Replaced(kPuzzle, '.', ' ') + "\n", kPuzzle, FORMAT_LINE, 1, ""},
    {"LineEveryCellADigit", std::string(FIRST_SOLUTION), std::string(FIRST_SOLUTION), FORMAT_LINE, 1, ""},
    {"LineNoDigit", std::string(EMPTY_GRID), std::string(EMPTY_GRID), FORMAT_LINE, 1, ""},
    {"LineWrappedAt72", Wrapped(kPuzzle, 72), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineWrappedAt27", Wrapped(kZeros, 27), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineUtf16NoMark", kUtf16Line, kPuzzle, FORMAT_LINE, 1, ""},
    {"LineUtf16WithMark", "\xFF\xFE" + kUtf16Line, kPuzzle, FORMAT_LINE, 1, ""},
    {"LineUtf16BigEndian", "\xFE\xFF\0"s + kUtf16Line.substr(0, kUtf16Line.size() - 1), kPuzzle, FORMAT_LINE,
     1, ""},
    {"LineUtf32WithMark",
     [] {
         std::string bytes = "\xFF\xFE\0\0"s;
         for (const char ch : kPuzzle)
             bytes += std::string(1, ch) + "\0\0\0"s;
         return bytes;
     }(),
     kPuzzle, FORMAT_LINE, 1, ""},
    {"LineFullWidthDigits",
     [] {
         std::string text;
         for (const char ch : kZeros)
             text += "\xEF\xBC" + std::string(1, static_cast<char>('\x90' + (ch - '0')));
         return text;
     }(),
     kPuzzle, FORMAT_LINE, 1, ""},
    {"CtrlZEndsTheText", kPuzzle + "\n\x1A" + kZeros + "\n", kPuzzle, FORMAT_LINE, 1, ""},
    // Several lines: the first is the puzzle, all are counted.
    {"SdmThreePuzzles", kPuzzle + "\n" + std::string(FIRST_SOLUTION) + "\n" + kZeros + "\n", kPuzzle,
     FORMAT_LINES, 3, ""},
    {"SdmCommentsAndBlankLinesBetween",
     "# three from the weekend\r\n" + kZeros + "\r\n\r\n# saturday, was " + kZeros + "\r\n" + kZeros +
         " 12\r\nnot a puzzle\r\n" + kZeros,
     kPuzzle, FORMAT_LINES, 3, ""},
    {"SdmOldMacLineEnds", kPuzzle + "\r" + kPuzzle + "\r", kPuzzle, FORMAT_LINES, 2, ""},
    // .sdk
    {"Sdk", kSdk, kPuzzle, FORMAT_SDK, 1, ""},
    {"SdkWithHeaderLines",
     "#Asomeone\n#Dthe first test\n#B2025-01-05\n#S\n#L1\n#Uhttps://example.org/\n" + kSdk, kPuzzle,
     FORMAT_SDK, 1, ""},
    {"SdkCrLfAndZeros", CrLf(Replaced(kSdk, '.', '0')), kPuzzle, FORMAT_SDK, 1, ""},
    {"SdkCrCrLf", CrLf(kSdk, "\r\r\n"), kPuzzle, FORMAT_SDK, 1, ""},
    {"SdkCommentAfterGrid", kSdk + "Solved it in 4 minutes.\n# and this\n123456789\n", kPuzzle, FORMAT_SDK, 1,
     ""},
    {"SdkCommentOnARow", "53..7....  # first row\n" + kSdk.substr(10), kPuzzle, FORMAT_SDK, 1, ""},
    {"GridAfterADateLine", "2025-01-05\n\n" + kSdk, kPuzzle, FORMAT_SDK, 1, ""},
    {"GridAfterADateLineOldMacEnds", "2025-01-05\r\r" + CrLf(kSdk, "\r"), kPuzzle, FORMAT_SDK, 1, ""},
    // Printed grids.
    {"PrintedSs", kSs, kPuzzle, FORMAT_PRINTED, 1, ""},
    {"PrintedBoxed", kBoxed, kPuzzle, FORMAT_PRINTED, 1, ""},
    {"PrintedSpacedCrLf", kSpaced, kPuzzle, FORMAT_PRINTED, 1, ""},
    {"PrintedTabs", kTabbed, kPuzzle, FORMAT_PRINTED, 1, ""},
    {"PrintedBoxDrawingUtf8", "A puzzle for you:\n" + kBoxDrawn, kPuzzle, FORMAT_PRINTED, 1, ""},
    {"PrintedBlankLinesBetweenBands",
     "53. .7. ...\n6.. 195 ...\n.98 ... .6.\n\n8.. .6. ..3\n4.. 8.3 ..1\n7.. .2. ..6\n\n.6. ... 28.\n... 419 "
     "..5\n"
     "... .8. .79\n",
     kPuzzle, FORMAT_PRINTED, 1, ""},
    {"PrintedCommas", Replaced(Replaced(kTabbed, '\t', ','), '.', '0'), kPuzzle, FORMAT_PRINTED, 1, ""},
    {"PuzzleThenSolutionTakesThePuzzle", kSs + "\n" + Wrapped(FIRST_SOLUTION, 9), kPuzzle, FORMAT_PRINTED, 1,
     ""},
    // Pencil marks.
    {"PencilMarkGrid", kPencilMarks, kPencilDigits, FORMAT_PENCIL_MARKS, 1, ""},
    // Links and library lines.
    {"SudokuWikiLink", "https://www.sudokuwiki.org/sudoku.htm?bd=" + kZeros, kPuzzle, FORMAT_SUDOKUWIKI, 1,
     ""},
    {"SudokuWikiLinkInASentence",
     "Look at <https://www.SudokuWiki.org/Sudoku.htm?n=1&bd=" + kZeros + "&x=2> now", kPuzzle,
     FORMAT_SUDOKUWIKI, 1, ""},
    {"HodokuLine", ":0000:x:" + kPuzzle + ":::", kPuzzle, FORMAT_HODOKU, 1, ""},
    {"HodokuPlacedDigits",
     ":0000:x:+53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..+7+9:212 312::",
     kPuzzle, FORMAT_HODOKU, 1, "", WithDigits(kPuzzle, {{0, '.'}, {79, '.'}, {80, '.'}})},
    // Dots outside ASCII for the empty cells.
    {"LineMiddleDotForEmpty", ReplacedText(kPuzzle, ".", "\u00b7"), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineFullWidthStopForEmpty", ReplacedText(kPuzzle, ".", "\uff0e"), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineFullWidthDigitsAndStops",
     [] {
         std::string text;
         for (const char ch : kPuzzle)
             text +=
                 ch == '.' ? "\uff0e" : "\xEF\xBC" + std::string(1, static_cast<char>('\x90' + (ch - '0')));
         return text;
     }(),
     kPuzzle, FORMAT_LINE, 1, ""},
    {"LineKatakanaMiddleDotForEmpty", ReplacedText(kPuzzle, ".", "\u30fb") + "\r\n", kPuzzle, FORMAT_LINE, 1,
     ""},
    {"PrintedMiddleDotsForEmpty", ReplacedText(kSs, ".", "\u00b7"), kPuzzle, FORMAT_PRINTED, 1, ""},
    // Drawn grids whose empty cells are blanks, read by where the cells stand.
    {"BlankCellsBoxed", kBlankBoxed, kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsBoxedCrLfAfterProse", "Here is today's:\r\n" + CrLf(kBlankBoxed) + "Good luck!\r\n", kPuzzle,
     FORMAT_PRINTED, 1, ""},
    {"BlankCellsBoxedRowOfBlanks", WithLine(kBlankBoxed, 11, "|       |       |       |"), kLastRowEmpty,
     FORMAT_PRINTED, 1, ""},
    {"BlankCellsBoxedOuterBarsLeftOut",
     "53.|.7.|...\n" +
         [] {
             std::string text;
             for (std::size_t row = 1; row < 9; ++row)
                 text += DrawnRow(kPuzzle.substr(row * 9, 9), " ", "", "", "|", "\n");
             return text;
         }(),
     kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsBoxDrawing", BoxDrawingGrid(kPuzzle), kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsBoxDrawingRowOfBlanks", BoxDrawingGrid(kLastRowEmpty), kLastRowEmpty, FORMAT_PRINTED, 1, ""},
    {"BlankCellsBoxDrawingFirstRowBlanks", BoxDrawingGrid(std::string(9, '.') + kPuzzle.substr(9)),
     std::string(9, '.') + kPuzzle.substr(9), FORMAT_PRINTED, 1, ""},
    {"BlankCellsBetweenBarsEachCell",
     [] {
         std::string text;
         for (std::size_t row = 0; row < 9; ++row)
             text += "|" + DrawnRow(kPuzzle.substr(row * 9, 9), " ", "", "|", "|", "|\n");
         return text;
     }(),
     kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsBetweenBarsNoOuterBars",
     [] {
         std::string text;
         for (std::size_t row = 0; row < 9; ++row)
             text += DrawnRow(kPuzzle.substr(row * 9, 9), " ", "", "|", "|", " \n");
         return text;
     }(),
     kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsTabFieldsEmpty", SeparatedRows(kPuzzle, "\t", ""), kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsTabFieldsSpaces", CrLf(SeparatedRows(kPuzzle, "\t", " ")), kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsTabFieldsRowOfBlanks", SeparatedRows(kLastRowEmpty, "\t", ""), kLastRowEmpty, FORMAT_PRINTED,
     1, ""},
    {"BlankCellsTabFieldsFirstRowBlanks", SeparatedRows(std::string(9, '.') + kPuzzle.substr(9), "\t", ""),
     std::string(9, '.') + kPuzzle.substr(9), FORMAT_PRINTED, 1, ""},
    {"BlankCellsCommaFields", SeparatedRows(kPuzzle, ",", ""), kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsSpaced", SeparatedRows(kPuzzle, " ", " "), kPuzzle, FORMAT_PRINTED, 1, ""},
    {"BlankCellsSpacedWithBoxGaps",
     [] {
         std::string text;
         for (std::size_t row = 0; row < 9; ++row)
             text += DrawnRow(kPuzzle.substr(row * 9, 9), " ", "", " ", "   ", "\n");
         return text;
     }(),
     kPuzzle, FORMAT_PRINTED, 1, ""},
    // Blank cells that cannot be placed.
    {"BlankCellsSpacedCutAtLineEnds", WithoutTrailingBlanks(SeparatedRows(kPuzzle, " ", " ")), "", "", 0,
     "It is not a puzzle: blank cells need a dot or a zero."},
    {"BlankCellsTabFieldsCutAtLineEnds",
     [] {
         std::string text = SeparatedRows(kPuzzle, "\t", "");
         // The first row loses its last four fields.
         return ReplacedText(text, "7\t\t\t\t\n", "7\n");
     }(),
     "", "", 0, "It is not a puzzle: blank cells need a dot or a zero."},
    {"BlankCellsBoxedDigitsOutOfStep", WithLine(kBlankBoxed, 1, "| 53    |   7   |       |"), "", "", 0,
     "It is not a puzzle: blank cells need a dot or a zero."},
    {"BlankCellsBoxedBarsOutOfStep", WithLine(kBlankBoxed, 5, "| 8     |   6  |     3 |"), "", "", 0,
     "It is not a puzzle: blank cells need a dot or a zero."},
    {"BlankCellsBoxedEightRows", WithLine(kBlankBoxed, 11, "+-------+-------+-------+"), "", "", 0,
     "It is not a puzzle: blank cells need a dot or a zero."},
    // Refused.
    {"Empty", "", "", "", 0, "It is not a puzzle: it is empty."},
    {"OnlyBlankLines", " \r\n\t\r\n\r\n", "", "", 0, "It is not a puzzle: it is empty."},
    {"OnlyAByteOrderMark", "\xEF\xBB\xBF", "", "", 0, "It is not a puzzle: it is empty."},
    {"Binary",
     "\x7F"
     "ELF\x02\x01\x01\0\0\0"s,
     "", "", 0, "It is not a puzzle: it holds binary data, not text."},
    {"PngEndsAtItsCtrlZ", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "", "", 0,
     "It is not a puzzle: it holds no grid."},
    {"NulAfterThePuzzle", kPuzzle + "\n\0"s, "", "", 0,
     "It is not a puzzle: it holds binary data, not text."},
    {"Prose", "Dear all,\nthe puzzle is in the next mail.\n", "", "", 0,
     "It is not a puzzle: it holds no grid."},
    {"OnlyComments", "#A nobody\n#C nothing here\n", "", "", 0, "It is not a puzzle: it holds no grid."},
    {"OnlyRules", "---+---+---\n*-----------*\n", "", "", 0, "It is not a puzzle: it holds no grid."},
    {"Line80Cells", kPuzzle.substr(1), "", "", 0, "It is not a puzzle: it holds 80 cells."},
    {"Line82Cells", kPuzzle + "7", "", "", 0, "It is not a puzzle: it holds 82 cells."},
    {"LineMixingZerosAndDots", WithDigits(kPuzzle, {{2, '0'}}), kPuzzle, FORMAT_LINE, 1, ""},
    {"LineOfOneCell", "x", "", "", 0, "It is not a puzzle: it holds 1 cell."},
    {"SdkEightRows", kSdk.substr(10), "", "", 0, "It is not a puzzle: it holds 72 cells."},
    {"SdkShortRow", kSdk.substr(0, 40) + kSdk.substr(41), "", "", 0,
     "It is not a puzzle: it holds 80 cells."},
    {"PrintedRowsOfEightAndTen", "53.|.7.|..\n6..|195|....\n" + kSs.substr(24), "", "", 0,
     "It is not a puzzle: line 1 is not a row of 9 cells."},
    {"PencilMarkRowOfEightCells", WithLine(kPencilMarks, 2, "| 6   247 247 | 1   9   5    | 3478 234 |"), "",
     "", 0, "It is not a puzzle: it holds 80 cells."},
    {"SudokuWikiLinkShort", "https://www.sudokuwiki.org/sudoku.htm?bd=" + kZeros.substr(1), "", "", 0,
     "It is not a puzzle: the SudokuWiki link holds 80 cells."},
    {"HodokuLineShort", ":0000:x:" + kPuzzle.substr(1) + ":::", "", "", 0,
     "It is not a puzzle: the HoDoKu line holds 80 cells."},
    {"HodokuLineWithALetter", ":0000:x:" + WithDigits(kPuzzle, {{5, 'a'}}) + ":::", "", "", 0,
     "It is not a puzzle: the HoDoKu line's grid holds something other than cells."},
};

class ReadPuzzleSample : public testing::TestWithParam<TextCase> {};

TEST_P(ReadPuzzleSample, ReadsThePuzzleOrSaysWhyNot)
{
    const TextCase& test = GetParam();
    const PuzzleReading reading = ReadPuzzleText(test.text);
    EXPECT_EQ(reading.problem, test.problem);
    EXPECT_EQ(reading.format, test.format);
    EXPECT_EQ(reading.puzzles, test.puzzles);
    if (!test.problem.empty()) {
        EXPECT_EQ(reading.cells, GameCells{}) << "a refused text gives no cells, nor marks";
        return;
    }
    EXPECT_EQ(Cells(reading.cells), test.cells);
    EXPECT_EQ(Clues(reading), test.clues.empty() ? test.cells : test.clues);
    if (reading.format != FORMAT_PENCIL_MARKS && reading.format != FORMAT_HODOKU) {
        EXPECT_EQ(MarksOf(reading.cells), MarksOf(GameCells{})) << "only two formats carry pencil marks";
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ReadPuzzleSample, testing::ValuesIn(kTextCases),
                         [](const auto& test) { return test.param.name; });

std::string MarksOf(const PuzzleReading& reading, int cell)
{
    std::string text;
    for (int digit = 1; digit <= 9; ++digit)
        if ((reading.cells[static_cast<std::size_t>(cell)].marks & DigitSetOf(digit)) != 0)
            text += static_cast<char>('0' + digit);
    return text;
}

TEST(ReadPuzzleText, PencilMarkGridKeepsEachCellsCandidates)
{
    const PuzzleReading reading = ReadPuzzleText(kPencilMarks);
    ASSERT_EQ(reading.problem, "");
    EXPECT_EQ(MarksOf(reading, 2), "124");
    EXPECT_EQ(MarksOf(reading, 5), "2468");
    EXPECT_EQ(MarksOf(reading, 29), "1259"); // written against the bar: "1259|"
    EXPECT_EQ(MarksOf(reading, 74), "1234");
    EXPECT_EQ(MarksOf(reading, 8), "") << "a single candidate is a digit, not a mark";
    EXPECT_EQ(reading.cells[8].digit, 8);
    for (std::size_t cell = 0; cell < reading.cells.size(); ++cell)
        if (reading.cells[cell].digit != 0) {
            EXPECT_EQ(reading.cells[cell].marks, 0) << "cell " << cell;
        }
}

TEST(ReadPuzzleText, HodokuMarksAreThePeersCandidatesLessTheDeletedOnes)
{
    // Row 1, column 3 can hold 1, 2 or 4; "213" deletes 2 from it and "413" 4; "999" is a
    // digit cell's candidate and changes nothing; "12" is not an entry.
    const PuzzleReading reading = ReadPuzzleText(":0000:x:" + kPuzzle + ":213 413 999 12::");
    ASSERT_EQ(reading.problem, "");
    EXPECT_EQ(MarksOf(reading, 2), "1");
    EXPECT_EQ(MarksOf(reading, 3), "26");
    EXPECT_EQ(MarksOf(reading, 80), "") << "a digit cell has no marks";
}

TEST(ReadPuzzleText, HodokuLineWithNoDeletedCandidatesHasNoMarks)
{
    // A library line of a puzzle as it starts: marks in every cell would bury it.
    for (const std::string& deleted : {std::string(), std::string("  ")}) {
        const PuzzleReading reading = ReadPuzzleText(":0000:x:" + kPuzzle + ":" + deleted + "::");
        ASSERT_EQ(reading.problem, "");
        EXPECT_EQ(Cells(reading.cells), kPuzzle);
        EXPECT_EQ(MarksOf(reading.cells), MarksOf(GameCells{})) << "deleted field '" << deleted << "'";
    }
}

TEST(ReadPuzzleText, LooksAtNoByteBeyondTheReadLimit)
{
    // The second puzzle ends one byte past the limit, so only the first is counted.
    const std::string filler(PUZZLE_TEXT_READ_LIMIT - kPuzzle.size() - 1 - 80, ' ');
    const std::string text = kPuzzle + "\n" + filler + kPuzzle;
    EXPECT_EQ(text.size(), PUZZLE_TEXT_READ_LIMIT + 1);
    EXPECT_EQ(ReadPuzzleText(text).puzzles, 1);
    EXPECT_EQ(ReadPuzzleText(text + std::string(1 << 20, '\0')).problem, "");
    EXPECT_EQ(ReadPuzzleText(std::string(PUZZLE_TEXT_READ_LIMIT, '\n') + kPuzzle).problem,
              "It is not a puzzle: it is empty.");
}

} // namespace
