#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/view.h"

namespace tui {

// Cuts text into lines of at most width characters: at each newline, and
// between words where a line would grow too long; a word longer than a
// whole line is cut where the line ends. The blanks at a break are dropped.
std::vector<std::string> WrapText(std::string_view text, int width);

// Text that fills its bounds, wrapped at word boundaries (see WrapText);
// lines beyond the bounds are not shown. It takes no input.
class TStaticText : public TView {
  public:
    TStaticText(const TRect& bounds, std::string text);

    void Draw() override;
    const TPalette* GetPalette() const override;

    std::string Text;
};

}  // namespace tui
