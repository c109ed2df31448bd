/*
 * Converts between UTF-8 bytes and code points, and counts or cuts text on character boundaries.
 * Counting, cutting and bulk decoding all step through Decode, so they agree on where characters
 * begin even in malformed input. Decode never returns a Length of 0, which is what makes those
 * loops end.
 */
#include "unicode/utf8.h"

namespace unicode {

size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to 0, as do continuation
    // bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

TDecoded Decode(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const size_t length = SequenceLength(lead);
    if (length == 1) return {lead, 1};
    // The bounds test must precede the loop below, which reads up to length - 1 bytes further.
    if (length == 0 || pos + length > text.size()) return {ReplacementChar, 1};
    static constexpr unsigned char leadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};  // else overlong
    char32_t value = lead & leadBits[length];
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        // Only the lead byte is consumed, so E2 41 yields U+FFFD and then 'A'.
        if ((byte & 0xC0) != 0x80) return {ReplacementChar, 1};
        value = (value << 6) | (byte & 0x3F);
    }
    // ED A0 80, for example, assembles to 0xD800 and is rejected as a surrogate.
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {ReplacementChar, 1};
    }
    return {value, length};
}

size_t CountChars(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += Decode(text, pos).Length) ++count;
    return count;
}

// The result is a view into text's buffer, valid only as long as that buffer.
std::string_view CutChars(std::string_view text, size_t n) {
    size_t pos = 0;
    for (size_t taken = 0; taken < n && pos < text.size(); ++taken) {
        pos += Decode(text, pos).Length;
    }
    return text.substr(0, pos);
}

std::string_view CutBytes(std::string_view text, size_t maxBytes) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t next = pos + Decode(text, pos).Length;
        // A two-byte character with maxBytes 1 gives an empty view.
        if (next > maxBytes) break;
        pos = next;
    }
    return text.substr(0, pos);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const TDecoded d = Decode(text, pos);
        out.push_back(d.CodePoint);
        pos += d.Length;
    }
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
        // U+20AC becomes E2 82 AC.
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

}  // namespace unicode
