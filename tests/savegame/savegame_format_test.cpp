// savegame_format_test.cpp: the saved-game bytes, written exactly and read leniently.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "grid_text.h"
#include "savegame_format.h"

namespace {

using namespace std::string_literals;

SavedValues ValuesFromText(std::string_view text)
{
    SavedValues values{};
    for (std::size_t cell = 0; cell < values.size(); ++cell)
        values[cell] = text[cell] >= '1' && text[cell] <= '9' ? text[cell] - '0' : 0;
    return values;
}

std::string TextFromValues(const SavedValues& values)
{
    std::string text;
    for (const int value : values)
        text += value >= 1 && value <= 9 ? static_cast<char>('0' + value) : '.';
    return text;
}

// The 81 digits of text, each followed by line_end.
std::string Records(std::string_view text, std::string_view lineEnd)
{
    std::string bytes;
    for (const char ch : text) {
        bytes += ch == '.' ? '0' : ch;
        bytes += lineEnd;
    }
    return bytes;
}

std::string Repeat(std::string_view line, int times)
{
    std::string bytes;
    for (int i = 0; i < times; ++i)
        bytes += line;
    return bytes;
}

TEST(WriteSavedGame, WritesExactBytes)
{
    SavedValues values{};
    values[0] = 5;
    const std::string bytes = WriteSavedGame(values);
    EXPECT_EQ(bytes.size(), 324u);
    EXPECT_EQ(bytes, std::string("5\r\r\n") + Repeat("0\r\r\n", 80));

    EXPECT_EQ(WriteSavedGame(ValuesFromText(FIRST_SOLUTION)), Records(FIRST_SOLUTION, "\r\r\n"));
}

TEST(WriteSavedGame, WritesOutOfRangeValuesAsEmpty)
{
    SavedValues values{};
    values[1] = 10;
    values[2] = -4;
    values[3] = 9;
    EXPECT_EQ(WriteSavedGame(values).substr(0, 16), "0\r\r\n0\r\r\n0\r\r\n9\r\r\n");
}

struct LoadCase {
    const char* name;
    std::string bytes;
    std::string cells; // 81 characters, '.' for an empty cell
};

void PrintTo(const LoadCase& test, std::ostream* out) { *out << test.name; }

std::string CellsWith(std::initializer_list<std::pair<int, char>> cells)
{
    std::string text(EMPTY_GRID);
    for (const auto& [index, digit] : cells)
        text[static_cast<std::size_t>(index)] = digit;
    return text;
}

// 81 records that each use up a whole 49-character record and two bytes for its line feed,
// so the last record ends one byte short of the read limit.
std::string LongestRecords()
{
    std::string bytes = Repeat(std::string(47, ' ') + "3\r\n", 80);
    bytes += std::string(47, ' ') + "7\r\n";
    return bytes;
}

const LoadCase kLoadCases[] = {
    {"WrittenByProgram", Records(FIRST_SOLUTION, "\r\r\n"), std::string(FIRST_SOLUTION)},
    {"CrLf", Records(FIRST_SOLUTION, "\r\n"), std::string(FIRST_SOLUTION)},
    {"LfOnly", Records(FIRST_SOLUTION, "\n"), std::string(FIRST_SOLUTION)},
    {"BlankPadded", Repeat("  \t4   \r\n", 81), std::string(81, '4')},
    {"TrailingText", "5 apples\n6,7\n8x\n", CellsWith({{0, '5'}, {1, '6'}, {2, '8'}})},
    {"NegativeAndTwoDigit", "-5\n12\n+3\n10\n09\n", CellsWith({{2, '3'}, {4, '9'}})},
    {"TenthLineIsRowOneColumnZero", Repeat("0\r\r\n", 9) + "7\r\r\n", CellsWith({{9, '7'}})},
    {"LongLineSplits", "1" + std::string(48, ' ') + "7 rest of the line\n2\n",
     CellsWith({{0, '1'}, {1, '7'}, {2, '2'}})},
    {"LineOfExactly49Characters", std::string(47, ' ') + "6\n5\n", CellsWith({{0, '6'}, {1, '5'}})},
    {"CtrlZEndsTheFile",
     "1\r\r\n2\r\r\n\x1A"
     "3\r\r\n4\r\r\n",
     CellsWith({{0, '1'}, {1, '2'}})},
    {"CtrlZInsideALine",
     "1\r\n2\x1A"
     "3\r\n4\r\n",
     CellsWith({{0, '1'}, {1, '2'}})},
    {"FewerThan81Lines", "1\n2\n3", CellsWith({{0, '1'}, {1, '2'}, {2, '3'}})},
    {"MoreThan81Lines", Records(FIRST_SOLUTION, "\n") + "9\n9\n9\n", std::string(FIRST_SOLUTION)},
    {"Zeros", Repeat("0\r\r\n", 81), std::string(EMPTY_GRID)},
    {"Empty", "", std::string(EMPTY_GRID)},
    {"NulBytes",
     "\0"
     "5\n5\0"
     "7\n\0\0\0\n8\n"s,
     CellsWith({{1, '5'}, {3, '8'}})},
    {"LoneCrDoesNotEndALine", "5\r6\n\r7\n", CellsWith({{0, '5'}, {1, '7'}})},
    {"CrAtEndOfFile", "4\r", CellsWith({{0, '4'}})},
    {"NumberTooLongForAnInteger", "99999999999999999999999\n-99999999999999999999\n3\n",
     CellsWith({{2, '3'}})},
    {"HighBytes",
     "\xFF\xFE"
     "5\n\xA0"
     "6\n7\xE9\n",
     CellsWith({{2, '7'}})},
    {"LongestRecords", LongestRecords(), std::string(80, '3') + "7"},
    {"LongestRecordsThenMore", LongestRecords() + "9\n9\n", std::string(80, '3') + "7"},
};

class LoadSavedGame : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadSavedGame, ReadsCells)
{
    EXPECT_EQ(TextFromValues(ReadSavedGame(GetParam().bytes)), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadSavedGame, testing::ValuesIn(kLoadCases),
                         [](const auto& test) { return test.param.name; });

TEST(ReadSavedGame, UsesNoByteBeyondTheReadLimit)
{
    // The longest 81 records there can be end just inside the limit, so nothing after it
    // can matter, however large the file.
    EXPECT_EQ(LongestRecords().size(), SAVED_GAME_READ_LIMIT - 1);
    EXPECT_EQ(TextFromValues(ReadSavedGame(LongestRecords() + std::string(1 << 20, '5'))),
              std::string(80, '3') + "7");
}

TEST(SavedGame, RoundTripsEveryDigitInEveryCell)
{
    for (int digit = 0; digit <= 9; ++digit) {
        SavedValues values{};
        for (std::size_t cell = 0; cell < values.size(); ++cell)
            values[cell] = static_cast<int>((cell + static_cast<std::size_t>(digit)) % 10);
        EXPECT_EQ(ReadSavedGame(WriteSavedGame(values)), values);
    }
}

} // namespace
