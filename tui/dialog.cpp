/*
 * Adds to a window the keys and commands that answer a dialog. TWindow::HandleEvent sees each
 * event first, so a key that a control has cleared has no effect here. Enter ends nothing by
 * itself: it only broadcasts cmDefault, and the dialog ends when a closing command arrives.
 */
#include "tui/dialog.h"

#include "tui/commands.h"
#include "tui/keys.h"

namespace tui {

TDialog::TDialog(const TRect& bounds, std::string title) : TWindow(bounds, std::move(title), 0) {
    Flags = wfMove | wfClose;
}

void TDialog::HandleEvent(TEvent& event) {
    TWindow::HandleEvent(event);
    bool modal = GetState(sfModal);
    if (event.What == evKeyDown) {
        switch (event.KeyDown.KeyCode) {
            case kbEsc:
                // Without a modal state there is nothing to end, so Esc stays uncleared for other
                // handlers.
                if (modal) {
                    EndModal(cmCancel);
                    ClearEvent(event);
                }
                break;
            case kbEnter:
                // The default button answers and presses itself.
                Message(this, evBroadcast, cmDefault, nullptr);
                // Enter is used up whether or not a button answered the broadcast.
                ClearEvent(event);
                break;
            case kbTab:
            case kbShiftTab:
                SelectNext(event.KeyDown.KeyCode == kbTab);
                ClearEvent(event);
                break;
            default:
                break;
        }
    } else if (event.What == evCommand) {
        switch (event.Message.Command) {
            case cmOK:
            case cmCancel:
            case cmYes:
            case cmNo:
                if (modal) {
                    // The command itself is passed on as the result, so cmYes and cmNo remain
                    // distinct.
                    EndModal(event.Message.Command);
                    ClearEvent(event);
                }
                break;
            default:
                break;
        }
    }
}

const TPalette* TDialog::GetPalette() const {
    // Dialog colour i is application entry 31 + i.
    static const TPalette palette = [] {
        // Built once, on first use. Colours count from 1: colour 1 is entry 32, colour 30 is entry
        // 61 and colour 32, the last, is entry 63.
        TPalette p;
        for (uint8_t entry = 32; entry <= 63; ++entry) p.push_back(entry);
        return p;
    }();
    return &palette;
}

bool TDialog::Valid(uint16_t command) {
    // Cancelling is always allowed, whatever the controls hold.
    return command == cmCancel || TWindow::Valid(command);
}

}  // namespace tui
