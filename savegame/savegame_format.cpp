// savegame_format.cpp: writing the 81 records and reading them back as a text-mode stream.
#include "savegame_format.h"

#include <string>

namespace {

constexpr char kCtrlZ = '\x1A';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBinaryControl(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    const bool textControl = byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
    return (byte < 0x20 && !textControl) || byte == 0x7F;
}

// Whether the record starts, after blanks and one sign, with a digit.
bool HasNumber(std::string_view record)
{
    std::size_t at = record.find_first_not_of(" \t\n\v\f\r");
    if (at != std::string_view::npos && (record[at] == '+' || record[at] == '-'))
        ++at;
    return at < record.size() && record[at] >= '0' && record[at] <= '9';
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

    // The next line like fgets with a 50-character buffer: up to and including its line
    // feed, but at most SAVED_RECORD_MAX_CHARS characters. Empty at the end of the file.
    std::string NextLine()
    {
        std::string line;
        while (line.size() < SAVED_RECORD_MAX_CHARS && !AtEnd()) {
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

std::string WriteSavedGame(const SavedValues& values)
{
    std::string bytes;
    bytes.reserve(SAVED_GAME_SIZE);
    for (const int value : values) {
        bytes.push_back(static_cast<char>('0' + (value >= 0 && value <= 9 ? value : 0)));
        bytes += "\r\r\n";
    }
    return bytes;
}

SavedGameReading ReadSavedGame(std::string_view bytes)
{
    const auto refuse = [](const std::string& why) {
        SavedGameReading refused;
        refused.problem = "It is not a saved game: " + why;
        return refused;
    };
    bytes = bytes.substr(0, SAVED_GAME_READ_LIMIT);
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    TextModeReader reader(bytes);
    if (reader.AtEnd())
        return refuse("the file is empty.");
    SavedGameReading reading;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (reader.AtEnd())
            return refuse("it ends after " + std::to_string(cell) + " of " + std::to_string(CELL_COUNT) +
                          " cells.");
        const std::string record = reader.NextLine();
        for (const char ch : record)
            if (IsBinaryControl(ch))
                return refuse("it holds binary data, not text.");
        if (!HasNumber(record))
            return refuse("line " + std::to_string(cell + 1) + " has no number.");
        reading.values[static_cast<std::size_t>(cell)] = CellValueFromText(record);
    }
    return reading;
}
