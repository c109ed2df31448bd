#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "tui/screen.h"

namespace tui {

// Thrown inside the program's thread when a test ends while the program is
// still running, so that it unwinds and lets go of everything.
struct TScreenClosed {};

// A screen held in memory, for tests. The program runs on a thread of its
// own and this screen hands control back and forth: the program runs only
// while the test has given it input or time, and the test looks at the
// screen only while the program waits. The clock is fake: it moves only when
// the test advances it, in steps no longer than the program's wait (all at
// once for a wait with no limit). A wait with no limit and nothing given
// parks the program until the test gives it input or time, as any wait does.
class TMemoryScreen : public TScreen {
  public:
    TMemoryScreen(int width, int height, ScreenMode mode);

    // The program's side.
    TPoint Size() const override;
    ScreenMode Mode() const override { return ModeValue; }
    void Flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible) override;
    bool WaitEvent(TEvent& event, int timeoutMs) override;
    int64_t NowMs() const override;

    // The test's side. Each call returns once the program waits for input
    // again with nothing left to do (or has ended).
    void Send(const std::vector<TEvent>& events);
    void Advance(int64_t ms);
    void Resize(int width, int height);
    void WaitIdle();
    void Close();         // ends a program that still runs
    void MarkFinished();  // the program's thread is done
    bool Finished() const;

    // What the program showed at its last flush.
    TCell At(int x, int y) const;
    TPoint CursorPos() const;
    bool CursorVisible() const;
    int FlushCount() const;
    // The time limit of the program's last wait that could block
    // (NoTimeLimit when it had none).
    int LastWaitMs() const;

  private:
    mutable std::mutex Lock;
    std::condition_variable Changed;
    std::deque<TEvent> Queue;
    int64_t Now = int64_t{10} * 3600 * 1000;  // 10:00 in the morning
    int64_t Budget = 0;
    bool Parked = false;
    bool Closing = false;
    bool Done = false;
    bool SizeChanged = false;
    TPoint ScreenSize;
    ScreenMode ModeValue;
    std::vector<TCell> Shown;
    int ShownWidth = 0;
    int ShownHeight = 0;
    TPoint ShownCursor;
    bool ShownCursorVisible = false;
    int Flushes = 0;
    int LastWait = 0;
};

}  // namespace tui
