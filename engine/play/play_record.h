// play_record.h: the record of play: for each kind of puzzle, how many were started and
// solved, how many solved without help, the best and median times of those, and the
// current streak of days with a puzzle solved; and its text file, both ways.
//
// A kind is the grade a puzzle was made for (1 Easy to 5 Extreme), or 0 for every other
// puzzle: counted, typed, pasted or loaded. Times are whole seconds. The file, version 1,
// one line each, numbers separated by single blanks:
//
//   Cellwright record of play 1
//   kind 2 14 11 9            kind, started, solved, solved without help
//   times 2 312 290 401 ...   kind, then each time solved without help, in the order solved
//   streak 5 20806            days in a row with a puzzle solved, and the last such day
//                             (days since 1970-01-01, local time)
//
// A reader skips lines it does not know, so lines may be added under the same version.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int PUZZLE_KINDS = 6;

struct KindRecord {
    int started = 0;
    int solved = 0;
    int solvedUnhelped = 0;
    std::vector<std::int64_t> unhelpedSeconds; // in the order solved
    friend bool operator==(const KindRecord&, const KindRecord&) = default;
};

struct PlayRecord {
    std::array<KindRecord, PUZZLE_KINDS> kinds{};
    int streak = 0;
    std::int64_t lastSolvedDay = -1; // -1 before the first solve
    friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

// The kind a puzzle of this grade counts under: the grade, or 0 for any other value.
int KindOfGrade(int grade);
// "Easy" ... "Extreme", "Other", in English: shown as Translate("Grades", name).
const char* KindName(int kind);

void CountStarted(PlayRecord& record, int grade);
// Counts a solve in seconds on day; true when it is solved without help faster than every
// earlier such solve of a graded kind (not the first: there is nothing to beat).
bool CountSolved(PlayRecord& record, int grade, std::int64_t seconds, bool helped, std::int64_t day);
// -1 when there is no time.
std::int64_t BestSeconds(const KindRecord& kind);
// The lower middle one of an even number.
std::int64_t MedianSeconds(const KindRecord& kind);
// The streak as it stands on today: 0 once a whole day has passed without a solve.
int CurrentStreak(const PlayRecord& record, std::int64_t today);

std::string WritePlayRecord(const PlayRecord& record);
// False, leaving record empty, when the text is no record of play or from a newer version.
bool ReadPlayRecord(std::string_view text, PlayRecord& record);
