/*
 * Builds a message dialog around its text, runs it modally on the desktop and hands back the
 * command that ended it. The option bits pick the title and the buttons from a fixed table. Sizes
 * are settled first, as the frame, the text area and the button row all depend on the final width
 * and height.
 */
#include "tui/message_box.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tui/button.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/program.h"
#include "tui/static_text.h"

namespace tui {

namespace {

constexpr int MinWidth = 40;
constexpr int MinHeight = 9;
constexpr int TextX = 3;       // the text's left edge; as much room stays at the right
constexpr int TextY = 2;       // the text's first line
constexpr int ChromeRows = 5;  // frame, blank, button rows and frame around the text
constexpr int TextLinesAtMinHeight = MinHeight - ChromeRows;
constexpr int ButtonWidth = 10;
constexpr int ButtonGap = 2;
constexpr int WidthStep = 4;

struct TButtonKind {
    const char* Title;
    uint16_t Flag;
    uint16_t Command;
};

// Table order is the order of the buttons from left to right; the first one chosen becomes the
// default.
constexpr TButtonKind ButtonKinds[] = {
    {"~Y~es", mfYesButton, cmYes},
    {"~N~o", mfNoButton, cmNo},
    {"O~K~", mfOKButton, cmOK},
    {"Cancel", mfCancelButton, cmCancel},
};

const char* TitleOf(uint16_t options) {
    // The first match wins, so a call with both mfError and mfWarning is titled Error.
    if (options & mfError) return "Error";
    if (options & mfWarning) return "Warning";
    if (options & mfInformation) return "Information";
    if (options & mfConfirmation) return "Confirm";
    return "";
}

}  // namespace

uint16_t MessageBox(std::string_view text, uint16_t options) {
    if (!Desktop) return cmCancel;
    std::vector<const TButtonKind*> kinds;
    for (const TButtonKind& k : ButtonKinds) {
        if (options & k.Flag) kinds.push_back(&k);
    }
    int count = static_cast<int>(kinds.size());
    int buttonsWidth = count * ButtonWidth + std::max(0, count - 1) * ButtonGap;

    // Widen first, so that short messages stay in few lines, then grow taller.
    int maxWidth = std::max(MinWidth, Desktop->Size.X - WidthStep);
    // Three buttons take 3 * 10 + 2 * 2 = 34 columns, 40 with the margins, which just fits
    // MinWidth; four need 52.
    int width = std::min(maxWidth, std::max(MinWidth, buttonsWidth + 2 * TextX));
    std::vector<std::string> lines = WrapText(text, width - 2 * TextX);
    while (static_cast<int>(lines.size()) > TextLinesAtMinHeight && width < maxWidth) {
        width = std::min(maxWidth, width + WidthStep);
        lines = WrapText(text, width - 2 * TextX);
    }
    // The upper bound never drops below MinHeight, because std::clamp needs its low bound not
    // above its high one, even on a tiny desktop. Six lines of text give 6 + 5 = 11 rows.
    int height = std::clamp(static_cast<int>(lines.size()) + ChromeRows, MinHeight,
                            std::max(MinHeight, Desktop->Size.Y));

    auto dialog = std::make_unique<TDialog>(TRect(0, 0, width, height), TitleOf(options));
    dialog->Options |= ofCentered;
    dialog->Insert(std::make_unique<TStaticText>(
        TRect(TextX, TextY, width - TextX, height - ChromeRows + TextY), std::string(text)));
    TButton* first = nullptr;
    int x = (width - buttonsWidth) / 2;
    int y = height - 3;
    for (const TButtonKind* k : kinds) {
        auto button = std::make_unique<TButton>(TRect(x, y, x + ButtonWidth, y + 2), k->Title,
                                                k->Command, first ? bfNormal : bfDefault);
        TButton* raw = dialog->Insert(std::move(button));
        if (!first) first = raw;
        x += ButtonWidth + ButtonGap;
    }
    if (first) first->Select();
    return Desktop->ExecView(*dialog);
}

}  // namespace tui
