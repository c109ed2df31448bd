/*
 * Keeps the per-number lists of recent texts in one map shared by the whole program and lets a
 * button view drop them down beside an input line. A mouse press, or Down in the focused link,
 * reaches HandleEvent, which calls OpenList; that runs a modal window and copies the chosen text
 * into the link. Opening a list never adds to it: only RecordHistory or a direct HistoryAdd does.
 */
#include "tui/history.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "tui/commands.h"
#include "tui/group.h"
#include "tui/history_window.h"
#include "tui/input_line.h"
#include "tui/keys.h"

namespace tui {

namespace {

// The one registry of history lists, created on first use.
std::map<int, std::vector<std::string>>& Lists() {
    static std::map<int, std::vector<std::string>> lists;
    return lists;
}

}  // namespace

void HistoryAdd(int id, std::string_view text) {
    if (text.empty()) return;
    std::vector<std::string>& list = Lists()[id];
    // Erasing before inserting moves a repeated text to the front: adding "b" to a, b, c gives b,
    // a, c.
    std::erase(list, text);
    list.insert(list.begin(), std::string(text));
    if (list.size() > static_cast<size_t>(HistoryLimit)) list.resize(HistoryLimit);
}

int HistoryCount(int id) {
    // find rather than operator[], so that asking about an unknown number does not create an empty
    // list.
    auto it = Lists().find(id);
    return it == Lists().end() ? 0 : static_cast<int>(it->second.size());
}

std::string HistoryStr(int id, int index) {
    auto it = Lists().find(id);
    if (it == Lists().end() || index < 0 || index >= static_cast<int>(it->second.size())) return {};
    return it->second[static_cast<size_t>(index)];
}

void HistoryClear() {
    Lists().clear();
}

THistory::THistory(const TRect& bounds, TInputLine* link, int historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
    // Post-processing sees the Down key that the focused link leaves alone.
    Options |= ofPostProcess;
}

void THistory::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, U'▐', MapColor(2), 1);
    b.MoveChar(1, U'↓', MapColor(1), 1);
    b.MoveChar(2, U'▌', MapColor(2), 1);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

const TPalette* THistory::GetPalette() const {
    static const TPalette palette = {22, 23};
    return &palette;
}

void THistory::RecordHistory() {
    if (Link) HistoryAdd(HistoryId, Link->Data);
}

bool THistory::OpenList() {
    if (!Link || !Owner || HistoryCount(HistoryId) == 0) return false;
    // The link must have the focus before the modal window opens, as a click can arrive while
    // another view has it.
    if (!Link->GetState(sfFocused)) Link->Select();
    // From the line above the link to seven below it, one column wider on
    // each side, kept inside the owner's frame.
    TRect r = Link->GetBounds();
    r.A.X -= 1;
    r.B.X += 1;
    r.A.Y -= 1;
    // With the link on row 5 and three entries, the window covers rows 4 to 9.
    r.B.Y += std::min(HistoryCount(HistoryId), 7) + 1;
    TRect inside = Owner->GetExtent();
    inside.Grow(-1, -1);
    r.Intersect(inside);
    // After clipping, the border needs two rows, so fewer than three would leave none for an
    // entry.
    if (r.Height() < 3 || r.Width() < 4) return false;
    auto window = std::make_unique<THistoryWindow>(r, HistoryId);
    bool chosen = Owner->ExecView(*window) == cmOK;
    if (chosen) {
        // The window is still owned here, so its selection can be read after the modal run has
        // ended.
        Link->Data = window->Selection();
        Link->SelectAll(true);
    }
    Link->DrawView();
    return chosen;
}

void THistory::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    const bool open =
        event.What == evMouseDown || (event.What == evKeyDown && event.KeyDown.KeyCode == kbDown &&
                                      Link && Link->GetState(sfFocused));
    if (!open) return;
    // Cleared before the list opens, and also when it turns out to be empty, so the click or key
    // goes no further.
    ClearEvent(event);
    OpenList();
}

}  // namespace tui
