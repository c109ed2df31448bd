#pragma once

#include <map>
#include <string>
#include <vector>

#include "tui/root_group.h"

namespace tui {

// A view tree drawn into a picture of cells, with no program, no screen and
// no thread: the root of the tree for tests of how views look. Insert views
// into it (they draw as they go in), change them, then read the picture.
// Like a program, it is selected, focused and active, so that the views in
// it show as they would in front of the user.
class TPicture : public TRootGroup {
  public:
    TPicture(int width, int height, ScreenMode mode = ScreenMode::Color);

    // Every row as UTF-8 text, trailing blanks cut, each ended by "\n".
    std::string Text() const;
    std::vector<std::string> Lines() const;
    // The row's cells from x, count of them, blanks kept.
    std::string Text(int x, int y, int count) const;

    char32_t CharAt(int x, int y) const { return Buffer.At(x, y).Ch; }
    uint8_t AttrAt(int x, int y) const { return Buffer.At(x, y).Attr; }
    // Every row as a line of marks, each ended by "\n": a cell whose
    // attribute the legend names shows its mark, any other cell shows other.
    std::string Attrs(const std::map<uint8_t, char>& legend, char other = '.') const;
};

}  // namespace tui
