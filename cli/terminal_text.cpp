/*
 * Makes text fit for a terminal by decoding it one character at a time, replacing what must not be
 * printed and counting cells. SplitToWidth does the measuring, and ForTerminal and CutToWidth take
 * its first piece. Widths follow the current locale, so it has to be set before measuring;
 * Printable does not depend on it.
 */
#include "cli/terminal_text.h"

#include <climits>
#include <cwchar>

#include "unicode/utf8.h"

namespace cli {

using unicode::IsControl;

std::string Printable(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        const unicode::TDecoded decoded = unicode::Decode(text, pos);
        // A replacement character one byte long marks an invalid byte; a genuine U+FFFD takes
        // three bytes and is copied as it is.
        if (IsControl(decoded.CodePoint) ||
            (decoded.CodePoint == unicode::ReplacementChar && decoded.Length == 1)) {
            out += unicode::EncodeUtf8(unicode::ReplacementChar);
        } else {
            out.append(text.substr(pos, decoded.Length));
        }
        pos += decoded.Length;
    }
    return out;
}

std::vector<TTerminalText> SplitToWidth(std::string_view text, int width) {
    std::vector<TTerminalText> pieces(1);
    for (size_t pos = 0; pos < text.size();) {
        const unicode::TDecoded decoded = unicode::Decode(text, pos);
        char32_t c = decoded.CodePoint;
        int cells = IsControl(c) ? -1 : ::wcwidth(static_cast<wchar_t>(c));
        if (cells < 0) {
            c = unicode::ReplacementChar;
            cells = 1;
        }
        // A combining character (no cells) stays with the one before it.
        if (cells > 0 && pieces.back().Width > 0 && pieces.back().Width + cells > width) {
            pieces.emplace_back();
        }
        pieces.back().Text += unicode::EncodeUtf8(c);
        pieces.back().Width += cells;
        pos += decoded.Length;
    }
    return pieces;
}

TTerminalText ForTerminal(std::string_view text) {
    return SplitToWidth(text, INT_MAX).front();
}

TTerminalText CutToWidth(std::string_view text, int width) {
    const std::vector<TTerminalText> whole = SplitToWidth(text, width);
    if (whole.size() == 1 || width < 1) return whole.front();
    // One cell is kept for the ellipsis: "Johnson" at width 5 becomes "John…".
    TTerminalText cut = SplitToWidth(text, width - 1).front();
    if (cut.Width > width - 1) cut = {};  // its first character is too wide
    cut.Text += "…";
    cut.Width += 1;
    return cut;
}

std::string PadToWidth(const TTerminalText& text, int width) {
    std::string padded = text.Text;
    // The test keeps the difference positive; a negative one would turn into a huge unsigned
    // count.
    if (text.Width < width) padded.append(static_cast<size_t>(width - text.Width), ' ');
    return padded;
}

}  // namespace cli
