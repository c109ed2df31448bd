#include "shell/odds_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

namespace shell {
namespace {

using namespace std::chrono_literals;

// A job that reports its own mark as the run count once the gate opens,
// and stops early when superseded; it looks only after listen opens.
TSurvivalJob Job(int32_t mark, const std::shared_future<void>& gate, std::atomic<int>* stoppedEarly,
                 const std::shared_future<void>& listen = {},
                 std::atomic<bool>* started = nullptr) {
    return [=](const std::function<bool()>& superseded) -> std::optional<TSurvival> {
        if (started) *started = true;
        if (listen.valid()) listen.wait();
        while (gate.wait_for(1ms) != std::future_status::ready) {
            if (superseded()) {
                if (stoppedEarly) ++*stoppedEarly;
                return std::nullopt;
            }
        }
        return TSurvival{mark, {}};
    };
}

TEST(OddsWorkerTest, OnlyTheNewestJobReportsAndTheReadyCallFollowsEachResult) {
    std::atomic<int> ready = 0;
    std::atomic<int> stoppedEarly = 0;
    TOddsWorker worker([&] { ++ready; });
    std::promise<void> open, listen;
    std::shared_future<void> gate = open.get_future().share();
    // Job 1 runs and waits; job 2 waits behind it and is replaced by job 3
    // before it ever runs; then job 1 finds it was superseded.
    std::atomic<bool> started = false;
    worker.Submit(1, Job(1, gate, &stoppedEarly, listen.get_future().share(), &started));
    while (!started) std::this_thread::sleep_for(1ms);
    worker.Submit(2, Job(2, gate, &stoppedEarly));
    worker.Submit(3, Job(3, gate, &stoppedEarly));
    listen.set_value();
    std::this_thread::sleep_for(20ms);
    open.set_value();
    worker.WaitIdle();
    std::optional<TOddsWorker::TResult> result = worker.Take();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Generation, 3u);
    EXPECT_EQ(result->Survival.Runs, 3);
    EXPECT_EQ(stoppedEarly, 1);  // job 1 saw it was superseded; job 2 never ran
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(worker.Take().has_value());  // a result is taken once
}

TEST(OddsWorkerTest, EndingWhileAJobRunsStopsItAndJoins) {
    std::atomic<int> ready = 0;
    std::atomic<int> stoppedEarly = 0;
    std::promise<void> never;
    {
        TOddsWorker worker([&] { ++ready; });
        std::atomic<bool> started = false;
        worker.Submit(1, Job(1, never.get_future().share(), &stoppedEarly, {}, &started));
        while (!started) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(stoppedEarly, 1);
    EXPECT_EQ(ready, 0);
}

TEST(OddsWorkerTest, AWorkerNeverGivenAJobEndsAtOnce) {
    TOddsWorker worker([] {});
    EXPECT_FALSE(worker.Take().has_value());
}

}  // namespace
}  // namespace shell
