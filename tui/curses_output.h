#pragma once

#include <array>
#include <string>
#include <vector>

#include "tui/screen.h"

namespace tui {

// The terminal's output through ncurses: the cells as last shown, so that a
// flush writes only those that changed; a colour pair for each attribute
// byte, made when it is first drawn; and the notice that stands in for the
// program on a terminal too small for its layout.
class TCursesOutput {
  public:
    // The notice names programName; utf8 is false when the locale cannot
    // write characters beyond ASCII.
    TCursesOutput(std::string programName, bool utf8);

    // Once ncurses has its screen: the colours, if the terminal has them,
    // and the size.
    void Start();

    TPoint Size() const { return ScreenSize; }
    ScreenMode Mode() const { return ModeValue; }
    bool NoticeShown() const { return Notice; }
    bool CursorShown() const { return Cursor; }

    void Flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible);

    // The size ncurses has now; the next flush draws every cell, on a
    // cleared terminal.
    void FollowSize();

  private:
    struct TLook;  // curses' attributes and colour pair
    TLook Look(uint8_t attr);
    short PairFor(short fg, short bg);
    void PutCell(int x, int y, char32_t c, const TLook& look);
    void ShowNotice();
    void Forget();

    std::string ProgramName;
    bool Utf8;
    ScreenMode ModeValue = ScreenMode::Monochrome;
    bool Colors = false;
    bool Colors16 = false;
    std::array<short, 256> Pairs{};  // by curses foreground * 16 + background
    int NextPair = 1;

    TPoint ScreenSize;
    // The cells as last flushed; empty when the terminal must be drawn whole.
    std::vector<TCell> Shown;
    int ShownWidth = 0;
    int ShownHeight = 0;
    bool ClearNext = true;
    bool Notice = false;
    TPoint NoticeSize;
    bool Cursor = false;
    TPoint ShownCursor{-1, -1};
};

}  // namespace tui
