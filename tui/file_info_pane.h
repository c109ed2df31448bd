#pragma once

#include <string>

#include "tui/view.h"

namespace tui {

class TFileList;

// Two lines under a file dialog's list: the directory and wildcard being
// listed (its start cut off when it is too long), and the name, size and
// date of the list's current entry. It redraws on cmFileFocused.
class TFileInfoPane : public TView {
  public:
    TFileInfoPane(const TRect& bounds, const TFileList* list);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TPalette* GetPalette() const override;

    std::string Path;  // what the first line shows
    const TFileList* List;
};

}  // namespace tui
