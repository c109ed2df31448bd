#pragma once

#include <string>

#include "tui/list_viewer.h"
#include "tui/window.h"

namespace tui {

// The entries of one history list, in the history window's colours.
class THistoryViewer : public TListViewer {
  public:
    THistoryViewer(const TRect& bounds, TScrollBar* scrollBar, int historyId);

    std::string GetText(int item, int maxChars) const override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;

    int HistoryId;
};

// The drop-down of a THistory: a frameless-looking window over the owner
// with the history viewer and its scroll bar, run modally. Enter or a double
// click ends it with cmOK, Esc or a click outside it with cmCancel.
class THistoryWindow : public TWindow {
  public:
    THistoryWindow(const TRect& bounds, int historyId);

    void HandleEvent(TEvent& event) override;
    const TPalette* GetPalette() const override;

    // The entry that was current when the window ended.
    std::string Selection() const;

    THistoryViewer* Viewer = nullptr;
};

}  // namespace tui
