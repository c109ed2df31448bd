#pragma once

// An option dialog as programs build them: an "~O~k" button (the default),
// a "Cancel" button, and radio buttons inserted last, so that they have the
// focus when the dialog opens. The program runs it again and again, built
// afresh each time with the data word Start, and records how each run ended
// and the data word it left.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tui/button.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/pilot.h"
#include "tui/program.h"
#include "tui/radio_buttons.h"

namespace tui::testing {

struct TOptionRuns {
    TOptionRuns(std::vector<std::string> items, uint16_t start)
        : Items(std::move(items)), Start(start) {}

    std::vector<std::string> Items;
    uint16_t Start;
    std::vector<uint16_t> Results;
    std::vector<uint16_t> Data;
};

// Screen places: the dialog lies at (25, 3) on the desktop, which starts on
// screen line 1.
inline constexpr int DialogX = 25;
inline constexpr int DialogY = 4;
inline constexpr int OkX = DialogX + 3;  // both buttons are 10 x 2, shadow included
inline constexpr int CancelX = DialogX + 15;
inline constexpr int ButtonY = DialogY + 12;
inline constexpr int RadioX = DialogX + 6;
inline constexpr int RadioY = DialogY + 2;

// Colours of the colour palette.
inline constexpr uint8_t DialogInside = 0x7F;
inline constexpr uint8_t ButtonNormal = 0x20;
inline constexpr uint8_t ButtonDefault = 0x2B;
inline constexpr uint8_t ButtonFocused = 0x2F;
inline constexpr uint8_t ButtonShortcut = 0x2E;
inline constexpr uint8_t ButtonShadow = 0x70;
inline constexpr uint8_t ClusterNormal = 0x30;
inline constexpr uint8_t ClusterFocused = 0x3F;
inline constexpr uint8_t ClusterShortcut = 0x3E;

inline const std::vector<std::string> PositionItems = {
    "~1~st", "~2~nd", "~3~rd", "~4~th", "~5~th", "~6~th", "~7~th", "~8~th", "~R~andom"};
inline const std::vector<std::string> SpeedItems = {"2 Seconds",  "5 Seconds",  "10 Seconds",
                                                    "15 Seconds", "30 Seconds", "60 Seconds",
                                                    "120 Seconds"};

inline TPilot RunOptionDialog(TOptionRuns& runs) {
    return TPilot([&runs](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        for (;;) {
            auto dialog = std::make_unique<TDialog>(TRect(25, 3, 53, 18), "Options");
            dialog->Insert(
                std::make_unique<TButton>(TRect(3, 12, 13, 14), "~O~k", cmOK, bfDefault));
            dialog->Insert(
                std::make_unique<TButton>(TRect(15, 12, 25, 14), "Cancel", cmCancel, bfNormal));
            dialog->Insert(std::make_unique<TRadioButtons>(TRect(6, 2, 23, 11), runs.Items));
            dialog->SetData(&runs.Start);
            uint16_t result = Desktop->ExecView(*dialog);
            uint16_t word = 0xFFFF;
            dialog->GetData(&word);
            runs.Results.push_back(result);
            runs.Data.push_back(word);
        }
    });
}

}  // namespace tui::testing
