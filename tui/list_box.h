#pragma once

#include <string>

#include "tui/list_viewer.h"

namespace tui {

class TStringList;

// A list viewer over a string collection (sorted or not). The list box does
// not own the collection: the caller keeps it alive, unchanged, while the
// list box shows it, and calls NewList again after changing it. The list box
// has no data record (DataSize 0), so it takes no part in a dialog's
// GetData and SetData; callers read Focused and GetText instead.
class TListBox : public TListViewer {
  public:
    TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

    // Shows list (nullptr: nothing) from its first entry, which becomes the
    // current one.
    virtual void NewList(const TStringList* list);
    std::string GetText(int item, int maxChars) const override;

    const TStringList* List() const { return Items; }

  private:
    const TStringList* Items = nullptr;
};

}  // namespace tui
