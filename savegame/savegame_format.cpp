// savegame_format.cpp: writing the 81 records and reading them back as a text-mode stream.
#include "savegame_format.h"

#include <string>

#include "translation.h"

namespace {

constexpr char kCtrlZ = '\x1A';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBinaryControl(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    const bool textControl = byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
    return (byte < 0x20 && !textControl) || byte == 0x7F;
}

bool IsDecimal(char ch) { return ch >= '0' && ch <= '9'; }

bool IsCWhiteSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// The number a record starts with, after blanks: one optional sign and its digits. Empty
// when the record has no number.
std::string_view LeadingNumber(std::string_view record)
{
    const std::size_t start = record.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos)
        return {};
    std::size_t end = start;
    if (record[end] == '+' || record[end] == '-')
        ++end;
    const std::size_t digits = end;
    while (end < record.size() && IsDecimal(record[end]))
        ++end;
    return end == digits ? std::string_view() : record.substr(start, end - start);
}

// Whether the number is 0 to 9, leading zeros and a plus sign allowed ("05", "+5", "-0").
bool IsOneDigit(std::string_view number)
{
    const bool negative = number[0] == '-';
    if (number[0] == '+' || number[0] == '-')
        number.remove_prefix(1);
    const std::size_t first = number.find_first_not_of('0');
    if (first == std::string_view::npos)
        return true;
    return !negative && first == number.size() - 1;
}

char OriginLetter(Origin origin)
{
    switch (origin) {
    case Origin::Clue:
        return 'c';
    case Origin::Player:
        return 'p';
    case Origin::Help:
        return 'h';
    case Origin::Empty:
        break;
    }
    return '.';
}

// The origins line's 81 letters, or false when it does not fit the digits.
bool ReadOrigins(std::string_view letters, GameCells& cells)
{
    if (letters.size() != CELL_COUNT)
        return false;
    GameCells read = cells;
    for (std::size_t cell = 0; cell < CELL_COUNT; ++cell) {
        const char letter = letters[cell];
        Origin origin = Origin::Empty;
        if (letter == 'c')
            origin = Origin::Clue;
        else if (letter == 'p')
            origin = Origin::Player;
        else if (letter == 'h')
            origin = Origin::Help;
        else if (letter != '.')
            return false;
        if ((origin == Origin::Empty) != (read[cell].digit == 0))
            return false;
        read[cell].origin = origin;
    }
    cells = read;
    return true;
}

// The marks line's 81 fields, or false when it does not fit the digits.
bool ReadMarks(std::string_view fields, GameCells& cells)
{
    GameCells read = cells;
    std::size_t cell = 0;
    while (!fields.empty()) {
        const std::size_t blank = fields.find(' ');
        const std::string_view field = fields.substr(0, blank);
        fields = blank == std::string_view::npos ? std::string_view() : fields.substr(blank + 1);
        if (field.empty() || cell == CELL_COUNT)
            return false;
        DigitSet marks = 0;
        if (field != "0") {
            for (const char ch : field) {
                if (ch < '1' || ch > '9')
                    return false;
                marks |= DigitSetOf(ch - '0');
            }
        }
        if (marks != 0 && read[cell].digit != 0)
            return false;
        read[cell++].marks = marks;
    }
    if (cell != CELL_COUNT)
        return false;
    cells = read;
    return true;
}

// Reads bytes the way a Windows text-mode stream hands them out: CR LF becomes LF, any other
// CR is kept, and Ctrl-Z ends the file.
class TextModeReader {
public:
    explicit TextModeReader(std::string_view bytes) : bytes_(bytes.substr(0, bytes.find(kCtrlZ))) {}

    bool AtEnd() const { return at_ >= bytes_.size(); }

    char Next()
    {
        const char ch = bytes_[at_++];
        if (ch == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n') {
            ++at_;
            return '\n';
        }
        return ch;
    }

    // The next line like fgets with a buffer of capacity + 1 characters: up to and
    // including its line feed, but at most capacity characters. Empty at the end of the file.
    std::string NextLine(std::size_t capacity = SAVED_RECORD_MAX_CHARS)
    {
        std::string line;
        while (line.size() < capacity && !AtEnd()) {
            line.push_back(Next());
            if (line.back() == '\n')
                break;
        }
        return line;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

} // namespace

int RecordValue(std::string_view record)
{
    std::size_t at = 0;
    while (at < record.size() && IsCWhiteSpace(record[at]))
        ++at;
    bool negative = false;
    if (at < record.size() && (record[at] == '+' || record[at] == '-')) {
        negative = record[at] == '-';
        ++at;
    }
    // Only 0..9 matter, so the magnitude stops growing once it passes 9: a long run of
    // digits can never overflow, and leading zeros ("0005") still read as their value.
    int magnitude = 0;
    for (; at < record.size() && IsDecimal(record[at]); ++at) {
        magnitude = magnitude * 10 + (record[at] - '0');
        if (magnitude > 9)
            return 0;
    }
    if (negative && magnitude != 0)
        return 0;
    return magnitude;
}

std::string WriteSavedRecords(const GameCells& cells)
{
    std::string bytes;
    bytes.reserve(SAVED_GAME_SIZE);
    for (const CellState& state : cells) {
        bytes.push_back(static_cast<char>('0' + (IsDigit(state.digit) ? state.digit : 0)));
        bytes += "\r\r\n";
    }
    return bytes;
}

std::string WriteSavedGame(const GameCells& cells)
{
    std::string origins;
    std::string marks;
    for (std::size_t cell = 0; cell < CELL_COUNT; ++cell) {
        origins += OriginLetter(cells[cell].digit == 0 ? Origin::Empty : cells[cell].origin);
        if (cell > 0)
            marks += ' ';
        const DigitSet set = cells[cell].digit == 0 ? cells[cell].marks : DigitSet{0};
        if (set == 0)
            marks += '0';
        for (int digit = 1; digit <= 9; ++digit)
            if (set & DigitSetOf(digit))
                marks += static_cast<char>('0' + digit);
    }
    return WriteSavedRecords(cells) + SAVED_GAME_HEADER + "\r\r\n" + "origins " + origins + "\r\r\n" +
           "marks " + marks + "\r\r\n";
}

SavedGameReading ReadSavedGame(std::string_view bytes)
{
    // The reason as a whole sentence in the player's language.
    const auto refuse = [](const std::string& why) {
        SavedGameReading refused;
        refused.problem = why;
        return refused;
    };
    bytes = bytes.substr(0, SAVED_GAME_FILE_LIMIT);
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    // The records never reach past SAVED_GAME_READ_LIMIT (see there), so reading them from
    // the longer text reads the same.
    TextModeReader reader(bytes);
    if (reader.AtEnd())
        return refuse(Translate("Files", "It is not a saved game: the file is empty."));
    SavedGameReading reading;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (reader.AtEnd())
            return refuse(
                FillArguments(Translate("Files", "It is not a saved game: it ends after %1 of %2 cells."),
                              {std::to_string(cell), std::to_string(CELL_COUNT)}));
        const std::string record = reader.NextLine();
        for (const char ch : record)
            if (IsBinaryControl(ch))
                return refuse(Translate("Files", "It is not a saved game: it holds binary data, not text."));
        const std::string_view number = LeadingNumber(record);
        if (number.empty())
            return refuse(FillArguments(Translate("Files", "It is not a saved game: line %1 has no number."),
                                        {std::to_string(cell + 1)}));
        if (!IsOneDigit(number))
            return refuse(
                FillArguments(Translate("Files", "It is not a saved game: line %1 holds %2, not a digit."),
                              {std::to_string(cell + 1), number}));
        const int value = RecordValue(record);
        reading.cells[static_cast<std::size_t>(cell)] = {static_cast<std::uint8_t>(value),
                                                         value != 0 ? Origin::Clue : Origin::Empty, 0};
    }
    // Cellwright's own lines, wherever they start after the records.
    bool inOwnLines = false;
    while (!reader.AtEnd()) {
        std::string line = reader.NextLine(SAVED_GAME_OWN_LINES_LIMIT);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        const std::string_view text(line);
        if (text == SAVED_GAME_HEADER) {
            inOwnLines = true;
        } else if (inOwnLines && text.substr(0, 8) == "origins ") {
            ReadOrigins(text.substr(8), reading.cells);
        } else if (inOwnLines && text.substr(0, 6) == "marks ") {
            ReadMarks(text.substr(6), reading.cells);
        }
    }
    return reading;
}
