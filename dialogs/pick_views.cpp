#include "dialogs/pick_views.h"

#include "league/league_state.h"

namespace dialogs {

namespace {

// The list colours of the dialog: text, text unfocused, current entry,
// current entry unfocused (plain text, so an unfocused list shows no
// highlight), divider.
const tui::TPalette CPickList = {26, 26, 27, 26, 29};

constexpr int HelpX = 2;
constexpr uint8_t HelpColor = 2;  // the dialog's active frame colour

}  // namespace

void TPickDialog::Draw() {
    tui::TDialog::Draw();
    WriteStr(HelpX, Size.Y - 1, PickHelpText, HelpColor);
}

TPlayerListBox::TPlayerListBox(const tui::TRect& bounds, tui::TScrollBar* scrollBar, int group,
                               int& chosenGroup)
    : tui::TListBox(bounds, 1, scrollBar), group_(group), chosenGroup_(chosenGroup) {}

const tui::TPalette* TPlayerListBox::GetPalette() const {
    return &CPickList;
}

void TPlayerListBox::SetState(uint16_t state, bool enable) {
    const bool hadFocus = GetState(tui::sfFocused);
    tui::TListBox::SetState(state, enable);
    if (state == tui::sfFocused && !enable && hadFocus) {
        if (Focused >= 0 && Focused < Range) {
            league::LastPlayerName = GetText(Focused, league::LastNameLength);
        } else {
            league::LastPlayerName = NoChoiceName;
        }
        chosenGroup_ = group_;
    }
}

const tui::TPalette* TRosterListBox::GetPalette() const {
    return &CPickList;
}

}  // namespace dialogs
