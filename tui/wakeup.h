#pragma once

namespace tui {

// A worker thread's way to wake the event loop: the worker calls Signal, and
// the loop, which waits on Fd among its inputs (TProgram::Watch), runs the
// handler registered with it on its own thread. Signals that come before
// the loop looks count as one.
class TWakeup {
  public:
    // Throws std::system_error when the system has no descriptor to spare.
    TWakeup();
    ~TWakeup();

    TWakeup(const TWakeup&) = delete;
    TWakeup& operator=(const TWakeup&) = delete;

    // Callable from any thread, also while the loop runs the handler.
    void Signal();

    // The loop's side: true when Signal was called since the last Take,
    // which clears it. Never blocks.
    bool Take();

    // Readable while a signal is waiting to be taken.
    int Fd() const { return Descriptor; }

  private:
    int Descriptor;
};

}  // namespace tui
