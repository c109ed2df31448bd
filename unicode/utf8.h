#pragma once

// UTF-8 text counted and cut by characters (code points). A byte that is no
// part of a valid sequence (a stray continuation byte, a lead byte without its
// continuations, an overlong form, a surrogate, a value past U+10FFFF) counts
// as one character of its own and decodes as U+FFFD, so every byte string has
// a well-defined length and no cut ever splits a valid sequence.

#include <cstddef>
#include <string>
#include <string_view>

namespace unicode {

inline constexpr char32_t ReplacementChar = U'\uFFFD';

// How many bytes a sequence that starts with this byte takes when it is
// valid: 1 for ASCII, 2 to 4 for a lead byte, 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead);

struct TDecoded {
    char32_t CodePoint;  // ReplacementChar for an invalid byte
    size_t Length;       // bytes taken, at least 1 while text remains
};

// Decodes the character that begins at byte pos (pos < text.size()).
TDecoded Decode(std::string_view text, size_t pos);

// The number of characters in text.
size_t CountChars(std::string_view text);

// The first n characters of text (all of it when it holds fewer).
std::string_view CutChars(std::string_view text, size_t n);

// The longest prefix of whole characters that takes at most maxBytes bytes.
std::string_view CutBytes(std::string_view text, size_t maxBytes);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t c);
std::string EncodeUtf8(std::u32string_view text);

// A control character, C0 (U+0000 to U+001F) or DEL and C1 (U+007F to
// U+009F): never sent to a terminal as it stands.
constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A regional indicator (U+1F1E6 to U+1F1FF): two of them make a flag, which
// terminals draw two cells wide.
constexpr bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

}  // namespace unicode
