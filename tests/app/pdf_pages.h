// pdf_pages.h: reading printed PDFs back as poppler reads them: the words and their places
// (pdftotext -bbox), the text (-layout), a page rendered (pdftoppm), the grids on it and what
// each cell holds.
#pragma once

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cells.h"
#include "grid_text.h"
#include "print_dialogs.h"

namespace print_test {

// A published puzzle with one solution, and its clues.
inline constexpr std::string_view KNOWN =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline constexpr std::int64_t FIRST_SECOND = 1766052000;
inline constexpr int DPI = 300;

inline GameCells CellsOf(std::string_view clues) { return CluesOfGrid(GridFromText(clues)); }

inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfWord {
    QRectF box; // in points from the page's top left
    QString text;
};

struct PdfPage {
    QSizeF size; // in points
    std::vector<PdfWord> words;
};

// Every page's words with their places, as pdftotext -bbox reads them.
inline std::vector<PdfPage> ReadWords(const QString& pdf)
{
    QXmlStreamReader xml(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    std::vector<PdfPage> pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes at = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({QSizeF(at.value(QLatin1String("width")).toDouble(),
                                    at.value(QLatin1String("height")).toDouble()),
                             {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const QPointF topLeft(at.value(QLatin1String("xMin")).toDouble(),
                                  at.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(at.value(QLatin1String("xMax")).toDouble(),
                                      at.value(QLatin1String("yMax")).toDouble());
            pages.back().words.push_back({QRectF(topLeft, bottomRight), xml.readElementText()});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return pages;
}

// A page's text as pdftotext -layout reads it.
inline QString LayoutText(const QString& pdf, int page)
{
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), pdf, QStringLiteral("-")});
}

inline QImage RenderPage(const QString& pdf, int page, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-page") + QString::number(page);
    // A PGM, which is written ten times faster than a PNG.
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
         prefix});
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

inline bool Dark(const QImage& image, int x, int y) { return image.constScanLine(y)[x] < 160; }

// A straight dark line: the run along it and its middle across.
struct Line {
    int from = 0;
    int to = 0;
    double at = 0;
};

// Runs of dark pixels at least minLength long, row by row (or column by column), joined with
// the same run in the neighbouring rows into one line.
inline std::vector<Line> FindLines(const QImage& image, bool vertical, int minLength)
{
    const int across = vertical ? image.width() : image.height();
    const int along = vertical ? image.height() : image.width();
    struct Open {
        int from, to, first, last;
    };
    std::vector<Open> open;
    std::vector<Line> lines;
    const auto close = [&lines](const Open& line) {
        lines.push_back({line.from, line.to, (line.first + line.last) / 2.0});
    };
    for (int a = 0; a < across; ++a) {
        std::vector<Open> next;
        int start = -1;
        for (int b = 0; b <= along; ++b) {
            const bool dark = b < along && (vertical ? Dark(image, a, b) : Dark(image, b, a));
            if (dark && start < 0)
                start = b;
            if (dark || start < 0)
                continue;
            if (b - start >= minLength) {
                const auto same = std::find_if(open.begin(), open.end(), [&](const Open& line) {
                    return std::abs(line.from - start) <= 3 && std::abs(line.to - (b - 1)) <= 3;
                });
                if (same != open.end()) {
                    next.push_back({same->from, same->to, same->first, a});
                    open.erase(same);
                } else {
                    next.push_back({start, b - 1, a, a});
                }
            }
            start = -1;
        }
        std::for_each(open.begin(), open.end(), close);
        open = next;
    }
    std::for_each(open.begin(), open.end(), close);
    return lines;
}

// A 9 x 9 grid found on a rendered page: the middles of its ten lines each way, in pixels.
struct FoundGrid {
    std::array<double, 10> xs{};
    std::array<double, 10> ys{};
    QRectF Box() const { return QRectF(QPointF(xs[0], ys[0]), QPointF(xs[9], ys[9])); }
    // The cell a point falls in, or -1.
    int CellAt(QPointF point) const
    {
        const auto index = [](const std::array<double, 10>& lines, double value) {
            for (int i = 0; i < 9; ++i)
                if (value > lines[static_cast<std::size_t>(i)] &&
                    value < lines[static_cast<std::size_t>(i) + 1])
                    return i;
            return -1;
        };
        const int column = index(xs, point.x());
        const int row = index(ys, point.y());
        return column < 0 || row < 0 ? -1 : ::CellAt(row, column);
    }
};

// One grid's lines one way: lines of the same extent, within a square of that extent, ten of
// them. Grids side by side, or one above the other, have lines of the same extent too.
inline std::vector<std::vector<Line>> TenLineGroups(std::vector<Line> lines)
{
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.at < b.at; });
    std::vector<std::vector<Line>> groups;
    for (const Line& line : lines) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<Line>& same) {
            return std::abs(same[0].from - line.from) <= 4 && std::abs(same[0].to - line.to) <= 4 &&
                   line.at - same[0].at <= (line.to - line.from) * 1.05;
        });
        if (group == groups.end())
            groups.push_back({line});
        else
            group->push_back(line);
    }
    std::erase_if(groups, [](const std::vector<Line>& group) { return group.size() != 10; });
    return groups;
}

// The grids on the page in reading order: ten lines across and ten down over the same square.
inline std::vector<FoundGrid> FindGrids(const QImage& page)
{
    const int minLength = DPI * 20 * 10 / 254; // 2 cm: longer than any stroke of a digit
    const auto rows = TenLineGroups(FindLines(page, false, minLength));
    const auto columns = TenLineGroups(FindLines(page, true, minLength));
    std::vector<FoundGrid> grids;
    for (const auto& across : rows) {
        for (const auto& down : columns) {
            const double slack = DPI / 25.4; // a millimetre: the thick lines' ends
            if (std::abs(down[0].at - across[0].from) > slack ||
                std::abs(down[9].at - across[0].to) > slack ||
                std::abs(across[0].at - down[0].from) > slack || std::abs(across[9].at - down[0].to) > slack)
                continue;
            FoundGrid grid;
            for (std::size_t i = 0; i < 10; ++i) {
                grid.xs[i] = down[i].at;
                grid.ys[i] = across[i].at;
            }
            grids.push_back(grid);
        }
    }
    std::sort(grids.begin(), grids.end(), [](const FoundGrid& a, const FoundGrid& b) {
        return std::abs(a.ys[0] - b.ys[0]) > 2 ? a.ys[0] < b.ys[0] : a.xs[0] < b.xs[0];
    });
    return grids;
}

// What pdftotext finds in each cell of the grid, its characters in reading order. A word of
// several characters is shared out evenly over its box.
inline std::array<std::string, CELL_COUNT> CellTexts(const PdfPage& page, const FoundGrid& grid)
{
    std::array<std::string, CELL_COUNT> cells;
    const double scale = DPI / 72.0;
    for (const PdfWord& word : page.words) {
        const double width = word.box.width() / static_cast<double>(word.text.size());
        for (qsizetype i = 0; i < word.text.size(); ++i) {
            const double x = word.box.left() + (static_cast<double>(i) + 0.5) * width;
            const QPointF middle(x * scale, word.box.center().y() * scale);
            const int cell = grid.CellAt(middle);
            if (cell >= 0)
                cells[static_cast<std::size_t>(cell)] += word.text[i].toLatin1();
        }
    }
    return cells;
}

// The digits of a text, in order.
inline std::string DigitsOf(const QString& text)
{
    std::string digits;
    for (const QChar ch : text)
        if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'))
            digits += ch.toLatin1();
    return digits;
}

// A game written as 81 characters: '1' to '9' a clue, 'a' to 'i' the player's 1 to 9, 'A' to
// 'I' help's, 'm' an empty cell with pencil marks 1, 5 and 9, '.' an empty cell.
inline GameCells GameOf(std::string_view text)
{
    GameCells cells{};
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const char ch = text[static_cast<std::size_t>(cell)];
        CellState& state = cells[static_cast<std::size_t>(cell)];
        if (ch >= '1' && ch <= '9')
            state = {static_cast<std::uint8_t>(ch - '0'), Origin::Clue, 0};
        else if (ch >= 'a' && ch <= 'i')
            state = {static_cast<std::uint8_t>(ch - 'a' + 1), Origin::Player, 0};
        else if (ch >= 'A' && ch <= 'I')
            state = {static_cast<std::uint8_t>(ch - 'A' + 1), Origin::Help, 0};
        else if (ch == 'm')
            state.marks = DigitSetOf(1) | DigitSetOf(5) | DigitSetOf(9);
    }
    return cells;
}

// The cells read back as 81 characters: a digit, '.' for an empty cell, 'm' for the marks
// 1, 5 and 9, '?' for anything else.
inline std::string ReadBack(const std::array<std::string, CELL_COUNT>& cells)
{
    std::string line;
    for (const std::string& cell : cells) {
        if (cell == "159")
            line += 'm';
        else
            line += cell.empty() ? '.' : cell.size() == 1 && IsDigit(cell[0] - '0') ? cell[0] : '?';
    }
    return line;
}

// A table's case in gtest's messages: its name.
template <class Case>
requires requires(const Case& test) { test.name; }
void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

// The name of a table's case.
template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.name);
}

// A test that prints to PDF files in a scratch folder.
class PrintToPdf : public testing::Test {
protected:
    QTemporaryDir folder;
    QString Pdf(const QString& name = QStringLiteral("out.pdf")) const { return folder.filePath(name); }
    std::unique_ptr<QPrinter> PdfPrinter(const QLocale& locale, const QString& path) const
    {
        std::unique_ptr<QPrinter> printer = NewPrinter(locale);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return printer;
    }
};

} // namespace print_test
