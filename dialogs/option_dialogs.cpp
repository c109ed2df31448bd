#include "dialogs/option_dialogs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/league_state.h"
#include "runtime/random.h"
#include "tui/button.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/program.h"
#include "tui/radio_buttons.h"

namespace dialogs {

namespace {

using tui::TRect;

// Where the parts of one option dialog go: the dialog on the desktop, the
// two buttons and the radio buttons inside it.
struct TOptionLayout {
    TRect Dialog;
    TRect Ok;
    TRect Cancel;
    TRect Radio;
};

// The tall dialogs hold up to nine items, the short ones two.
const TOptionLayout TallLayout{TRect(25, 3, 53, 18), TRect(3, 12, 13, 14), TRect(15, 12, 25, 14),
                               TRect(6, 2, 23, 11)};
const TOptionLayout ShortLayout{TRect(25, 3, 53, 12), TRect(3, 6, 13, 8), TRect(15, 6, 25, 8),
                                TRect(6, 2, 23, 5)};

// Builds the dialog, opens it with item `marked` marked and runs it on the
// desktop. Returns the marked item after OK, nothing after Cancel, Esc or
// the close box. The buttons go in before the radio buttons, so the radio
// buttons have the focus when the dialog opens. The dialog and its controls
// are gone when this returns.
std::optional<uint16_t> RunOptionDialog(const TOptionLayout& layout, std::string title,
                                        std::vector<std::string> items, uint16_t marked) {
    auto dialog = std::make_unique<tui::TDialog>(layout.Dialog, std::move(title));
    dialog->Insert(std::make_unique<tui::TButton>(layout.Ok, "~O~k", tui::cmOK, tui::bfDefault));
    dialog->Insert(
        std::make_unique<tui::TButton>(layout.Cancel, "Cancel", tui::cmCancel, tui::bfNormal));
    dialog->Insert(std::make_unique<tui::TRadioButtons>(layout.Radio, std::move(items)));
    dialog->SetData(&marked);
    if (tui::Desktop->ExecView(*dialog) == tui::cmCancel) return std::nullopt;
    uint16_t word = 0;
    dialog->GetData(&word);
    return word;
}

constexpr std::array<int16_t, 7> SpeedSeconds = {2, 5, 10, 15, 30, 60, 120};

// Index 0 stands for False, 1 for True.
void RunYesNoDialog(std::string title, std::vector<std::string> items, bool& option) {
    std::optional<uint16_t> marked =
        RunOptionDialog(ShortLayout, std::move(title), std::move(items), option ? 1 : 0);
    if (marked) option = *marked == 1;
}

}  // namespace

void SpeedDialog() {
    uint16_t index = 0;
    for (size_t i = 0; i < SpeedSeconds.size(); ++i) {
        if (SpeedSeconds[i] == league::PickSeconds) index = static_cast<uint16_t>(i);
    }
    std::optional<uint16_t> marked =
        RunOptionDialog(TallLayout, "Speed of Draft",
                        {"2 Seconds", "5 Seconds", "10 Seconds", "15 Seconds", "30 Seconds",
                         "60 Seconds", "120 Seconds"},
                        index);
    if (marked && *marked < SpeedSeconds.size()) league::PickSeconds = SpeedSeconds[*marked];
}

void ListingsDialog() {
    RunYesNoDialog("Player Listings", {"Alphabetical", "Value"}, league::ListByValue);
}

void LeagueTypeDialog() {
    RunYesNoDialog("League Type", {"Standard", "Perpetual"}, league::PerpetualLeague);
}

bool DraftPositionDialog() {
    constexpr uint16_t randomIndex = league::RandomDraftPosition - 1;
    std::optional<uint16_t> marked = RunOptionDialog(
        TallLayout, "Draft Position",
        {"~1~st", "~2~nd", "~3~rd", "~4~th", "~5~th", "~6~th", "~7~th", "~8~th", "~R~andom"},
        static_cast<uint16_t>(league::DraftPosition - 1));
    if (!marked || *marked > randomIndex) return false;
    if (*marked == randomIndex) {
        league::HomeTeam = static_cast<int16_t>(runtime::Random(league::TeamCount) + 1);
        league::DraftPosition = league::RandomDraftPosition;
    } else {
        league::HomeTeam = static_cast<int16_t>(*marked + 1);
        league::DraftPosition = league::HomeTeam;
    }
    return true;
}

}  // namespace dialogs
