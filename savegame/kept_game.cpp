// kept_game.cpp: the saved game's bytes and the lines after them.
#include "kept_game.h"

#include <charconv>
#include <vector>

#include "savegame_format.h"

namespace {

constexpr std::string_view kHeaderStart = "Cellwright saved game ";
constexpr std::string_view kLineEnd = "\r\r\n";

// The lines after the 81 records, without their line ends.
std::vector<std::string_view> LinesOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

// The blank-separated numbers of a line after its name, or false when it holds other text.
bool NumbersAfter(std::string_view line, std::string_view name, std::vector<long long>& numbers)
{
    if (line.substr(0, name.size()) != name)
        return false;
    line.remove_prefix(name.size());
    numbers.clear();
    while (!line.empty()) {
        if (line.front() != ' ')
            return false;
        line.remove_prefix(1);
        long long value = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || end == line.data())
            return false;
        numbers.push_back(value);
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    }
    return true;
}

bool IsFlag(long long value) { return value == 0 || value == 1; }

} // namespace

std::string WriteKeptGame(const KeptGame& game)
{
    const PuzzleProgress& progress = game.progress;
    return WriteSavedGame(game.cells) + "progress " + std::to_string(progress.timed ? 1 : 0) + " " +
           std::to_string(progress.playedMs) + " " + std::to_string(progress.grade) + " " +
           std::to_string(progress.helped ? 1 : 0) + " " + std::to_string(progress.solveCounted ? 1 : 0) +
           std::string(kLineEnd) + "paused " + (game.paused ? "1" : "0") + std::string(kLineEnd) + "pencil " +
           (game.pencilMode ? "1" : "0") + std::string(kLineEnd);
}

KeptGameReading ReadKeptGame(std::string_view bytes)
{
    KeptGameReading reading;
    const auto refuse = [&reading](const char* why) {
        reading = {};
        reading.problem = std::string("It is not a kept game: ") + why;
        return reading;
    };
    const SavedGameReading saved = ReadSavedGame(bytes);
    if (!saved.problem.empty())
        return refuse("its cells cannot be read.");
    // Cellwright's own lines follow the records; a kept game has every one of them.
    const std::size_t own = bytes.find(kHeaderStart);
    if (own == std::string_view::npos)
        return refuse("it has no lines of Cellwright's own.");
    bool header = false;
    bool origins = false;
    bool marks = false;
    bool progress = false;
    bool paused = false;
    bool pencil = false;
    std::vector<long long> numbers;
    for (const std::string_view line : LinesOf(bytes.substr(own))) {
        if (line.substr(0, kHeaderStart.size()) == kHeaderStart) {
            if (line != SAVED_GAME_HEADER)
                return refuse("a newer version of Cellwright kept it.");
            header = true;
        } else if (line.substr(0, 8) == "origins ") {
            origins = true;
        } else if (line.substr(0, 6) == "marks ") {
            marks = true;
        } else if (NumbersAfter(line, "progress", numbers)) {
            if (numbers.size() != 5 || !IsFlag(numbers[0]) || numbers[1] < 0 || numbers[2] < 0 ||
                numbers[2] > 9 || !IsFlag(numbers[3]) || !IsFlag(numbers[4]))
                return refuse("its progress line is damaged.");
            reading.game.progress = {numbers[0] == 1, numbers[1], static_cast<int>(numbers[2]),
                                     numbers[3] == 1, numbers[4] == 1};
            progress = true;
        } else if (NumbersAfter(line, "paused", numbers) && numbers.size() == 1 && IsFlag(numbers[0])) {
            reading.game.paused = numbers[0] == 1;
            paused = true;
        } else if (NumbersAfter(line, "pencil", numbers) && numbers.size() == 1 && IsFlag(numbers[0])) {
            reading.game.pencilMode = numbers[0] == 1;
            pencil = true;
        }
    }
    if (!header || !origins || !marks || !progress || !paused || !pencil)
        return refuse("some of its lines are missing or damaged.");
    // The origins and marks lines are read by the saved game's rules, which pass over a line
    // that does not fit the records; written by Cellwright, they always fit, so the game
    // saves back exactly as it was read.
    reading.game.cells = saved.cells;
    if (WriteSavedGame(saved.cells) != bytes.substr(0, bytes.find("progress ")))
        return refuse("its cells and their lines do not agree.");
    return reading;
}
