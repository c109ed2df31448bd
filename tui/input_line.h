#pragma once

#include <string>

#include "tui/view.h"

namespace tui {

// A one-line text field. Data holds the text (UTF-8) of at most MaxLen
// characters (code points); the positions below count characters too.
//
// The text shows from column 1; an arrow at either end tells that it goes on
// beyond that side. Left/Right, Home/End move the cursor, Backspace/Delete
// remove a character or the selection, and typed characters are inserted at
// the cursor, replacing the selection. Every printable key is taken, also
// when the text is full, so bare hot letters of other controls do not fire
// while the line has the focus. Gaining the focus selects the whole text
// (typing then replaces it); a click puts the cursor under the mouse,
// dragging selects, and a double click selects all.
//
// The data record is a std::string: GetData assigns Data to it, SetData
// takes it (cut to MaxLen). In a group's record that string sits at the
// input line's place in insertion order.
class TInputLine : public TView {
  public:
    TInputLine(const TRect& bounds, int maxLen);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    // normal, selected, arrows
    const TPalette* GetPalette() const override;

    size_t DataSize() const override;
    void GetData(void* record) override;
    void SetData(const void* record) override;

    // Selects the whole text with the cursor at its end, or (false) clears
    // the selection with the cursor at the start.
    void SelectAll(bool enable);

    std::string Data;
    int MaxLen;
    int CurPos = 0;    // the cursor, before the character of that index
    int FirstPos = 0;  // the first character shown
    int SelStart = 0;  // the selection, SelStart to SelEnd exclusive
    int SelEnd = 0;

  private:
    int Length() const;
    int Room() const;  // the characters that fit between the arrows
    void Clamp();
    void ScrollToCursor();
    bool EditKey(const TKeyEvent& key);
    void DeleteRange(int from, int to);
    void TrackMouse(TEvent& event);
};

}  // namespace tui
