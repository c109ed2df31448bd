#pragma once

// The views of the "Draft Next Player" dialog: the dialog itself with its
// help line, the player lists that hand their current entry on when they
// lose the focus, and the home roster list.

#include <string>
#include <string_view>

#include "tui/dialog.h"
#include "tui/list_box.h"

namespace dialogs {

// What a player list leaves in LastPlayerName when it loses the focus with
// no entries. It is longer than any player's name can be, so no player
// bears it and the look-up after the dialog finds nobody.
inline constexpr std::string_view NoChoiceName = "<no selection>";

// The help line in the dialog's bottom frame line.
inline constexpr std::string_view PickHelpText =
    "Use TAB, Shift-TAB, and Arrow keys to move hilite. Press ENTER to select";

// The dialog: drawn as any dialog, then the help line over its bottom frame
// line, at every redraw.
class TPickDialog : public tui::TDialog {
  public:
    using tui::TDialog::TDialog;

    void Draw() override;
};

// A list of the undrafted players of one position group. Only the list that
// has the focus shows its current entry highlighted. When it loses the focus
// it copies the text of its current entry into LastPlayerName (NoChoiceName
// when it has none) and its group into chosenGroup, so that after the dialog
// has closed, however it closed, the two tell the entry of the player list
// left last: a name means the player of that group, not a namesake in another.
class TPlayerListBox : public tui::TListBox {
  public:
    TPlayerListBox(const tui::TRect& bounds, tui::TScrollBar* scrollBar, int group,
                   int& chosenGroup);

    const tui::TPalette* GetPalette() const override;
    void SetState(uint16_t state, bool enable) override;

  private:
    int group_;
    int& chosenGroup_;
};

// The home team's roster, with the player lists' colours; it copies nothing.
class TRosterListBox : public tui::TListBox {
  public:
    using tui::TListBox::TListBox;

    const tui::TPalette* GetPalette() const override;
};

}  // namespace dialogs
