#include "cli/progress_bar.h"

#include <algorithm>
#include <string>

namespace cli {

namespace {

constexpr auto ShowAfter = std::chrono::milliseconds(500);
constexpr auto RedrawEvery = std::chrono::milliseconds(100);
constexpr int MaxBarCells = 40;
constexpr int MinBarCells = 4;
constexpr int EchoRoom = 2;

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
    const std::lock_guard lock(Mutex);
    const TClock::time_point now = Now();
    if (Finished || now - Start < ShowAfter || (Drawn && now - LastDrawn < RedrawEvery)) return;
    done = std::clamp<int64_t>(done, 0, Total);
    const std::string percent = " " + std::to_string(done * 100 / Total) + "%";
    const std::string count =
        percent + "  " + std::to_string(done) + " of " + std::to_string(Total) + " drafts";
    // The last column stays free, so the terminal never wraps the line, and
    // two before it for the "^C" the terminal echoes at Ctrl-C, so the line
    // that Finish wipes is still the cursor's. It holds the bar with the
    // count, the count alone, the bar with the percentage, the percentage
    // alone, or nothing, whichever fits first.
    const int room = Width - 1 - EchoRoom;
    const auto barCells = [&](const std::string& text) {
        const int cells = std::min(MaxBarCells, room - static_cast<int>(text.size()));
        return cells >= MinBarCells ? cells : 0;
    };
    std::string text = count;
    int cells = barCells(count);
    if (cells == 0 && static_cast<int>(count.size()) > room) {
        text = percent;
        cells = barCells(percent);
        if (cells == 0 && static_cast<int>(percent.size()) > room) return;
    }
    std::string line = "\r";
    const int64_t full = done * cells / Total;
    for (int i = 0; i < cells; ++i) line += i < full ? "█" : "░";
    Out << line << text << std::flush;
    Drawn = true;
    LastDrawn = now;
}

void TProgressBar::Finish() {
    const std::lock_guard lock(Mutex);
    Finished = true;
    if (!Drawn) return;
    Out << "\r" << std::string(static_cast<size_t>(std::max(Width - 1, 0)), ' ') << "\r"
        << std::flush;
    Drawn = false;
}

}  // namespace cli
