// text_decoding.h: text in any common encoding as one plain byte per character.
//
// The puzzle formats are ASCII, but their texts arrive as UTF-8 (often with a byte-order
// mark), as UTF-16 from Windows editors, with no-break spaces from web pages and with
// box-drawing lines from programs that print grids. Each character becomes one byte:
//   - ASCII stays as it is, and Ctrl-Z ends the text as it does in old DOS files;
//   - blanks outside ASCII (no-break, en, em, ideographic space...) become ' ', and the
//     zero-width space and a byte-order mark inside the text are dropped;
//   - box-drawing lines become '-' (horizontal), '|' (vertical) or '+' (corners, crossings);
//   - full-width digits become ASCII digits;
//   - dots outside ASCII (middle dot, bullet, one-dot leader, full-width and ideographic full
//     stops, katakana middle dot...) become '.';
//   - any other character, and any byte that is not valid UTF-8, becomes OTHER_CHARACTER.
// Encodings: UTF-8 with or without its mark; UTF-16 and UTF-32, either byte order, with their
// mark; UTF-16 without a mark when its first character is ASCII (a zero byte beside it).
// Anything else is read as UTF-8, so Latin-1 letters become OTHER_CHARACTER.
#pragma once

#include <string>
#include <string_view>

inline constexpr char OTHER_CHARACTER = '\x80';

struct DecodedText {
    std::string chars;   // one byte per character, as above
    bool binary = false; // a control character other than tab, LF, VT, FF and CR came first
};

// Decodes the bytes; stops at Ctrl-Z, and at the first binary control character.
DecodedText DecodeText(std::string_view bytes);
