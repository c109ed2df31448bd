#pragma once

#include <string>
#include <string_view>

#include "tui/view.h"

namespace tui {

class TInputLine;

// History lists, one per number, alive for the whole run: the texts chosen
// in input lines of that number, most recent first, each text once. The
// code that knows a choice was made records it; nothing is recorded on the
// way.
inline constexpr int HistoryLimit = 20;  // entries kept per list

// Puts text first in list id (moving it there when it is already listed);
// an empty text is not recorded. The oldest entries beyond the limit go.
void HistoryAdd(int id, std::string_view text);
int HistoryCount(int id);
// Entry index of list id (0 the most recent), or "" when there is none.
std::string HistoryStr(int id, int index);
// Empties every list (for tests that need a fresh run).
void HistoryClear();

// The small button beside an input line (its link, a sibling in the same
// owner) that drops down the history list of its number. A click on it, or
// Down while the link has the focus, opens the list below the link when the
// list has entries; the entry chosen there (Enter or a double click) goes
// into the link, selected, so typing replaces it. Esc or a click elsewhere
// closes the list and leaves the link as it was.
class THistory : public TView {
  public:
    THistory(const TRect& bounds, TInputLine* link, int historyId);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TPalette* GetPalette() const override;  // arrow, sides

    // Records the link's text in the history list.
    void RecordHistory();
    // Drops down the list; returns whether an entry was chosen.
    bool OpenList();

    TInputLine* Link;
    int HistoryId;
};

}  // namespace tui
