/*
 * Checks that RunTimeError runs the installed terminal restorer, writes one line to stderr and
 * exits with code 1. EXPECT_EXIT runs each block in a child process, so a restorer set there does
 * not reach the other tests.
 */
#include "runtime/run_time_error.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace runtime {
namespace {

TEST(RunTimeErrorDeathTest, RestoresTheTerminalThenReportsOneLineAndFails) {
    EXPECT_EXIT(
        {
            SetTerminalRestorer([] { std::fputs("restored\n", stderr); });
            RunTimeError("cannot read players.csv");
        },
        testing::ExitedWithCode(1), "restored\npellmora: cannot read players.csv\n");
}

// The anchors leave no room for other output before or after the message.
TEST(RunTimeErrorDeathTest, WorksWithoutARestorer) {
    EXPECT_EXIT(
        {
            SetTerminalRestorer(nullptr);
            RunTimeError("out of memory");
        },
        testing::ExitedWithCode(1), "^pellmora: out of memory\n$");
}

// The restorer calls RunTimeError again; that inner call must exit with its own message, not run
// the restorer once more.
TEST(RunTimeErrorDeathTest, ARestorerThatFailsDoesNotLoop) {
    EXPECT_EXIT(
        {
            SetTerminalRestorer([] { RunTimeError("restorer failed"); });
            RunTimeError("first");
        },
        testing::ExitedWithCode(1), "pellmora: restorer failed");
}

}  // namespace
}  // namespace runtime
