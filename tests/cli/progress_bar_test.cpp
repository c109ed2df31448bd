/*
 * Checks a terminal progress bar byte for byte by giving it a string stream and a clock that the
 * test moves by hand. The clock is a lambda that reads the local now by reference, so adding to
 * now is how time passes and nothing sleeps. A test moves the clock, calls Update and compares
 * what was drawn; Finish must then wipe exactly what is on the line, or write nothing if nothing
 * was drawn.
 */
#include "cli/progress_bar.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cli {
namespace {

using namespace std::chrono_literals;

TEST(ProgressBarTest, ShowsOnlyAfterHalfASecondAndWipesItselfAtTheEnd) {
    TProgressBar::TClock::time_point now{};
    std::ostringstream out;
    TProgressBar bar(out, 80, 10, [&] { return now; });

    now += 400ms;
    bar.Update(3);
    EXPECT_EQ(out.str(), "");

    now += 200ms;
    bar.Update(5);
    EXPECT_EQ(out.str(), "\r████████████████████░░░░░░░░░░░░░░░░░░░░ 50%  5 of 10 drafts");

    now += 50ms;  // too soon to draw again
    bar.Update(6);
    now += 60ms;
    bar.Update(10);
    // Each draw starts with a carriage return, so the last one in the stream marks the newest
    // line.
    EXPECT_EQ(out.str().substr(out.str().rfind('\r')),
              "\r████████████████████████████████████████ 100%  10 of 10 drafts");

    out.str("");
    bar.Finish();
    EXPECT_EQ(out.str(), "\r" + std::string(79, ' ') + "\r");
}

TEST(ProgressBarTest, AShortRunShowsNothing) {
    TProgressBar::TClock::time_point now{};
    std::ostringstream out;
    TProgressBar bar(out, 80, 100, [&] { return now; });
    for (int done = 0; done <= 100; done += 10) {
        // Eleven updates of 40 ms end at 440 ms, still under the half second.
        now += 40ms;
        bar.Update(done);
    }
    bar.Finish();
    EXPECT_EQ(out.str(), "");
}

TEST(ProgressBarTest, ANarrowTerminalGetsTheCountAlone) {
    TProgressBar::TClock::time_point now{};
    std::ostringstream out;
    TProgressBar bar(out, 24, 10, [&] { return now; });
    now += 1s;
    bar.Update(2);
    EXPECT_EQ(out.str(), "\r 20%  2 of 10 drafts");
}

std::string Bar(int full, int empty) {
    std::string bar;
    for (int i = 0; i < full + empty; ++i) bar += i < full ? "█" : "░";
    return bar;
}

TEST(ProgressBarTest, TheLineNeverReachesTheLastColumn) {
    // The text " 50%  5000 of 10000 drafts" takes 26 columns. Width 42 leaves 39 usable, so 13
    // cells remain for the bar, and half of them rounds down to 6. Width 6 leaves 3, too few for "
    // 50%".
    struct {
        int Width;
        std::string Line;  // after the carriage return; empty: nothing drawn
    } cases[] = {
        // The last three columns stay free: one against wrapping, two for
        // the terminal's echo of Ctrl-C.
        {80, Bar(20, 20) + " 50%  5000 of 10000 drafts"},
        {42, Bar(6, 7) + " 50%  5000 of 10000 drafts"},
        {29, " 50%  5000 of 10000 drafts"},
        {28, Bar(10, 11) + " 50%"},  // the count does not fit: the percentage
        {20, Bar(6, 7) + " 50%"},
        {11, Bar(2, 2) + " 50%"},
        {10, " 50%"},
        {6, ""},
        {1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        TProgressBar::TClock::time_point now{};
        std::ostringstream out;
        TProgressBar bar(out, c.Width, 10000, [&] { return now; });
        now += 1s;
        bar.Update(5000);
        EXPECT_EQ(out.str(), c.Line.empty() ? "" : "\r" + c.Line);
        out.str("");
        bar.Finish();
        EXPECT_EQ(out.str(), c.Line.empty() ? "" : "\r" + std::string(c.Width - 1, ' ') + "\r");
        // A wiped bar stays wiped, whatever update comes late.
        out.str("");
        // A full second rules out the redraw interval as the reason for silence.
        now += 1s;
        bar.Update(6000);
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace cli
