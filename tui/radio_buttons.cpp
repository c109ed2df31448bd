#include "tui/radio_buttons.h"

namespace tui {

void TRadioButtons::Draw() {
    DrawMultiBox(" ( ) ", U'\u2022');
}

void TRadioButtons::SetData(const void* record) {
    TCluster::SetData(record);
    // The cursor follows the mark, so that the focused item is the marked one.
    Sel = Value < ItemCount() ? Value : 0;
    DrawView();
}

bool TRadioButtons::Mark(int item) const {
    return item == Value;
}

void TRadioButtons::Press(int item) {
    Value = static_cast<uint16_t>(item);
}

void TRadioButtons::MovedTo(int item) {
    Value = static_cast<uint16_t>(item);
}

}  // namespace tui
