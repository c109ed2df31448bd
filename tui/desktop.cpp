/*
 * Draws the patterned backdrop and runs the area that holds the windows. An event goes through
 * TGroup::HandleEvent first, so the desktop acts only on what is still uncleared after that.
 * Window cycling works directly on the group's view order, while Alt with a digit is turned into a
 * broadcast that is sent through the same HandleEvent again.
 */
#include "tui/desktop.h"

#include "tui/commands.h"
#include "tui/keys.h"

namespace tui {

TBackground::TBackground(const TRect& bounds, char32_t pattern) : TView(bounds), Pattern(pattern) {
    GrowMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
    TDrawBuffer b;
    // One row is filled here and WriteLine repeats it for the full height.
    b.MoveChar(0, Pattern, MapColor(1), Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

const TPalette* TBackground::GetPalette() const {
    static const TPalette palette = {1};
    return &palette;
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    // Insert takes over the view, so Background is a plain pointer that must not be deleted.
    Background = Insert(std::make_unique<TBackground>(GetExtent(), U'\u2591'));
}

void TDeskTop::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.What == evCommand) {
        switch (event.Message.Command) {
            case cmNext: {
                // The window at the back comes to the front.
                for (size_t i = 0; i < Count(); ++i) {
                    TView* v = At(i);
                    // Views that are hidden or not selectable are passed over. The search stops at
                    // the first fit even when that is Current, so a lone window simply stays
                    // selected.
                    if ((v->Options & ofSelectable) && v->GetState(sfVisible)) {
                        if (v != Current) v->Select();
                        break;
                    }
                }
                ClearEvent(event);
                break;
            }
            case cmPrev: {
                // The front window goes to the back; the next one is selected.
                if (Current && Count() > 2) {
                    TView* front = Current;
                    for (int i = static_cast<int>(Count()) - 1; i >= 0; --i) {
                        TView* v = At(i);
                        // Skipping front makes this pick the highest-placed other candidate. When
                        // none fits, the selection stays and the command is cleared all the same.
                        if (v != front && (v->Options & ofSelectable) && v->GetState(sfVisible)) {
                            v->Select();
                            break;
                        }
                    }
                }
                ClearEvent(event);
                break;
            }
            default:
                break;
        }
    } else if (event.What == evKeyDown) {
        char c = AltKeyChar(event.KeyDown.KeyCode);
        if (c >= '1' && c <= '9') {
            TEvent select = TEvent::Command(cmSelectWindowNum, evBroadcast);
            select.Message.InfoInt = c - '0';
            // The nested call cannot recurse further, because a broadcast matches neither branch
            // here. Only when some view has cleared it is the key used up; otherwise Alt with that
            // digit stays available to other handlers.
            HandleEvent(select);
            if (select.What == evNothing) ClearEvent(event);
        }
    }
}

}  // namespace tui
