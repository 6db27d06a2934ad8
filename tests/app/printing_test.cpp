// printing_test.cpp: printing to PDF, read back as poppler reads it: the digits by their place
// (pdftotext), the grids, margins and bold clues on the rendered page (pdftoppm), the sheets'
// puzzles and solutions.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game_support.h"
#include "graded_generator.h"
#include "grid_text.h"
#include "pdf_pages.h"
#include "printing.h"
#include "solver.h"

namespace print_test {

struct PrintedGameCase {
    std::string name;
    std::string game; // as GameOf reads it
    PrintOptions options;
    std::string printed; // as ReadBack writes it
};

// The known puzzle with a digit of the player's, one of HINT's and two cells of marks.
const std::string PLAYED = WithDigits(std::string(KNOWN), {{2, 'd'}, {3, 'F'}, {5, 'm'}, {6, 'm'}});

std::vector<PrintedGameCase> PrintedGameCases()
{
    const std::string known(KNOWN);
    return {
        {"KnownPuzzle", known, {}, known},
        {"CluesAlone", PLAYED, {false, false}, known},
        {"FilledIn", PLAYED, {true, false}, WithDigits(known, {{2, '4'}, {3, '6'}})},
        {"PencilMarks", PLAYED, {false, true}, WithDigits(known, {{5, 'm'}, {6, 'm'}})},
        {"Everything", PLAYED, {true, true}, WithDigits(known, {{2, '4'}, {3, '6'}, {5, 'm'}, {6, 'm'}})},
    };
}

class PrintedGame : public PrintToPdf, public testing::WithParamInterface<PrintedGameCase> {};

// The page holds one grid, and in its 81 cells exactly what the options print, no more.
TEST_P(PrintedGame, HoldsItsCellsInOrder)
{
    const PrintedGameCase& test = GetParam();
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    ASSERT_TRUE(
        PrintGame(*printer, GameOf(test.game), test.options, QStringLiteral("Hard"), QDate(2025, 12, 18)));

    const std::vector<PdfPage> pages = ReadWords(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<FoundGrid> grids = FindGrids(RenderPage(Pdf(), 1, DPI));
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(ReadBack(CellTexts(pages[0], grids[0])), test.printed);

    // As -layout reads the page: the header line, then the grid's digits in reading order.
    const QString text = LayoutText(Pdf(), 1);
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Hard"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("2025"))) << lines[0].toStdString();
    std::string inOrder;
    for (const char ch : test.printed)
        inOrder += ch == 'm' ? std::string("159") : ch == '.' ? std::string() : std::string(1, ch);
    if (!test.options.pencilMarks) { // marks share lines with the digits beside them
        EXPECT_EQ(DigitsOf(lines.mid(1).join(QLatin1Char('\n'))), inOrder);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, PrintedGame, testing::ValuesIn(PrintedGameCases()),
                         CaseName<PrintedGameCase>);

// A cell's nine marks stand clear of its lines, at any size a grid is printed: no ink in a
// band along the inside of each line of the cell, where the 1, 3, 7 and 9 used to touch them.
TEST(PrintedMarks, StandClearOfTheGridLines)
{
    for (const int side : {270, 540, 1080}) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        GameCells cells{};
        cells[40].marks = 0x1FF; // the middle cell, every mark
        {
            QPainter painter(&image);
            PaintGrid(painter, QRectF(0, 0, side, side), cells, PrintOptions{true, true});
        }
        const int cell = side / 9;
        const QRect inside(4 * cell, 4 * cell, cell, cell);
        const int line = std::max(2, side / 200 + 1); // the thickest line's half, and a pixel
        const int band = std::max(1, cell / 25);      // what must stay clear beyond it
        int ink = 0;
        int inkInBand = 0;
        for (int y = inside.top() + line; y < inside.bottom() - line; ++y) {
            for (int x = inside.left() + line; x < inside.right() - line; ++x) {
                if (qGray(image.pixel(x, y)) > 160)
                    continue;
                ++ink;
                const bool nearLine = x < inside.left() + line + band || x >= inside.right() - line - band ||
                                      y < inside.top() + line + band || y >= inside.bottom() - line - band;
                inkInBand += nearLine ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 0) << side;
        EXPECT_EQ(inkInBand, 0) << side;
    }
}

// The dark pixels of a cell, away from its lines.
int InkInCell(const QImage& page, const FoundGrid& grid, int cell)
{
    const std::size_t row = static_cast<std::size_t>(RowOf(cell));
    const std::size_t column = static_cast<std::size_t>(ColumnOf(cell));
    const double inset = (grid.xs[1] - grid.xs[0]) * 0.1;
    int ink = 0;
    for (int y = static_cast<int>(grid.ys[row] + inset); y < static_cast<int>(grid.ys[row + 1] - inset); ++y)
        for (int x = static_cast<int>(grid.xs[column] + inset);
             x < static_cast<int>(grid.xs[column + 1] - inset); ++x)
            ink += Dark(page, x, y) ? 1 : 0;
    return ink;
}

TEST_F(PrintToPdf, CluesAreBold)
{
    // The clue 4 of row 5, and the same digit of the player's beside it.
    const std::string game = WithDigits(std::string(KNOWN), {{37, 'd'}});
    ASSERT_EQ(KNOWN[36], '4');
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    ASSERT_TRUE(PrintGame(*printer, GameOf(game), {}, QString(), QDate(2025, 12, 18)));
    const QImage page = RenderPage(Pdf(), 1, DPI);
    const std::vector<FoundGrid> grids = FindGrids(page);
    ASSERT_EQ(grids.size(), 1u);
    const int clue = InkInCell(page, grids[0], 36);
    const int typed = InkInCell(page, grids[0], 37);
    EXPECT_GT(typed, 0);
    EXPECT_GT(clue, typed * 5 / 4) << "clue " << clue << ", typed " << typed;
}

// The paper and its margins, by the locale.
struct PaperCase {
    const char* name;
    const char* locale;
    QPageSize::PageSizeId paper;
    QSizeF points;
};

const PaperCase PAPER_CASES[] = {
    {"UnitedStates", "en_US", QPageSize::Letter, {612, 792}},
    {"Germany", "de_DE", QPageSize::A4, {595.28, 841.89}},
    {"CanadaFrench", "fr_CA", QPageSize::Letter, {612, 792}},
    {"Britain", "en_GB", QPageSize::A4, {595.28, 841.89}},
    {"Mexico", "es_MX", QPageSize::Letter, {612, 792}},
    {"Japan", "ja_JP", QPageSize::A4, {595.28, 841.89}},
    {"Posix", "C", QPageSize::A4, {595.28, 841.89}},
};

class Paper : public PrintToPdf, public testing::WithParamInterface<PaperCase> {
protected:
    // Nothing is drawn in the margins, and the page's widest thing reaches both of them.
    void ExpectMarginsHold(const QString& pdf, int page, bool touching) const
    {
        const QImage image = RenderPage(pdf, page, DPI);
        const int margin = static_cast<int>(PRINT_MARGIN_MM / 25.4 * DPI) - 2;
        int left = image.width();
        int right = -1;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!Dark(image, x, y))
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                const bool inMargin =
                    x < margin || y < margin || x >= image.width() - margin || y >= image.height() - margin;
                inked += inMargin ? 1 : 0;
            }
        }
        EXPECT_EQ(inked, 0) << "page " << page;
        if (touching) {
            const int slack = DPI / 25; // a millimetre
            EXPECT_LE(left, margin + slack) << "page " << page;
            EXPECT_GE(right, image.width() - margin - slack) << "page " << page;
        }
    }
};

TEST_P(Paper, ByLocale)
{
    const PaperCase& test = GetParam();
    const QLocale locale(QString::fromLatin1(test.locale));
    EXPECT_EQ(PaperOfLocale(locale), test.paper);
    auto printer = PdfPrinter(locale, Pdf());
    ASSERT_TRUE(PrintGame(*printer, CellsOf(KNOWN), {}, QStringLiteral("Hard"), QDate(2025, 12, 18)));
    const std::vector<PdfPage> pages = ReadWords(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].size.width(), test.points.width(), 0.5);
    EXPECT_NEAR(pages[0].size.height(), test.points.height(), 0.5);
    // The grid is square and as wide as the page between its margins, less its frame.
    const QImage image = RenderPage(Pdf(), 1, DPI);
    const std::vector<FoundGrid> grids = FindGrids(image);
    ASSERT_EQ(grids.size(), 1u);
    const QRectF box = grids[0].Box();
    EXPECT_NEAR(box.width(), box.height(), 2.0);
    const double between = image.width() - 2 * PRINT_MARGIN_MM / 25.4 * DPI;
    EXPECT_NEAR(box.width(), between, 1.5 * DPI / 25.4);
    ExpectMarginsHold(Pdf(), 1, true);
}

TEST_P(Paper, SheetsKeepTheMargins)
{
    const PaperCase& test = GetParam();
    auto printer = PdfPrinter(QLocale(QString::fromLatin1(test.locale)), Pdf());
    SheetRequest request{6, Grade::Easy, 6, true, FIRST_SECOND};
    SheetProgress progress;
    ASSERT_EQ(PrintPuzzleSheets(*printer, request, progress), SheetOutcome::Printed);
    ExpectMarginsHold(Pdf(), 1, false);
    ExpectMarginsHold(Pdf(), 2, false);
}

INSTANTIATE_TEST_SUITE_P(Locales, Paper, testing::ValuesIn(PAPER_CASES), CaseName<PaperCase>);

// A puzzle's caption as pdftotext reads it: number, grade, second.
const QRegularExpression CAPTION(QStringLiteral("Puzzle (\\d+) \u00b7 (\\w+) \u00b7 second (\\d+)"));

struct Caption {
    int number;
    QString grade;
    std::int64_t second;
};

std::vector<Caption> CaptionsOf(const QString& text)
{
    std::vector<Caption> captions;
    for (const QRegularExpressionMatch& match : CAPTION.globalMatch(text))
        captions.push_back({match.captured(1).toInt(), match.captured(2), match.captured(3).toLongLong()});
    return captions;
}

// The grids of every page, read back.
struct ReadSheets {
    std::vector<std::vector<std::string>> grids; // by page, in reading order
    std::vector<std::vector<Caption>> captions;  // by page
};

ReadSheets ReadSheetPdf(const QString& pdf)
{
    ReadSheets read;
    const std::vector<PdfPage> pages = ReadWords(pdf);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const int number = static_cast<int>(page) + 1;
        std::vector<std::string> grids;
        for (const FoundGrid& grid : FindGrids(RenderPage(pdf, number, DPI)))
            grids.push_back(ReadBack(CellTexts(pages[page], grid)));
        read.grids.push_back(grids);
        read.captions.push_back(CaptionsOf(LayoutText(pdf, number)));
    }
    return read;
}

// The puzzle New Puzzle makes of that grade when the clock reads second.
std::string NewPuzzleAt(std::int64_t second, Grade grade)
{
    RandomSource random;
    SeedFromClock(random, FixedClock(second));
    return GridText(GridOfClues(CluesOfGrid(MakeGradedPuzzle(random, grade).puzzle)));
}

struct SheetCase {
    const char* name;
    int perPage;
    int count;
    std::vector<int> grids; // on each page of puzzles
};

const SheetCase SHEET_CASES[] = {
    {"OneAPage", 1, 3, {1, 1, 1}},
    {"TwoAPage", 2, 5, {2, 2, 1}},
    {"FourAPage", 4, 9, {4, 4, 1}},
    {"SixAPage", 6, 8, {6, 2}},
};

class Sheets : public PrintToPdf, public testing::WithParamInterface<SheetCase> {};

// The puzzles, each numbered with the second that makes it again, so many a page, and after them
// their solutions in the same order: each the solver's one completion of its puzzle.
TEST_P(Sheets, HoldPuzzlesThenTheirSolutions)
{
    const SheetCase& test = GetParam();
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    const SheetRequest request{test.count, Grade::Easy, test.perPage, true, FIRST_SECOND};
    SheetProgress progress;
    ASSERT_EQ(PrintPuzzleSheets(*printer, request, progress), SheetOutcome::Printed);
    EXPECT_EQ(progress.made, test.count);
    EXPECT_EQ(progress.pagesPrinted, SheetPageCount(request));

    const ReadSheets read = ReadSheetPdf(Pdf());
    const std::size_t puzzlePages = test.grids.size();
    ASSERT_EQ(read.grids.size(), puzzlePages + 1) << "one page of solutions";
    std::vector<std::string> puzzles;
    std::vector<Caption> captions;
    for (std::size_t page = 0; page < puzzlePages; ++page) {
        EXPECT_EQ(static_cast<int>(read.grids[page].size()), test.grids[page]) << "page " << page + 1;
        EXPECT_EQ(read.captions[page].size(), read.grids[page].size()) << "page " << page + 1;
        puzzles.insert(puzzles.end(), read.grids[page].begin(), read.grids[page].end());
        captions.insert(captions.end(), read.captions[page].begin(), read.captions[page].end());
    }
    const std::vector<std::string>& solutions = read.grids[puzzlePages];
    ASSERT_EQ(static_cast<int>(puzzles.size()), test.count);
    ASSERT_EQ(captions.size(), puzzles.size());
    ASSERT_EQ(solutions.size(), puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        SCOPED_TRACE("puzzle " + std::to_string(i + 1));
        EXPECT_EQ(captions[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(captions[i].grade, QStringLiteral("Easy"));
        EXPECT_EQ(captions[i].second, FIRST_SECOND + static_cast<std::int64_t>(i));
        EXPECT_EQ(puzzles[i], NewPuzzleAt(captions[i].second, Grade::Easy));
        CellGrid solved = GridFromText(puzzles[i]);
        ASSERT_TRUE(SolveGrid(solved));
        EXPECT_EQ(solutions[i], GridText(solved));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Sheets, testing::ValuesIn(SHEET_CASES), CaseName<SheetCase>);

TEST_F(PrintToPdf, SheetsPrintThePageRangeChosen)
{
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 3);
    const SheetRequest request{12, Grade::Easy, 4, true, FIRST_SECOND};
    SheetProgress progress;
    ASSERT_EQ(PrintPuzzleSheets(*printer, request, progress), SheetOutcome::Printed);
    const ReadSheets read = ReadSheetPdf(Pdf());
    ASSERT_EQ(read.grids.size(), 2u);
    ASSERT_EQ(read.captions[0].size(), 4u);
    EXPECT_EQ(read.captions[0][0].number, 5);
    EXPECT_EQ(read.captions[1][3].number, 12);
}

TEST_F(PrintToPdf, SheetsWithoutSolutionsEndWithThePuzzles)
{
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    const SheetRequest request{5, Grade::Easy, 4, false, FIRST_SECOND};
    EXPECT_EQ(SheetPageCount(request), 2);
    SheetProgress progress;
    ASSERT_EQ(PrintPuzzleSheets(*printer, request, progress), SheetOutcome::Printed);
    EXPECT_EQ(ReadWords(Pdf()).size(), 2u);
}

TEST_F(PrintToPdf, CancelledSheetsLeaveNoFile)
{
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    SheetProgress progress;
    progress.cancel = true;
    EXPECT_EQ(PrintPuzzleSheets(*printer, {4, Grade::Easy, 4, true, FIRST_SECOND}, progress),
              SheetOutcome::Cancelled);
    EXPECT_EQ(progress.made, 0);
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintToPdf, SheetsToAFolderThatIsNotThereFail)
{
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf(QStringLiteral("missing/out.pdf")));
    SheetProgress progress;
    EXPECT_EQ(PrintPuzzleSheets(*printer, {1, Grade::Easy, 4, true, FIRST_SECOND}, progress),
              SheetOutcome::Failed);
}

struct PlacesCase {
    const char* name;
    QSizeF area;
    int count;
    int columns;
};

const PlacesCase PLACES_CASES[] = {
    {"OneOnA4", {180, 267}, 1, 1},          {"TwoOnA4", {180, 267}, 2, 1},
    {"FourOnA4", {180, 267}, 4, 2},         {"SixOnA4", {180, 267}, 6, 2},
    {"SolutionsOnA4", {180, 257}, 20, 4},   {"SixOnA4Landscape", {267, 180}, 6, 3},
    {"TwoOnA4Landscape", {267, 180}, 2, 2}, {"SixOnLetter", {185.9, 249.4}, 6, 2},
};

class Places : public testing::TestWithParam<PlacesCase> {};

// Square places inside the area, in reading order, apart by the gap at least, as large as
// any arrangement allows.
TEST_P(Places, FillTheAreaWithoutOverlap)
{
    const PlacesCase& test = GetParam();
    const QRectF area(QPointF(15, 15), test.area);
    const double caption = 6;
    const double gap = 9;
    const std::vector<QRectF> places = GridPlaces(area, test.count, caption, gap);
    ASSERT_EQ(static_cast<int>(places.size()), test.count);
    int columns = 0;
    for (const QRectF& place : places)
        columns += std::abs(place.top() - places[0].top()) < 1e-6 ? 1 : 0;
    EXPECT_EQ(columns, test.columns);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QRectF& place = places[i];
        EXPECT_DOUBLE_EQ(place.width(), places[0].width());
        EXPECT_DOUBLE_EQ(place.height(), place.width());
        EXPECT_TRUE(area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(place.adjusted(0, -caption, 0, 0))) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const QRectF before =
                places[j].adjusted(-gap + 1e-6, -gap - caption + 1e-6, gap - 1e-6, gap - 1e-6);
            EXPECT_FALSE(before.intersects(place.adjusted(0, -caption, 0, 0))) << j << " and " << i;
        }
    }
    // No other number of columns gives larger squares.
    const int rows = (test.count + columns - 1) / columns;
    for (int other = 1; other <= test.count; ++other) {
        const int otherRows = (test.count + other - 1) / other;
        const double side = std::min((test.area.width() - (other - 1) * gap) / other,
                                     (test.area.height() - (otherRows - 1) * gap) / otherRows - caption);
        EXPECT_LE(side, places[0].width() + 1e-9) << other << " columns, " << rows << " rows chosen";
    }
}

INSTANTIATE_TEST_SUITE_P(Arrangements, Places, testing::ValuesIn(PLACES_CASES), CaseName<PlacesCase>);

} // namespace print_test
