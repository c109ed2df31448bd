#include "tui/menu_bar.h"

#include "tui/text.h"

namespace tui {

TMenuBar::TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu)
    : TView(bounds), Menu(std::move(menu)) {
    Options |= ofPreProcess;
    GrowMode = gfGrowHiX;
}

TMenuBar::~TMenuBar() = default;

const TPalette* TMenuBar::GetPalette() const {
    static const TPalette palette = {2, 3, 4, 5, 6, 7};
    return &palette;
}

void TMenuBar::Draw() {
    TDrawBuffer b;
    uint16_t normal = GetColor(0x0301);
    b.MoveChar(0, U' ', normal & 0xFF, Size.X);
    int x = 1;
    for (const TMenuItem& item : Menu->Items) {
        b.MoveCStr(x + 1, item.Name, normal);
        x += static_cast<int>(CStrLen(item.Name)) + 2;
    }
    WriteLine(0, 0, Size.X, 1, b);
}

void TMenuBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
}

uint16_t TMenuBar::GetHelpCtx() const {
    return HelpCtx;
}

}  // namespace tui
