#pragma once

// Cleanup before a signal ends a headless command. While a TSignalCleanup
// lives, SIGINT and SIGTERM are held back from every thread and taken by a
// thread of its own, which runs the cleanup (the progress bar wipes its
// line) and then ends the process as the signal would have: the default
// action, raised again, so the shell sees the same status. A signal ignored
// from the start stays ignored.
//
// Construct it before the command starts other threads: they inherit the
// signals held back. The destructor hands the signals back as they were; one
// that came after the watch ended is delivered then, without the cleanup.

#include <functional>
#include <memory>

namespace cli {

class TSignalCleanup {
  public:
    explicit TSignalCleanup(std::function<void()> cleanup);
    ~TSignalCleanup();

    TSignalCleanup(const TSignalCleanup&) = delete;
    TSignalCleanup& operator=(const TSignalCleanup&) = delete;

  private:
    struct TWatch;
    std::unique_ptr<TWatch> watch_;
};

}  // namespace cli
