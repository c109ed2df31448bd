/*
 * Feeds the list viewer with strings from a borrowed collection.
 */
#include "tui/list_box.h"

#include "tui/string_collection.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, scrollBar) {}

void TListBox::NewList(const TStringList* list) {
    Items = list;
    // Clearing the old position makes SetRange clamp -1 to 0; Items is already set because
    // SetRange redraws.
    Focused = -1;
    TopItem = 0;
    SetRange(list ? list->Count() : 0);  // the first entry becomes current
}

std::string TListBox::GetText(int item, int maxChars) const {
    if (!Items || item < 0 || item >= Items->Count() || maxChars <= 0) return {};
    return std::string(unicode::CutChars(Items->At(item), static_cast<size_t>(maxChars)));
}

}  // namespace tui
