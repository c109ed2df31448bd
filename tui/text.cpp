#include "tui/text.h"

namespace tui {

char32_t NextCodePoint(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    char32_t c = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return ReplacementChar;
    }
    if (pos + extra >= text.size()) {
        ++pos;
        return ReplacementChar;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return ReplacementChar;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return ReplacementChar;
    }
    pos += extra + 1;
    return c;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(NextCodePoint(text, pos));
    return out;
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) out += EncodeUtf8(c);
    return out;
}

size_t CodePointCount(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) NextCodePoint(text, pos);
    return n;
}

std::string CutToCodePoints(std::string_view text, size_t n) {
    size_t pos = 0;
    for (size_t i = 0; i < n && pos < text.size(); ++i) NextCodePoint(text, pos);
    return std::string(text.substr(0, pos));
}

char32_t Printable(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return ReplacementChar;
    return c;
}

size_t CStrLen(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size();) {
        if (NextCodePoint(text, pos) != U'~') ++n;
    }
    return n;
}

char32_t AsciiLower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

char32_t HotKeyOf(std::string_view text) {
    auto at = text.find('~');
    if (at == std::string_view::npos || at + 1 >= text.size()) return 0;
    size_t pos = at + 1;
    char32_t c = NextCodePoint(text, pos);
    return c == U'~' ? 0 : AsciiLower(c);
}

}  // namespace tui
