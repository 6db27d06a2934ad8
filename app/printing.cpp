// printing.cpp: the page by the locale, the grid drawn on a painter, one game a page, and the
// sheets of new puzzles.
#include "printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "graded_generator.h"
#include "print_texts.h"
#include "random.h"

namespace {

// Device pixels a millimetre on the painter's device.
double PixelsPerMm(const QPainter& painter) { return painter.device()->logicalDpiX() / 25.4; }

// The page inside its margins, in the painter's coordinates (which start at its top left).
QRectF PaintArea(const QPrinter& printer)
{
    return {QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()};
}

QFont PrintFont(double pixels, bool bold = false, bool italic = false)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// One line of text in rect, its font made smaller where the text would not fit the width.
void DrawLine(QPainter& painter, const QRectF& rect, int alignment, const QString& text, QFont font)
{
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > rect.width() && width > 0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * rect.width() / width)));
    painter.setFont(font);
    painter.drawText(rect, alignment | Qt::TextSingleLine, text);
}

void DrawGridLines(QPainter& painter, const QRectF& grid, double thin, double thick)
{
    const double cell = grid.width() / GRID_SIZE;
    painter.setBrush(Qt::NoBrush);
    // Thin lines first, so the box lines cover their ends.
    painter.setPen(QPen(Qt::black, thin, Qt::SolidLine, Qt::FlatCap));
    for (int line = 1; line < GRID_SIZE; ++line) {
        if (line % 3 == 0)
            continue;
        const double at = line * cell;
        painter.drawLine(QPointF(grid.left() + at, grid.top()), QPointF(grid.left() + at, grid.bottom()));
        painter.drawLine(QPointF(grid.left(), grid.top() + at), QPointF(grid.right(), grid.top() + at));
    }
    painter.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int line = 3; line < GRID_SIZE; line += 3) {
        const double at = line * cell;
        painter.drawLine(QPointF(grid.left() + at, grid.top()), QPointF(grid.left() + at, grid.bottom()));
        painter.drawLine(QPointF(grid.left(), grid.top() + at), QPointF(grid.right(), grid.top() + at));
    }
    painter.drawRect(grid);
}

void DrawMarks(QPainter& painter, const QRectF& cell, DigitSet marks)
{
    // Kept off the grid's lines by a margin, so that a 1 or a 9 never touches one.
    const double margin = cell.width() * 0.09;
    const QRectF inside = cell.adjusted(margin, margin, -margin, -margin);
    const double third = inside.width() / 3;
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setFont(PrintFont(third * 0.72));
    for (int digit = 1; digit <= 9; ++digit) {
        if ((marks & DigitSetOf(digit)) == 0)
            continue;
        const QRectF place(inside.left() + (digit - 1) % 3 * third, inside.top() + (digit - 1) / 3 * third,
                           third, third);
        painter.drawText(place, Qt::AlignCenter, QString::number(digit));
    }
}

// The paper pixels of a grid's thin and thick lines: in proportion to the grid, but never so
// thin that a printer loses them.
double ThinLine(double side, double perMm) { return std::max(side / 720, 0.15 * perMm); }
double ThickLine(double side, double perMm) { return std::max(side / 200, 0.5 * perMm); }

QString GradeName(Grade grade)
{
    return QCoreApplication::translate("Grades", GRADE_NAMES[static_cast<int>(grade) - 1]);
}

// The shown cells of a sheet's solution: its clues as clues, the rest as filled in.
GameCells SolutionCells(const SheetPuzzle& puzzle)
{
    GameCells cells = CluesOfGrid(puzzle.puzzle);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        CellState& state = cells[static_cast<std::size_t>(cell)];
        if (state.origin != Origin::Clue)
            state = {static_cast<std::uint8_t>(puzzle.solution.values[RowOf(cell)][ColumnOf(cell)]),
                     Origin::Player, 0};
    }
    return cells;
}

// Sizes of the sheets, in millimetres.
constexpr double CAPTION_MM = 3.6;
constexpr double SOLUTION_CAPTION_MM = 2.6;
constexpr double PUZZLE_GAP_MM = 9.0;
constexpr double SOLUTION_GAP_MM = 5.0;
constexpr double TITLE_MM = 5.0;

void PaintPuzzlePage(QPainter& painter, const QRectF& area, const std::vector<SheetPuzzle>& puzzles,
                     int first, int perPage)
{
    const double perMm = PixelsPerMm(painter);
    const double captionHeight = CAPTION_MM * 1.6 * perMm;
    const std::vector<QRectF> places = GridPlaces(area, perPage, captionHeight, PUZZLE_GAP_MM * perMm);
    const int count = std::min(perPage, static_cast<int>(puzzles.size()) - first);
    for (int i = 0; i < count; ++i) {
        const SheetPuzzle& puzzle = puzzles[static_cast<std::size_t>(first + i)];
        const QRectF& grid = places[static_cast<std::size_t>(i)];
        const QString caption = QCoreApplication::translate("Print", SHEET_PUZZLE_CAPTION)
                                    .arg(puzzle.number)
                                    .arg(GradeName(puzzle.grade))
                                    .arg(puzzle.second);
        painter.setPen(Qt::black);
        DrawLine(painter, QRectF(grid.left(), grid.top() - captionHeight, grid.width(), captionHeight * 0.8),
                 Qt::AlignLeft | Qt::AlignBottom, caption, PrintFont(CAPTION_MM * perMm));
        PaintGrid(painter, grid, CluesOfGrid(puzzle.puzzle), PrintOptions{});
    }
}

void PaintSolutionPage(QPainter& painter, const QRectF& area, const std::vector<SheetPuzzle>& puzzles,
                       int first)
{
    const double perMm = PixelsPerMm(painter);
    const double titleHeight = TITLE_MM * 2.2 * perMm;
    painter.setPen(Qt::black);
    DrawLine(painter, QRectF(area.left(), area.top(), area.width(), titleHeight),
             Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("Print", SHEET_SOLUTIONS_TITLE),
             PrintFont(TITLE_MM * perMm, true));
    const QRectF below(area.left(), area.top() + titleHeight, area.width(), area.height() - titleHeight);
    const double captionHeight = SOLUTION_CAPTION_MM * 1.6 * perMm;
    const std::vector<QRectF> places =
        GridPlaces(below, SOLUTIONS_PER_PAGE, captionHeight, SOLUTION_GAP_MM * perMm);
    const int count = std::min(SOLUTIONS_PER_PAGE, static_cast<int>(puzzles.size()) - first);
    for (int i = 0; i < count; ++i) {
        const SheetPuzzle& puzzle = puzzles[static_cast<std::size_t>(first + i)];
        const QRectF& grid = places[static_cast<std::size_t>(i)];
        painter.setPen(Qt::black);
        DrawLine(painter, QRectF(grid.left(), grid.top() - captionHeight, grid.width(), captionHeight * 0.8),
                 Qt::AlignLeft | Qt::AlignBottom,
                 QCoreApplication::translate("Print", SHEET_SOLUTION_CAPTION).arg(puzzle.number),
                 PrintFont(SOLUTION_CAPTION_MM * perMm));
        PaintGrid(painter, grid, SolutionCells(puzzle), PrintOptions{});
    }
}

} // namespace

QPageSize::PageSizeId PaperOfLocale(const QLocale& locale)
{
    // The countries whose printers take Letter paper.
    static constexpr QLocale::Territory LETTER[] = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,           QLocale::Chile,
        QLocale::Colombia,     QLocale::CostaRica,  QLocale::Guatemala,        QLocale::Panama,
        QLocale::Philippines,  QLocale::PuertoRico, QLocale::Venezuela,        QLocale::ElSalvador,
        QLocale::Nicaragua,    QLocale::Liberia,    QLocale::DominicanRepublic};
    const bool letter =
        std::find(std::begin(LETTER), std::end(LETTER), locale.territory()) != std::end(LETTER);
    return letter ? QPageSize::Letter : QPageSize::A4;
}

void SetUpPrinter(QPrinter& printer, const QLocale& locale)
{
    printer.setPageSize(QPageSize(PaperOfLocale(locale)));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(PRINT_MARGIN_MM, PRINT_MARGIN_MM, PRINT_MARGIN_MM, PRINT_MARGIN_MM),
                           QPageLayout::Millimeter);
}

void PaintGrid(QPainter& painter, const QRectF& grid, const GameCells& cells, const PrintOptions& options)
{
    const double perMm = PixelsPerMm(painter);
    const double thick = ThickLine(grid.width(), perMm);
    // The frame's pen is centred on its edge: inset by half of it, it stays inside the square.
    const QRectF frame = grid.adjusted(thick / 2, thick / 2, -thick / 2, -thick / 2);
    const double cell = frame.width() / GRID_SIZE;
    const QFont clue = PrintFont(cell * 0.62, true);
    const QFont filled = PrintFont(cell * 0.62);
    const QFont help = PrintFont(cell * 0.62, false, true);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < CELL_COUNT; ++index) {
        const CellState& state = cells[static_cast<std::size_t>(index)];
        const QRectF place(frame.left() + ColumnOf(index) * cell, frame.top() + RowOf(index) * cell, cell,
                           cell);
        const bool shown =
            state.origin == Origin::Clue || (options.filledIn && state.origin != Origin::Empty);
        if (IsDigit(state.digit) && shown) {
            painter.setPen(Qt::black);
            painter.setFont(state.origin == Origin::Clue   ? clue
                            : state.origin == Origin::Help ? help
                                                           : filled);
            painter.drawText(place, Qt::AlignCenter, QString::number(state.digit));
        } else if (state.digit == 0 && options.pencilMarks && state.marks != 0) {
            DrawMarks(painter, place, state.marks);
        }
    }
    DrawGridLines(painter, frame, ThinLine(grid.width(), perMm), thick);
    painter.restore();
}

bool PrintGame(QPrinter& printer, const GameCells& cells, const PrintOptions& options, const QString& title,
               const QDate& date)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double perMm = PixelsPerMm(painter);
    const QRectF area = PaintArea(printer);
    const double headerHeight = 4.2 * 1.5 * perMm;
    const QRectF header(area.left(), area.top(), area.width(), headerHeight);
    const QFont font = PrintFont(4.2 * perMm);
    const QString dated = QLocale().toString(date, QLocale::LongFormat);
    painter.setPen(Qt::black);
    DrawLine(painter, header, Qt::AlignRight | Qt::AlignVCenter, dated, font);
    const double dateWidth = QFontMetricsF(font).horizontalAdvance(dated) + 6 * perMm;
    DrawLine(painter,
             QRectF(header.left(), header.top(), std::max(0.0, header.width() - dateWidth), headerHeight),
             Qt::AlignLeft | Qt::AlignVCenter, title, PrintFont(4.2 * perMm, true));

    const double gap = 6 * perMm;
    const double side = std::min(area.width(), area.height() - headerHeight - gap);
    const QRectF grid(area.left() + (area.width() - side) / 2, header.bottom() + gap, side, side);
    PaintGrid(painter, grid, cells, options);
    return painter.end();
}

SheetPuzzle MakeSheetPuzzle(int number, std::int64_t second, Grade grade)
{
    // As New Puzzle seeds from the clock: the low 32 bits of the second.
    RandomSource random;
    SeedRandom(random, static_cast<std::uint32_t>(second));
    const GradedPuzzle made = MakeGradedPuzzle(random, grade);
    return {number, second, made.grade, GridOfClues(CluesOfGrid(made.puzzle)), made.solution};
}

int SheetPuzzlePages(const SheetRequest& request)
{
    return (request.count + request.perPage - 1) / request.perPage;
}

int SheetPageCount(const SheetRequest& request)
{
    const int solutionPages =
        request.solutions ? (request.count + SOLUTIONS_PER_PAGE - 1) / SOLUTIONS_PER_PAGE : 0;
    return SheetPuzzlePages(request) + solutionPages;
}

std::pair<int, int> SheetPagesToPrint(const QPrinter& printer, const SheetRequest& request)
{
    const int pages = SheetPageCount(request);
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1)
        return {1, pages};
    const int to = printer.toPage() > 0 ? std::min(pages, printer.toPage()) : pages;
    return {std::min(printer.fromPage(), to), to};
}

std::vector<QRectF> GridPlaces(const QRectF& area, int count, double captionHeight, double gap)
{
    int bestColumns = 1;
    double bestSide = -1;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const double width = (area.width() - (columns - 1) * gap) / columns;
        const double height = (area.height() - (rows - 1) * gap) / rows;
        const double side = std::min(width, height - captionHeight);
        if (side > bestSide) {
            bestSide = side;
            bestColumns = columns;
        }
    }
    const int columns = bestColumns;
    const int rows = (count + columns - 1) / columns;
    const double side = std::max(0.0, bestSide);
    // What room is left past the gaps is shared out evenly, before, between and after.
    const double extraX = std::max(0.0, area.width() - columns * side - (columns - 1) * gap) / (columns + 1);
    const double extraY =
        std::max(0.0, area.height() - rows * (side + captionHeight) - (rows - 1) * gap) / (rows + 1);
    std::vector<QRectF> places;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const double left = area.left() + extraX + column * (side + gap + extraX);
        const double top = area.top() + extraY + row * (side + captionHeight + gap + extraY);
        places.emplace_back(left, top + captionHeight, side, side);
    }
    return places;
}

SheetOutcome PrintPuzzleSheets(QPrinter& printer, const SheetRequest& request, SheetProgress& progress)
{
    std::vector<SheetPuzzle> puzzles;
    for (int number = 1; number <= request.count; ++number) {
        if (progress.cancel)
            return SheetOutcome::Cancelled;
        puzzles.push_back(MakeSheetPuzzle(number, request.firstSecond + number - 1, request.grade));
        progress.made = number;
    }

    const int puzzlePages = SheetPuzzlePages(request);
    const auto [from, to] = SheetPagesToPrint(printer, request);

    QPainter painter;
    if (!painter.begin(&printer))
        return SheetOutcome::Failed;
    const QRectF area = PaintArea(printer);
    bool failed = false;
    bool cancelled = false;
    for (int page = from; page <= to && !failed; ++page) {
        if (progress.cancel) {
            cancelled = true;
            break;
        }
        if (page > from && !printer.newPage()) {
            failed = true;
            break;
        }
        if (page <= puzzlePages)
            PaintPuzzlePage(painter, area, puzzles, (page - 1) * request.perPage, request.perPage);
        else
            PaintSolutionPage(painter, area, puzzles, (page - puzzlePages - 1) * SOLUTIONS_PER_PAGE);
        progress.pagesPrinted = page - from + 1;
    }
    if (cancelled)
        printer.abort();
    failed = !painter.end() || failed;
    if (cancelled || failed) {
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        return cancelled ? SheetOutcome::Cancelled : SheetOutcome::Failed;
    }
    return SheetOutcome::Printed;
}
