// text_decoding_test.cpp: bytes of each encoding, and the characters the puzzle reader gets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "text_decoding.h"

namespace {

using namespace std::string_literals;

// Runs DecodeText on a table of byte strings and compares the characters and the binary flag it
// returns with the expected ones. The table at the end of the file feeds the single parameterized
// test, which runs once per row and shares no state between rows. A new encoding or edge case
// therefore needs only another row.
struct DecodeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    // A row with NUL bytes needs the s suffix, since a plain literal would be cut at the first
    // NUL. Literals are split where a digit follows an escape: "\xE9" directly before 3 would be
    // read as one longer hex escape, and "\0" before 5 as octal 5.
    std::string bytes;
    std::string chars;
    // True where a control byte such as NUL, bell or delete stops the text; chars then holds what
    // came before it. Ctrl-Z also ends the text but leaves this false, even with NULs after it.
    bool binary = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase.
void PrintTo(const DecodeCase& test, std::ostream* out) { *out << test.name; }

// A std::string, so that rows can join it to literals with +.
const std::string kOther(1, OTHER_CHARACTER);

class Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesOneByteForEachCharacter)
{
    const DecodedText decoded = DecodeText(GetParam().bytes);
    EXPECT_EQ(decoded.chars, GetParam().chars);
    EXPECT_EQ(decoded.binary, GetParam().binary);
}

// Traced for Utf16LittleEndianWithMark: FF FE is the mark, 35 00 gives 5, A0 00 is a no-break
// space and gives a blank, 33 00 gives 3, and 3C 25 is U+253C, a crossing that gives +.
INSTANTIATE_TEST_SUITE_P(
    Encodings, Decode,
    testing::Values(
        DecodeCase{"Ascii", "53.|..\r\n\t-+ \v\f#", "53.|..\r\n\t-+ \v\f#"},
        DecodeCase{"Utf8MarkDropped",
                   "\xEF\xBB\xBF"
                   "53",
                   "53"},
        DecodeCase{"MarkInsideTheTextDropped",
                   "5\xEF\xBB\xBF"
                   "3",
                   "53"},
        DecodeCase{"BlanksOutsideAscii", "5\u00a03\u2003.\u3000.\u202f9", "5 3 . . 9"},
        DecodeCase{"ZeroWidthSpaceDropped", "5\u200b3", "53"},
        DecodeCase{"BoxDrawingAsRules", "\u250c\u2500\u252c\u2510\u2502\u253c\u2550\u2551\u256c\u2501\u2503",
                   "+-++|+-|+-|"},
        DecodeCase{"FullWidthDigits", "\uff10\uff15\uff19", "059"},
        DecodeCase{"DotsOutsideAscii",
                   "\u00b7\u2022\u2024\u2027\u2219\u22c5\u2e31\u3002\u30fb\uff0e\uff61\uff65",
                   "............"},
        DecodeCase{"OtherPunctuationOutsideAscii", "\u00d7\u2026\uff0c", kOther + kOther + kOther},
        DecodeCase{"LetterOutsideAscii",
                   "5\u00e9"
                   "3",
                   "5" + kOther + "3"},
        DecodeCase{"Latin1ByteIsNotUtf8",
                   "5\xE9"
                   "3",
                   "5" + kOther + "3"},
        DecodeCase{"CutSequence", "5\xE2\x94", "5" + kOther + kOther},
        DecodeCase{"OverlongLead", "\xC0\xAF", kOther + kOther},
        DecodeCase{"Utf16LittleEndianWithMark",
                   "\xFF\xFE"
                   "5\0\xA0\0"
                   "3\0\x3C\x25"s,
                   "5 3+"},
        DecodeCase{"Utf16BigEndianWithMark",
                   "\xFE\xFF\0"
                   "5\0\xA0\0"
                   "3\x25\x00"s,
                   "5 3-"},
        DecodeCase{"Utf16WithoutMark",
                   "5\0"
                   "3\0\r\0\n\0"s,
                   "53\r\n"},
        DecodeCase{"Utf16BigEndianWithoutMark",
                   "\0"
                   "5\0"
                   "3"s,
                   "53"},
        DecodeCase{"Utf16SurrogatePairIsOneCharacter",
                   "\xFF\xFE"
                   "5\0\x3D\xD8\x00\xDE"
                   "3\0"s,
                   "5" + kOther + "3"},
        DecodeCase{"Utf16OddLastByteDropped",
                   "\xFF\xFE"
                   "5\0"
                   "3"s,
                   "5"},
        DecodeCase{"Utf32LittleEndianWithMark",
                   "\xFF\xFE\0\0"
                   "5\0\0\0\x10\xFF\0\0"s,
                   "50"},
        DecodeCase{"Utf32BigEndianWithMark",
                   "\0\0\xFE\xFF\0\0\0"
                   "5\0\0\x25\x02"s,
                   "5|"},
        DecodeCase{"CtrlZEndsTheText", "53\x1A\0\0"s, "53"},
        DecodeCase{"Nul",
                   "53\0"
                   "7"s,
                   "53", true},
        DecodeCase{"Bell", "5\a", "5", true}, DecodeCase{"Delete", "5\x7F", "5", true},
        DecodeCase{"Utf16Nul",
                   "\xFF\xFE"
                   "5\0\0\0"s,
                   "5", true},
        DecodeCase{"Empty", "", ""}),
    [](const auto& test) { return test.param.name; });

} // namespace
