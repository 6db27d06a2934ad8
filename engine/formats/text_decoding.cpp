// text_decoding.cpp: the encoding from the byte-order mark or the zeros, then one code point
// at a time mapped to the byte the puzzle reader understands.
#include "text_decoding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

enum class Encoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

constexpr int kDropped = -1;
constexpr int kEndOfText = -2;
constexpr int kBinary = -3;

bool StartsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

unsigned Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Which encoding the bytes are in, and how many bytes its mark takes.
Encoding Detect(std::string_view bytes, std::size_t& markSize)
{
    using namespace std::string_view_literals;
    const struct {
        std::string_view mark;
        Encoding encoding;
    } marks[] = {{"\xEF\xBB\xBF"sv, Encoding::Utf8},
                 {"\xFF\xFE\0\0"sv, Encoding::Utf32Le},
                 {"\0\0\xFE\xFF"sv, Encoding::Utf32Be},
                 {"\xFF\xFE"sv, Encoding::Utf16Le},
                 {"\xFE\xFF"sv, Encoding::Utf16Be}};
    for (const auto& [mark, encoding] : marks) {
        if (StartsWith(bytes, mark)) {
            markSize = mark.size();
            return encoding;
        }
    }
    markSize = 0;
    if (bytes.size() >= 2 && Byte(bytes, 0) != 0 && Byte(bytes, 0) < 0x80 && Byte(bytes, 1) == 0)
        return Encoding::Utf16Le;
    if (bytes.size() >= 2 && Byte(bytes, 0) == 0 && Byte(bytes, 1) != 0 && Byte(bytes, 1) < 0x80)
        return Encoding::Utf16Be;
    return Encoding::Utf8;
}

// The box-drawing character as the rule it draws.
char BoxDrawing(char32_t point)
{
    constexpr char32_t kHorizontal[] = {0x2500, 0x2501, 0x2504, 0x2505, 0x2508, 0x2509, 0x254C, 0x254D,
                                        0x2550, 0x2574, 0x2576, 0x2578, 0x257A, 0x257C, 0x257E};
    constexpr char32_t kVertical[] = {0x2502, 0x2503, 0x2506, 0x2507, 0x250A, 0x250B, 0x254E, 0x254F,
                                      0x2551, 0x2575, 0x2577, 0x2579, 0x257B, 0x257D, 0x257F};
    if (std::find(std::begin(kHorizontal), std::end(kHorizontal), point) != std::end(kHorizontal))
        return '-';
    if (std::find(std::begin(kVertical), std::end(kVertical), point) != std::end(kVertical))
        return '|';
    return '+';
}

// A dot that typesetting or other scripts put where ASCII has '.': middle dots, bullets,
// leaders and full stops, so that a puzzle line written with one for its empty cells reads.
bool IsDot(char32_t point)
{
    constexpr char32_t kDots[] = {0x00B7, 0x2022, 0x2024, 0x2027, 0x2219, 0x22C5,
                                  0x2E31, 0x3002, 0x30FB, 0xFF0E, 0xFF61, 0xFF65};
    return std::find(std::begin(kDots), std::end(kDots), point) != std::end(kDots);
}

// The byte a code point becomes, or kDropped, kEndOfText or kBinary.
int Plain(char32_t point)
{
    if (point == 0x1A)
        return kEndOfText;
    if ((point < 0x20 && point != '\t' && point != '\n' && point != '\v' && point != '\f' && point != '\r') ||
        point == 0x7F)
        return kBinary;
    if (point < 0x80)
        return static_cast<int>(point);
    if (point == 0xA0 || (point >= 0x2000 && point <= 0x200A) || point == 0x202F || point == 0x205F ||
        point == 0x3000)
        return ' ';
    if (point == 0x200B || point == 0xFEFF)
        return kDropped;
    if (point >= 0x2500 && point <= 0x257F)
        return BoxDrawing(point);
    if (point >= 0xFF10 && point <= 0xFF19)
        return static_cast<int>('0' + (point - 0xFF10));
    if (IsDot(point))
        return '.';
    return static_cast<unsigned char>(OTHER_CHARACTER);
}

// The next UTF-8 character at `at`; an invalid byte stands alone as a character outside ASCII.
char32_t NextUtf8(std::string_view bytes, std::size_t& at)
{
    const unsigned lead = Byte(bytes, at++);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3;
        point = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    if (bytes.size() - at < static_cast<std::size_t>(length))
        return 0xFFFD;
    for (int i = 0; i < length; ++i)
        if ((Byte(bytes, at + static_cast<std::size_t>(i)) & 0xC0) != 0x80)
            return 0xFFFD;
    for (int i = 0; i < length; ++i)
        point = (point << 6) | (Byte(bytes, at++) & 0x3F);
    return point;
}

char32_t NextUnit(std::string_view bytes, std::size_t& at, int width, bool bigEndian)
{
    char32_t unit = 0;
    for (int i = 0; i < width; ++i) {
        const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
        unit |= static_cast<char32_t>(Byte(bytes, at + static_cast<std::size_t>(i))) << shift;
    }
    at += static_cast<std::size_t>(width);
    return unit;
}

// The next UTF-16 or UTF-32 character; a UTF-16 surrogate pair is one character.
char32_t NextWide(std::string_view bytes, std::size_t& at, int width, bool bigEndian)
{
    const char32_t unit = NextUnit(bytes, at, width, bigEndian);
    if (width == 2 && unit >= 0xD800 && unit <= 0xDBFF && bytes.size() - at >= 2) {
        std::size_t next = at;
        const char32_t low = NextUnit(bytes, next, width, bigEndian);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            at = next;
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return unit;
}

} // namespace

DecodedText DecodeText(std::string_view bytes)
{
    std::size_t at = 0;
    const Encoding encoding = Detect(bytes, at);
    const int width = encoding == Encoding::Utf8                                       ? 1
                      : encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be ? 2
                                                                                       : 4;
    const bool bigEndian = encoding == Encoding::Utf16Be || encoding == Encoding::Utf32Be;
    DecodedText decoded;
    // At most one character per code unit; written through a plain pointer, which the
    // compiler keeps in a register, and cut to length at the end.
    std::string chars(bytes.size() / static_cast<std::size_t>(width), '\0');
    char* out = chars.data();
    while (bytes.size() - at >= static_cast<std::size_t>(width)) {
        if (width == 1) {
            // Printable ASCII and the text controls copy straight over.
            const auto ch = static_cast<unsigned char>(bytes[at]);
            if ((ch >= 0x20 && ch < 0x7F) || ch == '\n' || ch == '\r' || ch == '\t') {
                *out++ = static_cast<char>(ch);
                ++at;
                continue;
            }
        }
        const char32_t point = width == 1 ? NextUtf8(bytes, at) : NextWide(bytes, at, width, bigEndian);
        const int plain = Plain(point);
        if (plain == kEndOfText)
            break;
        if (plain == kBinary) {
            decoded.binary = true;
            break;
        }
        if (plain != kDropped)
            *out++ = static_cast<char>(plain);
    }
    chars.resize(static_cast<std::size_t>(out - chars.data()));
    decoded.chars = std::move(chars);
    return decoded;
}
