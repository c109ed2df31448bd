#pragma once

// Counting and cutting UTF-8 text by characters (code points). A byte that is
// not part of a valid sequence (a stray continuation byte, a lead byte without
// its continuations, an overlong form, a surrogate, a value past U+10FFFF)
// counts as one character of its own, so every byte string has a well-defined
// length and no cut ever splits a valid sequence.

#include <cstddef>
#include <string_view>

namespace runtime::utf8 {

inline constexpr char32_t ReplacementChar = U'\uFFFD';

struct TDecoded {
    char32_t CodePoint;  // U+FFFD for an invalid byte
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

}  // namespace runtime::utf8
