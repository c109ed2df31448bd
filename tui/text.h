#pragma once

#include <string>
#include <string_view>

// UTF-8 text as the views draw it: one code point per screen cell. A byte
// that is no part of a valid sequence counts as one character and shows as
// U+FFFD; so does every control character, so no text can reach the
// terminal as a control sequence.

namespace tui {

constexpr char32_t ReplacementChar = 0xFFFD;

// Decodes the code point at text[pos], advancing pos past it.
char32_t NextCodePoint(std::string_view text, size_t& pos);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t c);
std::string EncodeUtf8(std::u32string_view text);

// The number of code points in text.
size_t CodePointCount(std::string_view text);

// The first n code points of text.
std::string CutToCodePoints(std::string_view text, size_t n);

// The character as drawn: control characters become U+FFFD.
char32_t Printable(char32_t c);

// The length of a title with ~hot~ markers, markers not counted.
size_t CStrLen(std::string_view text);

// The hot character of a title ("E~x~it" gives 'x'), lower-cased, or 0.
char32_t HotKeyOf(std::string_view text);

// Lower-cases ASCII letters; other characters are returned unchanged.
char32_t AsciiLower(char32_t c);

}  // namespace tui
