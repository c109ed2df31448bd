#pragma once

// A progress bar on one line of a terminal: drawn only once a run has taken
// half a second (a short run shows nothing), redrawn at most ten times a
// second, and wiped when the run is done, so the line is free again. It
// leaves the terminal's last three columns free, so it never wraps: a narrow
// terminal gets a shorter bar, the percentage without the count, or nothing.
// Update and Finish may be called from different threads (Finish from the
// one that ends the process on a signal).

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <ostream>

namespace cli {

class TProgressBar {
  public:
    using TClock = std::chrono::steady_clock;

    // total > 0; width is the terminal's.
    TProgressBar(std::ostream& out, int width, int64_t total,
                 std::function<TClock::time_point()> now = TClock::now);

    void Update(int64_t done);
    // Wipes the bar if it was drawn; later updates draw nothing.
    void Finish();

  private:
    std::ostream& Out;
    int Width;
    int64_t Total;
    std::function<TClock::time_point()> Now;
    TClock::time_point Start;
    TClock::time_point LastDrawn;
    bool Drawn = false;
    bool Finished = false;
    std::mutex Mutex;  // one writer at a time
};

}  // namespace cli
