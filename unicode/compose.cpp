/*
 * Brings UTF-8 text into composed form (NFC) with libunistring and keeps invalid bytes as they
 * are. ComposeNfc returns ASCII text at once, as NFC never changes it; other text is cut at
 * invalid bytes and each run between them goes through AppendComposed.
 */
#include "unicode/compose.h"

#include <uninorm.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "unicode/utf8.h"

namespace unicode {

namespace {

// u8_normalize allocates its result with malloc when given no buffer, so it has to be released
// with free.
struct TFree {
    void operator()(uint8_t* p) const { std::free(p); }
};

void AppendComposed(std::string& out, std::string_view run) {
    // An invalid byte at the start, or two in a row, leaves an empty run.
    if (run.empty()) return;
    size_t length = 0;
    std::unique_ptr<uint8_t, TFree> composed(u8_normalize(
        UNINORM_NFC, reinterpret_cast<const uint8_t*>(run.data()), run.size(), nullptr, &length));
    if (!composed) {
        if (errno == ENOMEM) throw std::bad_alloc();
        // Text the library does not take stays as it was.
        out.append(run);
        return;
    }
    out.append(reinterpret_cast<const char*>(composed.get()), length);
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

std::string ComposeNfc(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t runStart = 0;
    for (size_t pos = 0; pos < text.size();) {
        const TDecoded decoded = Decode(text, pos);
        // An invalid byte decodes as U+FFFD taking one byte; U+FFFD itself takes three.
        if (decoded.CodePoint == ReplacementChar && decoded.Length == 1) {
            // For 'e', U+0301, 0xFF, 'a' the run of bytes 0 to 2 is composed, 0xFF is copied, and
            // a new run starts at 4.
            AppendComposed(out, text.substr(runStart, pos - runStart));
            out += text[pos];
            runStart = pos + 1;
        }
        pos += decoded.Length;
    }
    AppendComposed(out, text.substr(runStart));
    return out;
}

}  // namespace unicode
