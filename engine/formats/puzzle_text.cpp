// puzzle_text.cpp: one pass over the lines; the first line that can start a puzzle decides
// the format, and only a grid reads on over the lines after it, once more as a drawn grid
// with blank cells when its rows do not read.
#include "puzzle_text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "text_decoding.h"
#include "translation.h"

namespace {

constexpr std::size_t kCells = CELL_COUNT;
constexpr std::size_t kRowCells = GRID_SIZE;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\v' || ch == '\f'; }
bool IsDigitChar(char ch) { return ch >= '1' && ch <= '9'; }
bool IsDecimal(char ch) { return ch >= '0' && ch <= '9'; }
bool IsEmptyMark(char ch)
{
    return ch == '0' || ch == '.' || ch == '_' || ch == 'x' || ch == 'X' || ch == '-';
}
bool IsCell(char ch) { return IsDigitChar(ch) || IsEmptyMark(ch); }
bool IsSeparator(char ch) { return IsBlank(ch) || ch == '|' || ch == ','; }
bool IsRuleChar(char ch)
{
    return IsBlank(ch) || std::string_view("-=+|*.:'~_").find(ch) != std::string_view::npos;
}

std::uint8_t DigitOf(char ch) { return IsDigitChar(ch) ? static_cast<std::uint8_t>(ch - '0') : 0; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The line without blanks around it and without a '#' comment after it.
std::string_view Body(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '#')
        return {};
    return Trim(trimmed.substr(0, trimmed.find('#')));
}

// The text's lines one at a time: CR LF, CR CR LF (a CR LF written in text mode) and LF each
// end a line, and so does a CR on its own.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool Next(std::string_view& line)
    {
        if (at_ >= text_.size())
            return false;
        ++number_;
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r')
            ++at_;
        line = text_.substr(start, at_ - start);
        if (at_ == text_.size())
            return true;
        if (at_ >= loneCrsEnd_) {
            std::size_t end = at_;
            while (end < text_.size() && text_[end] == '\r')
                ++end;
            if (end < text_.size() && text_[end] == '\n') {
                at_ = end + 1;
                return true;
            }
            // Every CR up to `end` stands alone; remembered so that the run is scanned once.
            loneCrsEnd_ = end;
        }
        ++at_;
        return true;
    }

    int Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t loneCrsEnd_ = 0; // the end of a run of CRs with no LF after it
    int number_ = 0;
};

// The reason is a whole sentence, "It is not a puzzle: ...", in the player's language.
PuzzleReading Refused(const std::string& why)
{
    PuzzleReading refused;
    refused.problem = why;
    return refused;
}

// The reasons that count cells: the singular and the plural each carry %n.
PuzzleReading RefusedCount(std::size_t cells, const char* singular, const char* plural)
{
    const int count = static_cast<int>(cells);
    return Refused(cells == 1 ? Translate("Puzzles", singular, nullptr, count)
                              : Translate("Puzzles", plural, nullptr, count));
}

// Every digit a clue.
void MakeCluesOfDigits(GameCells& cells)
{
    for (CellState& state : cells)
        state.origin = state.digit != 0 ? Origin::Clue : Origin::Empty;
}

PuzzleReading Read(const GameCells& cells, std::string_view format)
{
    PuzzleReading reading;
    reading.cells = cells;
    MakeCluesOfDigits(reading.cells);
    reading.puzzles = 1;
    reading.format = format;
    return reading;
}

// --- The 81-character line ---

// The 81 cells of a run that starts at `at`, by Sudopedia's rule, or nothing.
std::optional<GameCells> RunAt(std::string_view line, std::size_t at)
{
    if (line.size() - at < kCells)
        return std::nullopt;
    GameCells digits{};
    char empty = 0;
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        const char ch = line[at + cell];
        if (IsDigitChar(ch)) {
            digits[cell].digit = DigitOf(ch);
            continue;
        }
        const bool printable = ch > ' ' && ch < '\x7F';
        if (empty == 0 && printable)
            empty = ch;
        else if (ch != empty)
            return std::nullopt;
    }
    // What follows must not be a further cell.
    if (at + kCells < line.size()) {
        const char next = line[at + kCells];
        if (IsDecimal(next) || next == empty || next == '.')
            return std::nullopt;
    }
    return digits;
}

// The first run of 81 cells in the line that starts it or follows a blank.
std::optional<GameCells> FindRun(std::string_view line)
{
    for (std::size_t at = 0; at + kCells <= line.size(); ++at) {
        if (IsBlank(line[at]) || (at > 0 && !IsBlank(line[at - 1])))
            continue;
        if (std::optional<GameCells> digits = RunAt(line, at))
            return digits;
    }
    return std::nullopt;
}

// A line of exactly 81 digits and spaces, a space for each empty cell.
std::optional<GameCells> BlankRun(std::string_view line)
{
    if (line.size() != kCells)
        return std::nullopt;
    GameCells digits{};
    bool anyDigit = false;
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        if (line[cell] != ' ' && !IsDigitChar(line[cell]))
            return std::nullopt;
        digits[cell].digit = DigitOf(line[cell]);
        anyDigit = anyDigit || digits[cell].digit != 0;
    }
    if (!anyDigit)
        return std::nullopt;
    return digits;
}

// The first puzzle, and every later line that holds one too counted; comments are not.
PuzzleReading ReadLines(const GameCells& first, LineReader& lines)
{
    PuzzleReading reading = Read(first, FORMAT_LINE);
    std::string_view line;
    while (lines.Next(line)) {
        const std::string_view trimmed = Trim(line);
        if (!trimmed.empty() && trimmed.front() != '#' && (FindRun(line) || BlankRun(line)))
            ++reading.puzzles;
    }
    if (reading.puzzles > 1)
        reading.format = FORMAT_LINES;
    return reading;
}

// --- SudokuWiki link ---

std::size_t FindNoCase(std::string_view text, std::string_view lowerWord)
{
    for (std::size_t at = 0; at + lowerWord.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < lowerWord.size() && (text[at + i] | 0x20) == lowerWord[i])
            ++i;
        if (i == lowerWord.size())
            return at;
    }
    return std::string_view::npos;
}

// Where the board parameter's value starts in a SudokuWiki link, or npos.
std::size_t LinkBoard(std::string_view line)
{
    const std::size_t host = FindNoCase(line, "sudokuwiki.org");
    if (host == std::string_view::npos)
        return host;
    for (std::size_t at = line.find("bd=", host); at != std::string_view::npos; at = line.find("bd=", at + 1))
        if (line[at - 1] == '?' || line[at - 1] == '&')
            return at + 3;
    return std::string_view::npos;
}

PuzzleReading ReadLink(std::string_view line, std::size_t board)
{
    GameCells digits{};
    std::size_t cells = 0;
    for (std::size_t at = board; at < line.size() && (IsDecimal(line[at]) || line[at] == '.'); ++at, ++cells)
        if (cells < kCells)
            digits[cells].digit = DigitOf(line[at]);
    if (cells != kCells)
        return RefusedCount(
            cells, TRANSLATABLE_COUNT("Puzzles", "It is not a puzzle: the SudokuWiki link holds %n cell."),
            TRANSLATABLE_COUNT("Puzzles", "It is not a puzzle: the SudokuWiki link holds %n cells."));
    return Read(digits, FORMAT_SUDOKUWIKI);
}

// --- HoDoKu library line ---

// A line ":<technique>:<candidates>:<grid>:..." whose technique is a number.
bool IsHodokuLine(std::string_view line)
{
    if (line.size() < 2 || line[0] != ':' || !IsDecimal(line[1]))
        return false;
    std::size_t colons = 0;
    for (const char ch : line)
        colons += ch == ':' ? 1 : 0;
    return colons >= 4;
}

// The line's fields between colons; fields[0] is the empty one before the first.
std::array<std::string_view, 5> HodokuFields(std::string_view line)
{
    std::array<std::string_view, 5> fields{};
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const std::size_t colon = line.find(':');
        fields[field] = line.substr(0, colon);
        if (colon == std::string_view::npos)
            break;
        line.remove_prefix(colon + 1);
    }
    return fields;
}

PuzzleReading ReadHodoku(std::string_view line)
{
    const auto fields = HodokuFields(line);
    PuzzleReading reading;
    std::size_t cells = 0;
    const std::string_view grid = fields[3];
    for (std::size_t at = 0; at < grid.size(); ++at, ++cells) {
        const bool placed = grid[at] == '+';
        if (placed)
            ++at;
        if (at >= grid.size() || (!IsDigitChar(grid[at]) && (placed || (grid[at] != '.' && grid[at] != '0'))))
            return Refused(Translate(
                "Puzzles", "It is not a puzzle: the HoDoKu line's grid holds something other than cells."));
        if (cells < kCells) {
            const std::uint8_t digit = DigitOf(grid[at]);
            reading.cells[cells] = {digit,
                                    digit == 0 ? Origin::Empty
                                    : placed   ? Origin::Player
                                               : Origin::Clue,
                                    0};
        }
    }
    if (cells != kCells)
        return RefusedCount(
            cells, TRANSLATABLE_COUNT("Puzzles", "It is not a puzzle: the HoDoKu line holds %n cell."),
            TRANSLATABLE_COUNT("Puzzles", "It is not a puzzle: the HoDoKu line holds %n cells."));
    reading.puzzles = 1;
    reading.format = FORMAT_HODOKU;
    // An empty field lists a puzzle as it starts, not a position with candidates struck:
    // it gives no pencil marks, rather than every candidate in every cell.
    std::string_view rest = Trim(fields[4]);
    if (rest.empty())
        return reading;
    // Deleted candidates: blank-separated digit, row and column; others are passed over.
    std::array<DigitSet, kCells> deleted{};
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        const std::string_view entry = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (entry.size() == 3 && IsDigitChar(entry[0]) && IsDigitChar(entry[1]) && IsDigitChar(entry[2]))
            deleted[static_cast<std::size_t>(CellAt(entry[1] - '1', entry[2] - '1'))] |=
                DigitSetOf(entry[0] - '0');
    }
    for (std::size_t cell = 0; cell < kCells; ++cell)
        if (reading.cells[cell].digit == 0)
            reading.cells[cell].marks = CandidatesLeftByPeers(reading.cells, static_cast<int>(cell)) &
                                        static_cast<DigitSet>(~deleted[cell]);
    return reading;
}

// --- Grids of rows ---

// A line of rule characters with a dash, equals sign or cross in it, or of bars and blanks
// alone; "|...|...|...|" is a row.
bool IsRuleLine(std::string_view body)
{
    bool drawn = false;
    bool dotted = false;
    for (const char ch : body) {
        if (!IsRuleChar(ch))
            return false;
        drawn = drawn || ch == '-' || ch == '=' || ch == '+';
        dotted = dotted || (ch != '|' && !IsBlank(ch));
    }
    return drawn || !dotted;
}

// A line of cells and separators only, with at least one cell.
bool IsRowLine(std::string_view body)
{
    bool cell = false;
    for (const char ch : body) {
        if (!IsCell(ch) && !IsSeparator(ch))
            return false;
        cell = cell || IsCell(ch);
    }
    return cell;
}

struct Row {
    bool nine = false;                       // the line is a row of nine cells
    std::size_t cells = 0;                   // how many cells it holds, for a refusal
    bool onePiece = false;                   // no separator: a run of cells
    bool pencilMarks = false;                // a cell with several candidates
    std::array<CellState, kRowCells> read{}; // the cells, once it is a row
};

// A token is a cell when it is one cell character or candidates, the digits 1-9 only.
bool IsCellToken(std::string_view token)
{
    if (token.size() == 1)
        return IsCell(token[0]);
    for (const char ch : token)
        if (!IsDigitChar(ch))
            return false;
    return true;
}

// One row line: nine tokens, or nine cell characters in all.
Row ReadRow(std::string_view body)
{
    std::array<std::string_view, kRowCells> tokens{};
    std::size_t tokenCount = 0;
    std::size_t chars = 0;
    bool cellTokens = true;
    for (std::size_t at = 0; at < body.size();) {
        if (IsSeparator(body[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < body.size() && !IsSeparator(body[end]))
            ++end;
        const std::string_view token = body.substr(at, end - at);
        if (tokenCount < kRowCells)
            tokens[tokenCount] = token;
        cellTokens = cellTokens && IsCellToken(token);
        ++tokenCount;
        chars += token.size();
        at = end;
    }
    Row row;
    row.onePiece = tokenCount == 1;
    if (tokenCount == kRowCells && cellTokens) {
        for (std::size_t cell = 0; cell < kRowCells; ++cell) {
            DigitSet candidates = 0;
            for (const char ch : tokens[cell])
                if (IsDigitChar(ch))
                    candidates |= DigitSetOf(ch - '0');
            if (DigitCount(candidates) == 1)
                row.read[cell].digit = static_cast<std::uint8_t>(LowestDigit(candidates));
            else
                row.read[cell].marks = candidates;
            row.pencilMarks = row.pencilMarks || DigitCount(candidates) > 1;
        }
    } else if (chars == kRowCells) {
        std::size_t cell = 0;
        for (const char ch : body)
            if (IsCell(ch))
                row.read[cell++].digit = DigitOf(ch);
    } else {
        // A row of blank-separated cells is counted by its tokens, a run of cells by its characters.
        row.cells = tokenCount > 3 ? tokenCount : chars;
        return row;
    }
    row.nine = true;
    row.cells = kRowCells;
    return row;
}

struct GridReading {
    PuzzleReading reading; // the puzzle, or why the grid is not one
    bool lone = false;     // the grid was a single line that is not a row
};

// The grid whose first row line is `body`. Reads on to the line that ends the grid, which
// `lines` returns next: other text, a line that holds an 81-character puzzle, a blank line
// after a lone first line, or the tenth row when the first nine were good.
GridReading ReadGrid(std::string_view body, int number, LineReader& lines)
{
    PuzzleReading reading;
    std::size_t rowLines = 0;
    std::size_t cells = 0;
    int badLine = 0;
    bool ruled = false;
    bool separated = false;
    bool allOnePiece = true;
    GameCells pieces{}; // the cells of one-piece lines, in order, for a wrapped line
    const auto add = [&](std::string_view rowBody, int lineNumber) {
        const Row row = ReadRow(rowBody);
        if (rowLines < kRowCells) {
            if (row.nine) {
                for (std::size_t i = 0; i < kRowCells; ++i)
                    reading.cells[rowLines * kRowCells + i] = row.read[i];
                if (row.pencilMarks)
                    reading.format = FORMAT_PENCIL_MARKS;
            } else if (badLine == 0) {
                badLine = lineNumber;
            }
            separated = separated || !row.onePiece;
        }
        if (row.onePiece) {
            for (const char ch : rowBody)
                if (cells < kCells)
                    pieces[cells++].digit = DigitOf(ch);
                else
                    ++cells;
        } else {
            allOnePiece = false;
            cells += row.cells;
        }
        ++rowLines;
    };
    add(body, number);
    LineReader before = lines;
    std::string_view line;
    while (lines.Next(line)) {
        const std::string_view next = Body(line);
        const bool commentLine = next.empty() && !Trim(line).empty();
        // A blank line ends a lone first line, and a grid that has had its nine rows.
        if (next.empty() && !commentLine && ((rowLines == 1 && badLine != 0) || rowLines >= kRowCells))
            break;
        if (next.empty() || IsRuleLine(next)) {
            ruled = ruled || !next.empty();
            before = lines;
            continue;
        }
        if (!IsRowLine(next) || FindRun(line) || (rowLines >= kRowCells && badLine == 0))
            break;
        add(next, lines.Number());
        before = lines;
    }
    lines = before;

    GridReading grid;
    grid.lone = rowLines == 1 && badLine != 0;
    if (rowLines >= kRowCells && badLine == 0) {
        if (reading.format.empty())
            reading.format = ruled || separated ? FORMAT_PRINTED : FORMAT_SDK;
        MakeCluesOfDigits(reading.cells);
        reading.puzzles = 1;
        grid.reading = reading;
    } else if (allOnePiece && cells == kCells) {
        grid.reading = Read(pieces, FORMAT_LINE);
    } else if (cells != kCells) {
        grid.reading =
            RefusedCount(cells, TRANSLATABLE_COUNT("Puzzles", "It is not a puzzle: it holds %n cell."),
                         TRANSLATABLE_COUNT("Puzzles", "It is not a puzzle: it holds %n cells."));
    } else {
        grid.reading = Refused(
            FillArguments(Translate("Puzzles", "It is not a puzzle: line %1 is not a row of 9 cells."),
                          {std::to_string(badLine)}));
    }
    return grid;
}

// --- Drawn grids whose empty cells are blanks ---
//
// Drawn grids often leave an empty cell blank: "| 5 3   |   7   |" or "║ 5 │   │ 7 ║", or an
// empty field between tabs. Such a grid is read by where its cells stand, and only where
// that is certain: rows of fields between bars at the same columns in every row, one cell a
// field or three a field placed by the thirds of the field they stand in; rows of nine
// tab- or comma-separated fields; rows of single characters separated by blanks whose cells
// stand in nine columns in all. A blank counts as an empty cell only inside its row, never
// past the end of the line.

enum class DrawnLayout { Unknown, Bars, Fields, Spaced };

struct DrawnGrid {
    std::optional<GameCells> cells; // the cells, when the rows read
    bool blankCells = false;        // blank cells show, whether or not they could be placed
};

using DrawnRows = std::array<std::string_view, kRowCells>;

// Bars and blanks alone: a row of empty cells in a grid with bars, a rule in any other.
bool IsBarsAndBlanks(std::string_view text)
{
    for (const char ch : text)
        if (ch != '|' && !IsBlank(ch))
            return false;
    return true;
}

// The nine fields of a row split at each `separator`, each blank or one cell character, or nothing.
std::optional<std::array<char, kRowCells>> SplitFields(std::string_view row, char separator)
{
    std::array<char, kRowCells> cells{};
    std::size_t field = 0;
    for (std::size_t start = 0;; ++field) {
        const std::size_t end = std::min(row.find(separator, start), row.size());
        const std::string_view content = Trim(row.substr(start, end - start));
        if (field >= kRowCells || content.size() > 1 || (content.size() == 1 && !IsCell(content[0])))
            return std::nullopt;
        cells[field] = content.empty() ? ' ' : content[0];
        if (end == row.size())
            break;
        start = end + 1;
    }
    if (field + 1 != kRowCells)
        return std::nullopt;
    return cells;
}

// A row of nine empty fields between tabs or commas.
bool IsEmptyFieldRow(std::string_view line)
{
    for (const char ch : line)
        if (!IsBlank(ch) && ch != ',')
            return false;
    return SplitFields(line, '\t') || SplitFields(line, ',');
}

// Whether a field between separators holds nothing but blanks.
bool HasEmptyField(std::string_view row, char separator)
{
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(row.find(separator, start), row.size());
        if (Trim(row.substr(start, end - start)).empty())
            return true;
        if (end == row.size())
            return false;
        start = end + 1;
    }
}

std::vector<std::size_t> BarsOf(std::string_view row)
{
    std::vector<std::size_t> bars;
    for (std::size_t at = 0; at < row.size(); ++at)
        if (row[at] == '|')
            bars.push_back(at);
    return bars;
}

// Whether the row has only cell characters and blanks beside its bars, and no two cells side by
// side unless `touching`.
bool HoldsCellsOnly(std::string_view row, bool touching)
{
    for (std::size_t at = 0; at < row.size(); ++at) {
        if (row[at] == '|' || IsBlank(row[at]))
            continue;
        if (!IsCell(row[at]) || (!touching && at > 0 && IsCell(row[at - 1])))
            return false;
    }
    return true;
}

DrawnGrid ReadFieldRows(const DrawnRows& rows, std::size_t count, char separator)
{
    DrawnGrid grid;
    GameCells cells{};
    for (std::size_t row = 0; row < count; ++row) {
        const std::array<char, kRowCells> fields = *SplitFields(rows[row], separator);
        for (std::size_t column = 0; column < kRowCells; ++column) {
            grid.blankCells = grid.blankCells || fields[column] == ' ';
            cells[row * kRowCells + column].digit = DigitOf(fields[column]);
        }
    }
    if (count == kRowCells)
        grid.cells = cells;
    return grid;
}

// One field of a row with bars: columns [start, end) of the line, which holds `cells` cells.
struct BarField {
    long start = 0;
    long end = 0;
    std::size_t cells = 1;
    bool inner = true; // between two bars
};

// The fields the bars make: nine or three between bars, or with no bar at either end, the
// outer ones as wide as the inner.
std::vector<BarField> BarFieldsOf(const std::vector<std::size_t>& bars)
{
    std::vector<BarField> fields;
    const std::size_t count = bars.size();
    if (count >= 2 && (count - 1 == kRowCells || count - 1 == 3)) {
        for (std::size_t i = 0; i + 1 < count; ++i)
            fields.push_back({static_cast<long>(bars[i]) + 1, static_cast<long>(bars[i + 1]),
                              kRowCells / (count - 1), true});
    } else if (count + 1 == kRowCells || count + 1 == 3) {
        const std::size_t cells = kRowCells / (count + 1);
        const long first = static_cast<long>(bars.front());
        const long last = static_cast<long>(bars.back());
        // One cell a field: the outer fields reach to the ends of the line.
        const long width = cells == 1 ? first : static_cast<long>(bars[1]) - first - 1;
        fields.push_back({first - width, first, cells, false});
        for (std::size_t i = 0; i + 1 < count; ++i)
            fields.push_back({static_cast<long>(bars[i]) + 1, static_cast<long>(bars[i + 1]), cells, true});
        fields.push_back(
            {last + 1, cells == 1 ? std::numeric_limits<long>::max() : last + 1 + width, cells, false});
    }
    return fields;
}

DrawnGrid ReadBarRows(const DrawnRows& rows, std::size_t count, const std::vector<std::size_t>& bars)
{
    DrawnGrid grid;
    const std::vector<BarField> fields = BarFieldsOf(bars);
    if (fields.empty())
        return grid;
    // Where each field's cells stand, over all rows: the offsets used in the field.
    std::vector<std::vector<bool>> used(fields.size());
    bool placeable = true;
    for (std::size_t row = 0; row < count; ++row) {
        const std::string_view line = rows[row];
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (line[at] == '|' || IsBlank(line[at]))
                continue;
            const long column = static_cast<long>(at);
            const auto field = std::find_if(fields.begin(), fields.end(), [column](const BarField& f) {
                return column >= f.start && column < f.end;
            });
            if (field == fields.end()) {
                placeable = false; // a cell outside every field: beyond the bars at either end
                continue;
            }
            auto& offsets = used[static_cast<std::size_t>(field - fields.begin())];
            const auto offset = static_cast<std::size_t>(column - field->start);
            if (offsets.size() <= offset)
                offsets.resize(offset + 1);
            offsets[offset] = true;
        }
    }
    // Each offset used in a field as the cell it stands for: its rank when the field shows all
    // its cells somewhere, else the third of the field it falls in, as long as no two offsets
    // fall in the same one.
    std::vector<std::vector<int>> cellAt(fields.size());
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const BarField& field = fields[f];
        std::size_t distinct = 0;
        for (const bool use : used[f])
            distinct += use ? 1 : 0;
        cellAt[f].assign(used[f].size(), -1);
        int previous = -1;
        for (std::size_t offset = 0, rank = 0; offset < used[f].size(); ++offset) {
            if (!used[f][offset])
                continue;
            const long width = field.end - field.start;
            const int cell = field.cells == 1 ? 0
                             : distinct == field.cells
                                 ? static_cast<int>(rank)
                                 : static_cast<int>(static_cast<long>(offset) * 3 / width);
            if (field.cells > 1 && (cell <= previous || distinct > field.cells))
                placeable = false;
            cellAt[f][offset] = cell;
            previous = cell;
            ++rank;
        }
    }
    GameCells cells{};
    for (std::size_t row = 0; row < count; ++row) {
        const std::string_view line = rows[row];
        std::size_t column = 0;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const BarField& field = fields[f];
            std::array<char, 3> shown{};
            std::size_t held = 0;
            for (long at = std::max(field.start, 0L); at < field.end && at < static_cast<long>(line.size());
                 ++at) {
                const char ch = line[static_cast<std::size_t>(at)];
                if (IsBlank(ch) || ch == '|')
                    continue;
                const int cell = cellAt[f][static_cast<std::size_t>(at - field.start)];
                if (cell >= 0 && static_cast<std::size_t>(cell) < field.cells &&
                    shown[static_cast<std::size_t>(cell)] == 0)
                    shown[static_cast<std::size_t>(cell)] = ch;
                else
                    placeable = false;
                ++held;
            }
            if (held < field.cells) {
                grid.blankCells = grid.blankCells || (field.inner && field.end > field.start);
                // An outer field's blank cells must lie inside the line: a lone cell anywhere
                // beyond the bar, three in a field as wide as the inner ones.
                const long size = static_cast<long>(line.size());
                const bool covered =
                    field.inner || (field.cells == 1 ? std::max(field.start, 0L) < std::min(field.end, size)
                                                     : field.start >= 0 && field.end <= size);
                placeable = placeable && covered;
            }
            for (std::size_t cell = 0; cell < field.cells && column < kRowCells; ++cell, ++column)
                cells[row * kRowCells + column].digit = DigitOf(shown[cell]);
        }
    }
    if (count == kRowCells && placeable)
        grid.cells = cells;
    return grid;
}

DrawnGrid ReadSpacedRows(const DrawnRows& rows, std::size_t count)
{
    std::vector<std::size_t> columns; // every column where a row shows a cell
    for (std::size_t row = 0; row < count; ++row)
        for (std::size_t at = 0; at < rows[row].size(); ++at)
            if (!IsBlank(rows[row][at]))
                columns.push_back(at);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    const std::size_t left = columns.empty() ? 0 : columns.front();

    DrawnGrid grid;
    // A row that lacks cells and has a wider stretch of blanks (between cells, or from the
    // grid's left edge to its first cell) than any row that shows all nine leaves cells blank.
    std::size_t fullRowGap = 2;
    std::size_t shortRowGap = 0;
    bool placeable = columns.size() == kRowCells;
    GameCells cells{};
    for (std::size_t row = 0; row < count; ++row) {
        const std::string_view line = rows[row];
        std::size_t held = 0;
        std::size_t gap = 0;
        std::size_t widest = 0;
        for (std::size_t at = left; at < line.size(); ++at) {
            if (IsBlank(line[at])) {
                ++gap;
                continue;
            }
            widest = std::max(widest, gap);
            gap = 0;
            ++held;
        }
        if (held == kRowCells)
            fullRowGap = std::max(fullRowGap, widest);
        else
            shortRowGap = std::max(shortRowGap, widest);
        for (std::size_t column = 0; placeable && column < kRowCells; ++column) {
            if (columns[column] >= line.size())
                placeable = false; // past the end of the line: no blank shows the cell
            else
                cells[row * kRowCells + column].digit = DigitOf(line[columns[column]]);
        }
    }
    grid.blankCells = shortRowGap > fullRowGap;
    if (count == kRowCells && placeable)
        grid.cells = cells;
    return grid;
}

// Whether the row belongs to a grid of the layout: bars at the same columns, nine separated
// fields, or single cell characters between blanks.
bool FitsLayout(std::string_view row, DrawnLayout layout, const std::vector<std::size_t>& bars,
                char separator)
{
    switch (layout) {
    case DrawnLayout::Bars:
        return HoldsCellsOnly(row, true) && BarsOf(row) == bars;
    case DrawnLayout::Fields:
        return SplitFields(row, separator).has_value();
    case DrawnLayout::Spaced:
        return row.find_first_of("\t|") == std::string_view::npos && HoldsCellsOnly(row, false);
    case DrawnLayout::Unknown:
        break;
    }
    return false;
}

// The grid of rows with blank cells that starts at `lines`, rule lines before it included; its
// first row decides the layout, and the grid ends at the ninth row or a line that does not fit.
DrawnGrid ReadDrawnGrid(LineReader lines)
{
    DrawnRows rows{};
    std::size_t count = 0;
    DrawnLayout layout = DrawnLayout::Unknown;
    std::vector<std::size_t> bars;
    char separator = 0;
    bool endsInBlankFields = false;
    std::string_view line;
    while (count < kRowCells && lines.Next(line)) {
        const std::string_view trimmed = Trim(line);
        if (!trimmed.empty() && trimmed.front() == '#')
            continue;
        const std::string_view row = line.substr(0, line.find('#'));
        const std::string_view body = Trim(row);
        // Blank lines and rules pass, but not a row of empty fields, nor one of empty cells
        // between bars.
        const bool bareRow = (layout == DrawnLayout::Fields && SplitFields(row, separator)) ||
                             (layout == DrawnLayout::Unknown && IsEmptyFieldRow(row)) ||
                             ((layout == DrawnLayout::Unknown || layout == DrawnLayout::Bars) &&
                              !body.empty() && IsBarsAndBlanks(body));
        if (!bareRow && (body.empty() || IsRuleLine(body)))
            continue;
        if (layout == DrawnLayout::Unknown) {
            separator = row.find('\t') != std::string_view::npos  ? '\t'
                        : row.find(',') != std::string_view::npos ? ','
                                                                  : '\0';
            layout = row.find('|') != std::string_view::npos ? DrawnLayout::Bars
                     : separator != 0                        ? DrawnLayout::Fields
                                                             : DrawnLayout::Spaced;
            bars = BarsOf(row);
        }
        if (!FitsLayout(row, layout, bars, separator)) {
            // A row of fields that leaves some empty but has not nine, as when an editor
            // took the blanks off its end.
            endsInBlankFields = layout == DrawnLayout::Fields && HasEmptyField(row, separator);
            break;
        }
        rows[count++] = row;
    }
    DrawnGrid grid;
    switch (layout) {
    case DrawnLayout::Bars:
        grid = ReadBarRows(rows, count, bars);
        break;
    case DrawnLayout::Fields:
        grid = ReadFieldRows(rows, count, separator);
        break;
    case DrawnLayout::Spaced:
        grid = ReadSpacedRows(rows, count);
        break;
    case DrawnLayout::Unknown:
        break;
    }
    grid.blankCells = grid.blankCells || endsInBlankFields;
    return grid;
}
} // namespace

PuzzleReading ReadPuzzleText(std::string_view text)
{
    const DecodedText decoded = DecodeText(text.substr(0, PUZZLE_TEXT_READ_LIMIT));
    if (decoded.binary)
        return Refused(Translate("Puzzles", "It is not a puzzle: it holds binary data, not text."));
    LineReader lines(decoded.chars);
    std::optional<PuzzleReading> loneLine; // why a lone line passed over is not a puzzle
    std::optional<LineReader> leadIn;      // before the blank lines, comments and rules just passed
    bool anyText = false;
    std::string_view line;
    for (LineReader before = lines; lines.Next(line); before = lines) {
        const std::string_view trimmed = Trim(line);
        const std::string_view body = Body(line);
        anyText = anyText || !trimmed.empty();
        if (trimmed.empty() || IsRuleLine(body) || IsEmptyFieldRow(line)) {
            if (!leadIn)
                leadIn = before;
            continue;
        }
        const LineReader gridStart = leadIn.value_or(before);
        leadIn.reset();
        if (const std::size_t board = LinkBoard(trimmed); board != std::string_view::npos)
            return ReadLink(trimmed, board);
        if (IsHodokuLine(trimmed))
            return ReadHodoku(trimmed);
        if (const std::optional<GameCells> run = FindRun(line))
            return ReadLines(*run, lines);
        if (!IsRowLine(body))
            continue;
        LineReader afterFirst = lines;
        GridReading grid = ReadGrid(body, lines.Number(), lines);
        if (grid.reading.problem.empty())
            return grid.reading;
        if (const std::optional<GameCells> blankRun = BlankRun(line))
            return ReadLines(*blankRun, afterFirst);
        if (!grid.lone) {
            // Perhaps a drawn grid that leaves its empty cells blank.
            const DrawnGrid drawn = ReadDrawnGrid(gridStart);
            if (drawn.cells)
                return Read(*drawn.cells, FORMAT_PRINTED);
            if (drawn.blankCells)
                return Refused(Translate("Puzzles", "It is not a puzzle: blank cells need a dot or a zero."));
            return grid.reading;
        }
        if (!loneLine)
            loneLine = grid.reading;
    }
    if (loneLine)
        return *loneLine;
    return Refused(anyText ? Translate("Puzzles", "It is not a puzzle: it holds no grid.")
                           : Translate("Puzzles", "It is not a puzzle: it is empty."));
}
