/*
 * Turns rectangles of screen cells into strings that a test can compare with literals. Shot copies
 * cells out of Buffer into a TShot, which renders their characters or attributes row by row from
 * that copy. Text and Attrs for the whole picture go through Shot, so rows are cut and ended the
 * same way for both.
 */
#include "tui/picture.h"

#include "unicode/utf8.h"

namespace tui {

TShot::TShot(std::vector<TCell> cells, int width) : Cells(std::move(cells)), Width(width) {}

std::string TShot::Text() const {
    std::string out;
    // A zero Width would never advance row, so the loop is not entered then.
    for (size_t row = 0; Width > 0 && row < Cells.size(); row += static_cast<size_t>(Width)) {
        std::string line;
        for (int x = 0; x < Width; ++x) line += unicode::EncodeUtf8(Cells[row + x].Ch);
        // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

std::string TShot::Attrs(const TLegend& legend, char other) const {
    std::string out;
    for (size_t i = 0; i < Cells.size(); ++i) {
        auto it = legend.find(Cells[i].Attr);
        out += it == legend.end() ? other : it->second;
        if ((i + 1) % static_cast<size_t>(Width) == 0) out += "\n";
    }
    return out;
}

TPicture::TPicture(int width, int height, ScreenMode mode)
    : TRootGroup(TRect(0, 0, width, height), mode) {
    State |= sfSelected | sfFocused | sfActive;
}

TShot TPicture::Shot(const TRect& r) const {
    std::vector<TCell> cells;
    for (int y = r.A.Y; y < r.B.Y; ++y) {
        for (int x = r.A.X; x < r.B.X; ++x) {
            // Places outside the buffer become blanks with attribute 0, which keeps r.Width()
            // cells in each row.
            bool inside = x >= 0 && y >= 0 && x < Buffer.Width() && y < Buffer.Height();
            cells.push_back(inside ? Buffer.At(x, y) : TCell{U' ', 0});
        }
    }
    return TShot(std::move(cells), r.Width());
}

std::vector<std::string> TPicture::Lines() const {
    std::vector<std::string> lines;
    for (int y = 0; y < Buffer.Height(); ++y) {
        std::string line = Text(0, y, Buffer.Width());
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string TPicture::Text() const {
    return Shot(TRect(0, 0, Buffer.Width(), Buffer.Height())).Text();
}

std::string TPicture::Text(int x, int y, int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) out += unicode::EncodeUtf8(CharAt(x + i, y));
    return out;
}

std::string TPicture::Attrs(const TLegend& legend, char other) const {
    return Shot(TRect(0, 0, Buffer.Width(), Buffer.Height())).Attrs(legend, other);
}

}  // namespace tui
