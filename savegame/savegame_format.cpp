// savegame_format.cpp: writing the 81 records and reading them back as a text-mode stream.
#include "savegame_format.h"

#include <string>

namespace {

constexpr char kCtrlZ = '\x1A';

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

SavedValues ReadSavedGame(std::string_view bytes)
{
    SavedValues values{};
    TextModeReader reader(bytes.substr(0, SAVED_GAME_READ_LIMIT));
    for (int& value : values) {
        if (reader.AtEnd())
            break;
        // A NUL byte ends a line's text as it would in a C string; the reading rule stops
        // at it like at any other non-digit, so it needs no case of its own.
        value = CellValueFromText(reader.NextLine());
    }
    return values;
}
