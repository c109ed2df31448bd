/*
 * Draws a progress line that rewrites itself by starting with a carriage return. Update may be
 * called as often as the caller likes, since it limits its own drawing by the clock passed in;
 * Finish wipes the line.
 */
#include "cli/progress_bar.h"

#include <algorithm>
#include <string>

namespace cli {

namespace {

constexpr auto ShowAfter = std::chrono::milliseconds(500);
constexpr auto RedrawEvery = std::chrono::milliseconds(100);
constexpr int MaxBarCells = 40;

}  // namespace

// A total of at least 1 keeps the divisions in Update from dividing by zero. Start calls the
// member Now, so Now must be declared before it in the class.
TProgressBar::TProgressBar(std::ostream& out, int width, int64_t total,
                           std::function<TClock::time_point()> now)
    : Out(out),
      Width(width),
      Total(std::max<int64_t>(total, 1)),
      Now(std::move(now)),
      Start(Now()) {}

void TProgressBar::Update(int64_t done) {
    const TClock::time_point now = Now();
    // A run shorter than half a second draws nothing.
    if (now - Start < ShowAfter || (Drawn && now - LastDrawn < RedrawEvery)) return;
    done = std::clamp<int64_t>(done, 0, Total);
    const std::string count = " " + std::to_string(done * 100 / Total) + "%  " +
                              std::to_string(done) + " of " + std::to_string(Total) + " drafts";
    // One column stays free so the line does not wrap. At width 80, \" 50%  5000 of 10000 drafts\"
    // takes 26 columns; 53 remain, the bar is capped at 40 and 20 cells are full. With fewer than
    // 4 cells the count stands alone.
    const int cells = std::min(MaxBarCells, Width - 1 - static_cast<int>(count.size()));
    std::string line = "\r";
    if (cells >= 4) {
        const int64_t full = done * cells / Total;
        for (int i = 0; i < cells; ++i) line += i < full ? "█" : "░";
    }
    Out << line << count << std::flush;
    Drawn = true;
    LastDrawn = now;
}

void TProgressBar::Finish() {
    // If nothing was drawn, there is nothing to wipe and the output stays untouched.
    if (!Drawn) return;
    Out << "\r" << std::string(static_cast<size_t>(std::max(Width - 1, 0)), ' ') << "\r"
        << std::flush;
    Drawn = false;
}

}  // namespace cli
