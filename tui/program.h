#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "tui/root_group.h"
#include "tui/screen.h"
#include "tui/wakeup.h"

namespace tui {

class TDeskTop;
class TMenuBar;
class TStatusLine;

// The program: the root of the tree, covering the screen, with the menu bar
// on the top line, the status line on the bottom line and the desktop
// between. It shows the root's buffer on the screen and fetches the events
// for every modal loop: each view's GetEvent asks its owner, up to here, so
// an override of GetEvent runs inside every loop.
class TProgram : public TRootGroup {
  public:
    explicit TProgram(TScreen& screen);
    ~TProgram() override;

    // Builds the desktop, the status line and the menu bar through the
    // virtual Init functions. A derived program calls it first thing in its
    // constructor, where the overrides already apply.
    void Init();
    virtual std::unique_ptr<TDeskTop> InitDeskTop(const TRect& bounds);
    virtual std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds);
    virtual std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds);

    // The modal loop of the program; returns when EndModal ended it.
    void Run();

    void GetEvent(TEvent& event) override;
    void HandleEvent(TEvent& event) override;
    virtual void Idle();
    // How long an idle fetch may wait for input before it returns no event,
    // so that GetEvent runs again in time for whatever the program expects
    // next; NoTimeLimit while nothing is timed. WaitMs unless a program
    // knows better.
    virtual int IdleWaitMs();
    void PutEvent(const TEvent& event) override;

    // Runs onWake on the loop's thread, at the start of the next event fetch,
    // after wakeup was signalled from any thread; the wait for input ends
    // for it. Unwatch before the wake-up goes.
    void Watch(TWakeup& wakeup, std::function<void()> onWake);
    void Unwatch(TWakeup& wakeup);

    // Hands task to the loop from any thread: it runs on the loop's thread
    // at the start of the next event fetch, in the order posted, and the
    // wait for input ends for it. Work done on a worker comes back this way,
    // its result inside the task. Tasks still waiting when the program goes
    // are dropped.
    void Post(std::function<void()> task);

    TScreen& Screen;

    // The longest an idle fetch waits for input before it returns no event.
    int WaitMs = NoTimeLimit;
    // Two presses within this time and at the same place are a double click.
    int DoubleClickMs = 400;

  protected:
    // A modal view of the desktop comes in front of whatever floats above
    // the desktop (open menu boxes): those step aside until it ends.
    std::vector<TView*> StepAsideFor(TView* view) override;

  private:
    void FetchEvent(TEvent& event);
    void RunWakeups();
    void FollowScreenSize();
    void Flush();

    std::deque<TEvent> Pending;
    struct TWatch {
        TWakeup* Wakeup;
        std::function<void()> OnWake;
    };
    std::vector<TWatch> Watches;
    std::mutex PostedLock;
    std::vector<std::function<void()>> Posted;  // guarded by PostedLock
    TWakeup PostedWake;
    TPoint ScreenSize;
    int64_t LastDownMs = -1000000;
    TPoint LastDownWhere{-1, -1};
    uint8_t LastDownButtons = 0;
};

// The application: the program with nothing added; programs derive from it.
class TApplication : public TProgram {
  public:
    using TProgram::TProgram;
};

// The framework's globals, set while a program exists.
inline TProgram* Application = nullptr;
inline TDeskTop* Desktop = nullptr;
inline TMenuBar* MenuBar = nullptr;
inline TStatusLine* StatusLine = nullptr;

}  // namespace tui
