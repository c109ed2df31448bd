/*
 * Splits UTF-8 text into characters, with Decode as the one judge of what is valid. CountChars,
 * CutChars and CutBytes advance by the Length it returns, so they agree on where characters begin.
 * A bad sequence gives up only its first byte and decoding resumes at the next, so each step moves
 * forward and the loops end.
 */
#include "runtime/utf8.h"

namespace runtime::utf8 {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

TDecoded Decode(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1};

    size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // below this the form is overlong
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {ReplacementChar, 1};
    }
    if (pos + length > text.size()) return {ReplacementChar, 1};
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) return {ReplacementChar, 1};
        value = (value << 6) | (byte & 0x3F);
    }
    // The bytes E0 80 80 give value 0, below 0x800, so E0 counts alone and the two continuation
    // bytes follow as two more characters.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {ReplacementChar, 1};
    }
    return {value, length};
}

size_t CountChars(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += Decode(text, pos).Length) ++count;
    return count;
}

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
        // With maxBytes 4, "abcé" stops at 3, since é would end at 5.
        if (next > maxBytes) break;
        pos = next;
    }
    return text.substr(0, pos);
}

}  // namespace runtime::utf8
