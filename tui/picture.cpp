/*
 * Keeps a drawn view tree as cells and turns them into strings, row by row, as characters or as
 * marks for attributes. Reading never draws: the strings show what was last put into Buffer.
 */
#include "tui/picture.h"

#include "unicode/utf8.h"

namespace tui {

TPicture::TPicture(int width, int height, ScreenMode mode)
    : TRootGroup(TRect(0, 0, width, height), mode) {
    State |= sfSelected | sfFocused | sfActive;
}

std::vector<std::string> TPicture::Lines() const {
    std::vector<std::string> lines;
    for (int y = 0; y < Buffer.Height(); ++y) {
        std::string line = Text(0, y, Buffer.Width());
        // In a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string TPicture::Text() const {
    std::string out;
    for (const std::string& line : Lines()) out += line + "\n";
    return out;
}

std::string TPicture::Text(int x, int y, int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) out += unicode::EncodeUtf8(CharAt(x + i, y));
    return out;
}

std::string TPicture::Attrs(const std::map<uint8_t, char>& legend, char other) const {
    std::string out;
    for (int y = 0; y < Buffer.Height(); ++y) {
        for (int x = 0; x < Buffer.Width(); ++x) {
            auto it = legend.find(AttrAt(x, y));
            out += it == legend.end() ? other : it->second;
        }
        out += "\n";
    }
    return out;
}

}  // namespace tui
