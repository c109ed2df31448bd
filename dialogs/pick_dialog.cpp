#include "dialogs/pick_dialog.h"

#include <array>
#include <memory>
#include <string>

#include "dialogs/pick_views.h"
#include "draft/picks.h"
#include "draft/slot_rule.h"
#include "league/league_state.h"
#include "runtime/fixed_text.h"
#include "tui/button.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/program.h"
#include "tui/scroll_bar.h"
#include "tui/static_text.h"
#include "tui/string_collection.h"

namespace dialogs {

namespace {

using league::GroupCount;
using tui::TRect;

constexpr int RosterLimit = 30;
constexpr int RosterDelta = 5;
constexpr int GroupLimit = 100;
constexpr int GroupDelta = 10;
constexpr size_t RosterLineLength = 13;  // label, blank and a name of 10

// The lists of one run of the dialog. The list boxes show them without
// owning them, so they outlive the dialog.
struct TPickLists {
    tui::TStringCollection RosterLines{RosterLimit, RosterDelta};
    std::array<std::unique_ptr<tui::TStringCollection>, GroupCount + 1> GroupLists;  // 1 to 8
    int ChosenGroup = 0;  // the group of the player list left last
};

// Slot by slot, the home team's roster: label, blank, the player's name.
void FillRoster(tui::TStringCollection& lines) {
    for (int s = 1; s <= league::SlotCount; ++s) {
        const runtime::TText<RosterLineLength> line(
            std::string(league::SlotLabel[s]) + " " +
            league::Rosters[league::HomeTeam][s]->Name.Str());
        lines.AtInsert(lines.Count(), line.Str());
    }
}

// Every undrafted player of a group goes into its group's list: in table
// order for "Value", sorted and once per name for "Alphabetical".
void FillGroups(TPickLists& lists) {
    for (int g = 1; g <= GroupCount; ++g) {
        lists.GroupLists[g] = std::make_unique<tui::TStringCollection>(GroupLimit, GroupDelta);
    }
    for (int16_t i = 1; i <= league::PlayerCount; ++i) {
        const league::TPlayer& player = *league::Players[i];
        const int g = draft::KindOf(player.Position);
        if (player.Drafted || g == 0) continue;
        tui::TStringCollection& list = *lists.GroupLists[g];
        if (league::ListByValue) {
            list.AtInsert(list.Count(), tui::NewStr(player.Name.View()));
        } else {
            list.Insert(tui::NewStr(player.Name.View()));
        }
    }
}

// A player list with its scroll bar and title, made before they go into
// the dialog.
struct TGroupViews {
    std::unique_ptr<tui::TScrollBar> Bar;
    std::unique_ptr<TPlayerListBox> List;
};

// Column c (0 to 3) of a row starts at x = 13c + 2; the rows start at y 2
// (upper) and 11 (lower), title above the list.
constexpr int ColumnX(int column) {
    return 13 * column + 2;
}
constexpr int ListHeight = 7;
constexpr int ListWidth = 11;

TGroupViews MakeGroup(tui::TDialog& dialog, TPickLists& lists, int group) {
    const int x = ColumnX((group - 1) % 4);
    const int top = group <= 4 ? 2 : 11;
    TGroupViews views;
    views.Bar = std::make_unique<tui::TScrollBar>(
        TRect(x + ListWidth, top + 1, x + ListWidth + 1, top + 1 + ListHeight));
    views.List =
        std::make_unique<TPlayerListBox>(TRect(x, top + 1, x + ListWidth, top + 1 + ListHeight),
                                         views.Bar.get(), group, lists.ChosenGroup);
    views.List->NewList(lists.GroupLists[group].get());
    dialog.Insert(std::make_unique<tui::TStaticText>(TRect(x + 1, top, x + ListWidth, top + 1),
                                                     std::string(league::GroupTitle[group])));
    return views;
}

void InsertGroup(tui::TDialog& dialog, TGroupViews& views) {
    dialog.Insert(std::move(views.List));
    dialog.Insert(std::move(views.Bar));
}

// Builds the dialog over lists. The insertion order makes the Tab order
// Starters, Relievers, 1B, 2B, 3B, SS, C, OF, OK, the roster, and leaves
// the focus on Starters when the dialog opens.
std::unique_ptr<TPickDialog> BuildDialog(TPickLists& lists) {
    auto dialog = std::make_unique<TPickDialog>(TRect(2, 1, 77, 22), "Draft Next Player");
    std::array<TGroupViews, GroupCount + 1> groups;
    for (int c = 0; c < 4; ++c) {
        groups[c + 1] = MakeGroup(*dialog, lists, c + 1);
        groups[c + 5] = MakeGroup(*dialog, lists, c + 5);
    }
    for (int g = 2; g <= GroupCount; ++g) InsertGroup(*dialog, groups[g]);
    dialog->Insert(
        std::make_unique<tui::TButton>(TRect(56, 18, 74, 20), "~O~K", tui::cmOK, tui::bfDefault));
    dialog->Insert(std::make_unique<tui::TStaticText>(TRect(60, 2, 74, 3), "Home Team"));
    auto rosterBar = std::make_unique<tui::TScrollBar>(TRect(72, 3, 73, 17));
    auto roster = std::make_unique<TRosterListBox>(TRect(57, 3, 72, 17), 1, rosterBar.get());
    roster->NewList(&lists.RosterLines);
    dialog->Insert(std::move(rosterBar));
    dialog->Insert(std::move(roster));
    InsertGroup(*dialog, groups[1]);
    return dialog;
}

// The first undrafted player of group named name, in table order; 0 when
// none.
int16_t FindUndrafted(const runtime::TText<league::LastNameLength>& name, int group) {
    for (int16_t j = 1; j <= league::PlayerCount; ++j) {
        const league::TPlayer& player = *league::Players[j];
        if (!player.Drafted && draft::KindOf(player.Position) == group && player.Name == name)
            return j;
    }
    return 0;
}

}  // namespace

int RunPickDialog() {
    TPickLists lists;
    FillRoster(lists.RosterLines);
    FillGroups(lists);
    // Whatever an earlier pick left here must not count as this run's choice.
    league::LastPlayerName = NoChoiceName;
    std::unique_ptr<TPickDialog> dialog = BuildDialog(lists);
    tui::Desktop->ExecView(*dialog);
    return lists.ChosenGroup;
}

void ManualPick() {
    while (true) {
        int16_t slot = 0;
        const int group = RunPickDialog();
        const int16_t j = FindUndrafted(league::LastPlayerName, group);
        if (j != 0 && draft::FindSlot(j, slot)) {
            draft::CommitPick(j, slot, league::Players[j]->Tier);
            break;
        }
        // Nobody placed: the dialog opens again, built afresh.
    }
    draft::ShowPick();
}

}  // namespace dialogs
