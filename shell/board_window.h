#pragma once

// The draft board on the screen: a window over the desktop with every turn
// of the draft so far, rounds down and the eight teams across in draft
// order, each pick's name and position in its position group's colour, the
// latest pick marked and each round's direction shown by an arrow. The
// team names stay at the top while the rounds scroll; once the draft is
// over the recap follows the last round. Esc or the close box closes it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draft/draft_board.h"
#include "shell/companion_panel.h"
#include "sim/draft_recap.h"
#include "tui/scroller.h"
#include "tui/window.h"

namespace shell {

class TBoardView;

class TBoardWindow : public tui::TWindow {
  public:
    explicit TBoardWindow(const tui::TRect& bounds);
    ~TBoardWindow() override;

    void HandleEvent(tui::TEvent& event) override;
    const tui::TPalette* GetPalette() const override;

    // Shows board and, once there is one, its recap; redraws only what
    // changed, and brings a new latest pick (or a new recap) into sight.
    void Show(const draft::TDraftBoard& board, const std::optional<sim::TDraftRecap>& recap);

    // Called as the window goes (closed or destroyed with the desktop).
    std::function<void()> Closed;
    TBoardView* Interior = nullptr;
};

class TBoardView : public tui::TScroller {
  public:
    TBoardView(const tui::TRect& bounds, tui::TScrollBar* vScrollBar);

    void Draw() override;
    const tui::TPalette* GetPalette() const override;
    void ChangeBounds(const tui::TRect& bounds) override;

    void Show(const draft::TDraftBoard& board, const std::optional<sim::TDraftRecap>& recap);

    // The rows below the team names: 26 rounds, then the recap's lines.
    int ContentRows() const;
    static constexpr int RecapTop = league::LastRound;  // the blank row before the recap

  private:
    void DrawRound(tui::TDrawBuffer& b, int16_t round, const draft::TBoardLayout& layout);
    void DrawHeader(tui::TDrawBuffer& b, const draft::TBoardLayout& layout);
    void UpdateLimit();
    void ScrollToRow(int row);

    draft::TDraftBoard Board;
    std::optional<sim::TDraftRecap> Recap;
    TPanelLines RecapText;
    int RecapScroll = -1;  // where the recap's coming scrolled to
};

// The window's bounds on a desktop of this size: all of it, over the team
// windows and the panel.
tui::TRect BoardWindowBounds(tui::TPoint desktopSize);

// The recap's lines (sim/recap_text.h) as the board shows them.
TPanelLines RecapLines(const sim::TDraftRecap& recap, int width);

// The recap as the panel shows it in width x height: the most steals and
// reaches a team (up to three of each) whose lines fit.
TPanelLines PanelRecapLines(const sim::TDraftRecap& recap, int width, int height);

}  // namespace shell
