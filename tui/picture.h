#pragma once

#include <map>
#include <string>
#include <vector>

#include "tui/root_group.h"

namespace tui {

// The mark each attribute that a test names shows as.
using TLegend = std::map<uint8_t, char>;

// A rectangle of cells as a test reads it: its rows of text and, through a
// legend, its rows of attributes, each a multi-line string to compare with a
// literal. TPicture and TPilot read one from any rectangle they show.
class TShot {
  public:
    TShot(std::vector<TCell> cells, int width);

    // Every row as UTF-8 text, trailing ordinary blanks cut (a no-break
    // blank stays), each ended by "\n".
    std::string Text() const;
    // Every row as a line of marks, each ended by "\n": a cell whose
    // attribute the legend names shows its mark, any other cell shows other.
    std::string Attrs(const TLegend& legend, char other = '.') const;

  private:
    std::vector<TCell> Cells;
    int Width;
};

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
    std::string Attrs(const TLegend& legend, char other = '.') const;
    TShot Shot(const TRect& r) const;
};

}  // namespace tui
