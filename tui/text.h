#pragma once

#include <string>
#include <string_view>

// Text as the views draw it: one code point per screen cell, decoded by the
// codec of unicode/utf8.h (a byte that is no part of a valid sequence shows
// as U+FFFD); so does every control character, so no text can reach the
// terminal as a control sequence.

namespace tui {

// The character as drawn: control characters become U+FFFD.
char32_t Printable(char32_t c);

// The length of a title with ~hot~ markers, markers not counted.
size_t CStrLen(std::string_view text);

// The hot character of a title ("E~x~it" gives 'x'), lower-cased, or 0.
char32_t HotKeyOf(std::string_view text);

// Lower-cases ASCII letters; other characters are returned unchanged.
char32_t AsciiLower(char32_t c);

}  // namespace tui
