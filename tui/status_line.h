#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/view.h"

namespace tui {

struct TStatusItem {
    std::string Text;  // with ~hot~ part, e.g. "~F8~ Run"
    uint16_t KeyCode = 0;
    uint16_t Command = 0;
};

// The items shown while the help context in force lies in Min to Max.
struct TStatusDef {
    uint16_t Min = 0;
    uint16_t Max = 0;
    std::vector<TStatusItem> Items;
};

TStatusItem NewStatusKey(std::string text, uint16_t keyCode, uint16_t command);
TStatusDef NewStatusDef(uint16_t min, uint16_t max, std::vector<TStatusItem> items);

// The line at the bottom of the screen. It shows the first definition whose
// range holds the help context of the innermost view in use (so a
// highlighted menu item shows its hint); its items' keys issue their
// commands, and so does a click on an item.
class TStatusLine : public TView {
  public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TPalette* GetPalette() const override;
    // Follows the help context in force; redraws when it changed.
    void Update();

    std::vector<TStatusDef> Defs;

  private:
    const TStatusDef* Find(uint16_t helpCtx) const;
    const TStatusItem* ItemAt(int x) const;
    const TStatusDef* Shown = nullptr;
};

}  // namespace tui
