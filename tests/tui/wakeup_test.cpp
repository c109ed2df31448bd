#include "tui/wakeup.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tui/commands.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

TEST(WakeupTest, SignalsBeforeATakeCountAsOne) {
    TWakeup wakeup;
    EXPECT_FALSE(wakeup.Take());
    wakeup.Signal();
    wakeup.Signal();
    EXPECT_TRUE(wakeup.Take());
    EXPECT_FALSE(wakeup.Take());
}

// A worker signals while the program sleeps with no time limit; the handler
// runs on the program's thread at its next turn, once for the signals taken
// together, and no more once it has unwatched itself.
TEST(WakeupTest, TheHandlerRunsOnTheLoopThreadUntilUnwatched) {
    TWakeup wakeup;
    std::thread::id loop;
    std::vector<std::thread::id> ranOn;
    TPilot pilot([&](TScreen& screen) {
        TApplication program(screen);
        program.Init();
        loop = std::this_thread::get_id();
        program.Watch(wakeup, [&] {
            ranOn.push_back(std::this_thread::get_id());
            if (ranOn.size() == 2) program.Unwatch(wakeup);
        });
        program.Run();
    });
    auto signalFromAWorker = [&] {
        std::thread([&] {
            wakeup.Signal();
            wakeup.Signal();
        }).join();
    };
    EXPECT_EQ(pilot.MemoryScreen().LastWaitMs(), NoTimeLimit);
    signalFromAWorker();
    pilot.Advance(1);
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], loop);
    EXPECT_NE(ranOn[0], std::this_thread::get_id());
    pilot.Press("a");
    EXPECT_EQ(ranOn.size(), 1u);

    signalFromAWorker();
    pilot.Press("a");
    EXPECT_EQ(ranOn.size(), 2u);
    signalFromAWorker();
    pilot.Advance(1);
    EXPECT_EQ(ranOn.size(), 2u);
    EXPECT_EQ(pilot.MemoryScreen().LastWaitMs(), NoTimeLimit);
}

// An event the handler puts is handled at once, not after the next input.
TEST(WakeupTest, AnEventTheHandlerPutsIsHandledWithoutWaiting) {
    TWakeup wakeup;
    TPilot pilot([&](TScreen& screen) {
        TApplication program(screen);
        program.Init();
        program.Watch(wakeup, [&] { program.PutEvent(TEvent::Command(cmQuit)); });
        program.Run();
    });
    wakeup.Signal();
    pilot.Advance(1);
    EXPECT_TRUE(pilot.Finished());
}

// Tasks posted from a worker while the program sleeps run on the loop's
// thread at its next turn, in the order posted, each once.
TEST(WakeupTest, PostedTasksRunOnTheLoopThreadInOrder) {
    std::thread::id loop;
    std::vector<std::pair<int, std::thread::id>> ran;
    TProgram* running = nullptr;
    TPilot pilot([&](TScreen& screen) {
        TApplication program(screen);
        program.Init();
        loop = std::this_thread::get_id();
        running = &program;
        program.Run();
        running = nullptr;
    });
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(pilot.MemoryScreen().LastWaitMs(), NoTimeLimit);
    std::thread([&] {
        for (int i = 1; i <= 3; ++i) {
            running->Post([&, i] { ran.emplace_back(i, std::this_thread::get_id()); });
        }
    }).join();
    EXPECT_TRUE(ran.empty());
    pilot.Advance(1);
    ASSERT_EQ(ran.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ran[static_cast<size_t>(i)].first, i + 1);
        EXPECT_EQ(ran[static_cast<size_t>(i)].second, loop);
    }
    pilot.Press("a");
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace tui
