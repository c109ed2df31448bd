/*
 * Lays out the notice for a terminal that is too small, without drawing it. The sentence is built
 * as UTF-32, with one element counted as one cell, then split into rows by WrapWords and given
 * centred positions. The caller gets rows that already fit the size it passed.
 */
#include "tui/size_notice.h"

#include <algorithm>

#include "tui/screen.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

// The words of text in lines of at most width characters; a word longer
// than a line is cut.
std::vector<std::u32string> WrapWords(const std::u32string& text, size_t width) {
    std::vector<std::u32string> rows;
    std::u32string row;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(U' ', pos);
        if (end == std::u32string::npos) end = text.size();
        std::u32string word = text.substr(pos, std::min(end - pos, width));
        // Moves past the whole word even when it was cut, so its tail is dropped, not carried
        // over.
        pos = end + 1;
        if (word.empty()) continue;
        // The 1 is the blank between the words: at width 10 a row of 5 still takes a word of 4.
        if (!row.empty() && row.size() + 1 + word.size() > width) {
            rows.push_back(row);
            row.clear();
        }
        if (!row.empty()) row += U' ';
        row += word;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

}  // namespace

std::vector<TNoticeRow> SizeNotice(std::string_view programName, TPoint size) {
    std::u32string text =
        unicode::DecodeUtf8(programName) + U" needs a terminal of at least " +
        unicode::DecodeUtf8(std::to_string(MinScreenWidth) + " x " +
                            std::to_string(MinScreenHeight) + "; this one is " +
                            std::to_string(size.X) + " x " + std::to_string(size.Y) + ".") +
        U" Please enlarge the window.";
    int width = std::max(1, size.X - 2);
    std::vector<std::u32string> rows = WrapWords(text, static_cast<size_t>(width));
    // Two rows in a height of 10 start at row 4; more rows than the height start at 0, so the end
    // of the text is what gets lost.
    int top = std::max(0, (size.Y - static_cast<int>(rows.size())) / 2);
    std::vector<TNoticeRow> out;
    for (size_t i = 0; i < rows.size() && top + static_cast<int>(i) < size.Y; ++i) {
        int left = std::max(0, (size.X - static_cast<int>(rows[i].size())) / 2);
        std::u32string shown = rows[i].substr(0, static_cast<size_t>(std::max(size.X - left, 0)));
        if (!shown.empty()) out.push_back({{left, top + static_cast<int>(i)}, shown});
    }
    return out;
}

}  // namespace tui
