#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/palette.h"

// The screen back end: where the program's cells go and where its input
// comes from. The real terminal (CursesScreen) and the in-memory screen of
// the tests (MemoryScreen) implement it.

namespace tui {

// The program's picture of the screen, which the views draw into.
class TScreenBuffer {
  public:
    TScreenBuffer(int width, int height);

    int Width() const { return W; }
    int Height() const { return H; }
    void Resize(int width, int height);

    TCell& At(int x, int y) { return Cells[static_cast<size_t>(y) * W + x]; }
    const TCell& At(int x, int y) const { return Cells[static_cast<size_t>(y) * W + x]; }

    // Set whenever a cell is written; the program flushes only when set.
    bool Dirty = true;

  private:
    int W;
    int H;
    std::vector<TCell> Cells;
};

class TScreen {
  public:
    virtual ~TScreen() = default;

    // The terminal's size in cells.
    virtual TPoint Size() const = 0;
    virtual ScreenMode Mode() const = 0;

    // Shows the buffer (or, on a terminal too small for it, a notice).
    virtual void Flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible) = 0;

    // Waits at most timeoutMs for input (NoTimeLimit: until something
    // comes); returns false when none came. A resize of the terminal, a
    // signal the screen handles, and a watched descriptor that became
    // readable return false too, with Size() changed for a resize.
    virtual bool WaitEvent(TEvent& event, int timeoutMs) = 0;

    // Descriptors whose readiness ends a wait, such as a worker's wake-up;
    // the program reads them. A screen that waits on nothing real (the
    // in-memory one) ignores them: the program checks its wake-ups on every
    // turn anyway.
    virtual void Watch(int fd) { (void)fd; }
    virtual void Unwatch(int fd) { (void)fd; }

    // A monotonic clock in milliseconds, for double clicks and key repeat.
    virtual int64_t NowMs() const = 0;
};

// Thrown by a screen's wait when its input has ended for good: the terminal
// went away. The program cannot go on; the screen's destructor gives back
// what can still be given back.
struct TInputEnded : std::runtime_error {
    TInputEnded() : std::runtime_error("the terminal's input ended") {}
};

// A wait that ends only when something comes.
constexpr int NoTimeLimit = -1;

// The least screen the program's layout needs.
constexpr int MinScreenWidth = 80;
constexpr int MinScreenHeight = 25;

}  // namespace tui
