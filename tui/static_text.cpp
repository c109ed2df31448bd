/*
 * Wraps text into lines and draws them over the view's whole area. WrapText decodes to code
 * points, so a cut cannot fall inside a UTF-8 sequence, and passes each piece between newlines to
 * WrapParagraph, which encodes the finished lines again. Draw wraps anew each time, so a changed
 * Text or Size needs only a redraw.
 */
#include "tui/static_text.h"

#include <algorithm>

#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

// Appends the lines of one paragraph (text without newlines).
void WrapParagraph(std::u32string_view para, size_t width, std::vector<std::string>& lines) {
    // Keeps blank lines: two newlines between "a" and "b" give three lines, and an empty text
    // gives one.
    if (para.empty()) {
        lines.emplace_back();
        return;
    }
    size_t pos = 0;
    while (pos < para.size()) {
        if (para.size() - pos <= width) {
            lines.push_back(unicode::EncodeUtf8(para.substr(pos)));
            return;
        }
        // Searches from one past the room, so a word that ends exactly at the width stays whole:
        // at width 5, "hello world" breaks at index 5.
        size_t cut = para.rfind(U' ', pos + width);
        size_t next = cut + 1;
        if (cut == std::u32string_view::npos || cut <= pos) {
            cut = pos + width;  // no blank to break at: cut the word
            next = cut;
        }
        std::u32string_view line = para.substr(pos, cut - pos);
        while (!line.empty() && line.back() == U' ') line.remove_suffix(1);
        lines.push_back(unicode::EncodeUtf8(line));
        pos = next;
        while (pos < para.size() && para[pos] == U' ') ++pos;
    }
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::u32string all = unicode::DecodeUtf8(text);
    // At least 1, or cutting a long word would not advance and the loop would not end.
    size_t room = static_cast<size_t>(std::max(1, width));
    std::u32string_view rest = all;
    for (;;) {
        size_t end = rest.find(U'\n');
        WrapParagraph(rest.substr(0, end), room, lines);
        if (end == std::u32string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

TStaticText::TStaticText(const TRect& bounds, std::string text)
    : TView(bounds), Text(std::move(text)) {}

const TPalette* TStaticText::GetPalette() const {
    static const TPalette palette = {6};
    return &palette;
}

void TStaticText::Draw() {
    std::vector<std::string> lines = WrapText(Text, Size.X);
    uint8_t color = MapColor(1);
    for (int y = 0; y < Size.Y; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, U' ', color, Size.X);
        if (y < static_cast<int>(lines.size())) b.MoveStr(0, lines[y], color);
        WriteLine(0, y, Size.X, 1, b);
    }
}

}  // namespace tui
