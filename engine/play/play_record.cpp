// play_record.cpp: the counts, and the lines of the record's file.
#include "play_record.h"

#include <algorithm>
#include <charconv>

#include "translation.h"

namespace {

constexpr std::string_view kHeader = "Cellwright record of play 1";
constexpr std::string_view kHeaderStart = "Cellwright record of play ";

bool Named(std::string_view line, std::string_view name)
{
    return line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ' ';
}

// The blank-separated numbers of a line after its name; false when it holds anything else.
bool Numbers(std::string_view line, std::string_view name, std::vector<std::int64_t>& numbers)
{
    line.remove_prefix(name.size());
    numbers.clear();
    while (!line.empty()) {
        if (line.front() != ' ')
            return false;
        line.remove_prefix(1);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || end == line.data() || value < -1)
            return false;
        numbers.push_back(value);
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    }
    return true;
}

bool IsKind(std::int64_t kind) { return kind >= 0 && kind < PUZZLE_KINDS; }

} // namespace

int KindOfGrade(int grade) { return grade >= 1 && grade < PUZZLE_KINDS ? grade : 0; }

const char* KindName(int kind)
{
    static constexpr const char* names[PUZZLE_KINDS] = {
        TRANSLATABLE("Grades", "Other"), TRANSLATABLE("Grades", "Easy"),   TRANSLATABLE("Grades", "Medium"),
        TRANSLATABLE("Grades", "Hard"),  TRANSLATABLE("Grades", "Expert"), TRANSLATABLE("Grades", "Extreme")};
    return names[KindOfGrade(kind)];
}

void CountStarted(PlayRecord& record, int grade)
{
    ++record.kinds[static_cast<std::size_t>(KindOfGrade(grade))].started;
}

bool CountSolved(PlayRecord& record, int grade, std::int64_t seconds, bool helped, std::int64_t day)
{
    const int kind = KindOfGrade(grade);
    KindRecord& counted = record.kinds[static_cast<std::size_t>(kind)];
    ++counted.solved;
    if (day != record.lastSolvedDay) {
        record.streak = day == record.lastSolvedDay + 1 && record.lastSolvedDay >= 0 ? record.streak + 1 : 1;
        record.lastSolvedDay = day;
    }
    if (helped)
        return false;
    const std::int64_t best = BestSeconds(counted);
    ++counted.solvedUnhelped;
    counted.unhelpedSeconds.push_back(seconds);
    return kind != 0 && best >= 0 && seconds < best;
}

std::int64_t BestSeconds(const KindRecord& kind)
{
    if (kind.unhelpedSeconds.empty())
        return -1;
    return *std::min_element(kind.unhelpedSeconds.begin(), kind.unhelpedSeconds.end());
}

std::int64_t MedianSeconds(const KindRecord& kind)
{
    if (kind.unhelpedSeconds.empty())
        return -1;
    std::vector<std::int64_t> sorted = kind.unhelpedSeconds;
    std::sort(sorted.begin(), sorted.end());
    return sorted[(sorted.size() - 1) / 2];
}

int CurrentStreak(const PlayRecord& record, std::int64_t today)
{
    if (record.lastSolvedDay < 0 || today - record.lastSolvedDay > 1)
        return 0;
    return record.streak;
}

std::string WritePlayRecord(const PlayRecord& record)
{
    std::string text = std::string(kHeader) + "\n";
    for (int kind = 0; kind < PUZZLE_KINDS; ++kind) {
        const KindRecord& counted = record.kinds[static_cast<std::size_t>(kind)];
        text += "kind " + std::to_string(kind) + " " + std::to_string(counted.started) + " " +
                std::to_string(counted.solved) + " " + std::to_string(counted.solvedUnhelped) + "\n";
        text += "times " + std::to_string(kind);
        for (const std::int64_t seconds : counted.unhelpedSeconds)
            text += " " + std::to_string(seconds);
        text += "\n";
    }
    text += "streak " + std::to_string(record.streak) + " " + std::to_string(record.lastSolvedDay) + "\n";
    return text;
}

bool ReadPlayRecord(std::string_view text, PlayRecord& record)
{
    record = {};
    PlayRecord read;
    bool header = false;
    std::vector<std::int64_t> numbers;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!header) {
            if (line != kHeader)
                return false;
            header = true;
        } else if (line.substr(0, kHeaderStart.size()) == kHeaderStart) {
            return false;
        } else if (Named(line, "kind")) {
            if (!Numbers(line, "kind", numbers) || numbers.size() != 4 || !IsKind(numbers[0]))
                return false;
            KindRecord& kind = read.kinds[static_cast<std::size_t>(numbers[0])];
            kind.started = static_cast<int>(numbers[1]);
            kind.solved = static_cast<int>(numbers[2]);
            kind.solvedUnhelped = static_cast<int>(numbers[3]);
        } else if (Named(line, "times")) {
            if (!Numbers(line, "times", numbers) || numbers.empty() || !IsKind(numbers[0]))
                return false;
            read.kinds[static_cast<std::size_t>(numbers[0])].unhelpedSeconds.assign(numbers.begin() + 1,
                                                                                    numbers.end());
        } else if (Named(line, "streak")) {
            if (!Numbers(line, "streak", numbers) || numbers.size() != 2)
                return false;
            read.streak = static_cast<int>(numbers[0]);
            read.lastSolvedDay = numbers[1];
        }
    }
    if (!header)
        return false;
    record = read;
    return true;
}
