/*
 * Helpers for text drawn one code point per cell, in which '~' marks a title's hot character;
 * lengths count decoded code points, not bytes.
 */
#include "tui/text.h"

#include "unicode/utf8.h"

namespace tui {

char32_t Printable(char32_t c) {
    if (unicode::IsControl(c)) return unicode::ReplacementChar;
    return c;
}

size_t CStrLen(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size();) {
        const unicode::TDecoded d = unicode::Decode(text, pos);
        if (d.CodePoint != U'~') ++n;
        pos += d.Length;
    }
    return n;
}

char32_t AsciiLower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

char32_t HotKeyOf(std::string_view text) {
    auto at = text.find('~');
    // A '~' that is the last byte has no character after it, so the result is 0.
    if (at == std::string_view::npos || at + 1 >= text.size()) return 0;
    char32_t c = unicode::Decode(text, at + 1).CodePoint;
    return c == U'~' ? 0 : AsciiLower(c);
}

}  // namespace tui
