#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tui/view.h"

namespace shell {

// One line of the companion panel: its text, and whether it heads a section.
struct TPanelLine {
    std::string Text;
    bool Heading = false;
    friend bool operator==(const TPanelLine&, const TPanelLine&) = default;
};
using TPanelLines = std::vector<TPanelLine>;

// The panel right of the team windows on a wide terminal: the lines it is
// given, cut to its room, in a single-line box with a blank margin inside
// when it is BoxedWidth columns or more, else filling it edge to edge. It
// lies behind every window, is never selected and takes no events, mouse
// and keys alike.
class TCompanionPanel : public tui::TView {
  public:
    explicit TCompanionPanel(const tui::TRect& bounds);

    void Draw() override;
    const tui::TPalette* GetPalette() const override;

    // Shows these lines; draws only when they differ from the lines shown.
    void SetLines(TPanelLines lines);
    const TPanelLines& Lines() const { return Shown; }

    // The room for text.
    int InnerWidth() const;
    int InnerHeight() const;

    static constexpr int BoxedWidth = 34;

  private:
    bool Boxed() const;

    TPanelLines Shown;
};

// The first column right of the team windows and their shadows (the right
// windows end before column 79, and a shadow takes two columns), and the
// least width of the terminal (and so of the desktop) on which the panel
// shows.
inline constexpr int PanelLeft = 81;
inline constexpr int PanelMinScreenWidth = 100;

// The panel's bounds on a desktop of this size: from column PanelLeft to the
// right edge, the desktop's full height; none on a narrower desktop.
std::optional<tui::TRect> CompanionPanelBounds(tui::TPoint desktopSize);

}  // namespace shell
