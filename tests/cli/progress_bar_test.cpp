/*
 * Checks when the progress bar draws, what it draws and how it wipes itself. Each test hands the
 * bar a clock that reads the local now, so time passes only where the test adds to it, and
 * compares the text in a string stream.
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
    // 110 ms after the last drawing, though only 60 ms after the last call.
    now += 60ms;
    bar.Update(10);
    EXPECT_EQ(out.str().substr(out.str().rfind('\r')),
              "\r████████████████████████████████████████ 100%  10 of 10 drafts");

    out.str("");
    bar.Finish();
    // One blank fewer than the width of 80.
    EXPECT_EQ(out.str(), "\r" + std::string(79, ' ') + "\r");
}

TEST(ProgressBarTest, AShortRunShowsNothing) {
    TProgressBar::TClock::time_point now{};
    std::ostringstream out;
    TProgressBar bar(out, 80, 100, [&] { return now; });
    // Eleven steps of 40 ms end at 440 ms, still under the half second.
    for (int done = 0; done <= 100; done += 10) {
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

}  // namespace
}  // namespace cli
