#include "tui/background_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <vector>

namespace tui {
namespace {

using namespace std::chrono_literals;

// What the worker posts, kept as the loop would keep it until its turn.
struct TPosted {
    std::mutex Lock;
    std::vector<TBackgroundWorker::TTask> Tasks;
    void Post(TBackgroundWorker::TTask task) {
        const std::lock_guard hold(Lock);
        Tasks.push_back(std::move(task));
    }
    size_t Count() {
        const std::lock_guard hold(Lock);
        return Tasks.size();
    }
};

// A job whose result, once the gate opens, sets *shown to its mark when the
// loop runs it; it stops early when superseded, and looks only after listen
// opens.
TBackgroundWorker::TJob Job(int mark, int* shown, const std::shared_future<void>& gate,
                            std::atomic<int>* stoppedEarly,
                            const std::shared_future<void>& listen = {},
                            std::atomic<bool>* started = nullptr) {
    return [=](const std::function<bool()>& superseded) -> TBackgroundWorker::TTask {
        if (started) *started = true;
        if (listen.valid()) listen.wait();
        while (gate.wait_for(1ms) != std::future_status::ready) {
            if (superseded()) {
                if (stoppedEarly) ++*stoppedEarly;
                return {};
            }
        }
        return [=] { *shown = mark; };
    };
}

std::shared_future<void> Opened() {
    std::promise<void> open;
    open.set_value();
    return open.get_future().share();
}

TEST(BackgroundWorkerTest, OnlyTheNewestJobPostsItsResult) {
    TPosted posted;
    std::atomic<int> stoppedEarly = 0;
    int shown = 0;
    TBackgroundWorker worker([&](TBackgroundWorker::TTask task) { posted.Post(std::move(task)); });
    std::promise<void> open, listen;
    std::shared_future<void> gate = open.get_future().share();
    // Job 1 runs and waits; job 2 waits behind it and is replaced by job 3
    // before it ever runs; then job 1 finds it was superseded.
    std::atomic<bool> started = false;
    worker.Submit(Job(1, &shown, gate, &stoppedEarly, listen.get_future().share(), &started));
    while (!started) std::this_thread::sleep_for(1ms);
    worker.Submit(Job(2, &shown, gate, &stoppedEarly));
    worker.Submit(Job(3, &shown, gate, &stoppedEarly));
    listen.set_value();
    std::this_thread::sleep_for(20ms);
    open.set_value();
    worker.WaitIdle();
    ASSERT_EQ(posted.Count(), 1u);
    EXPECT_EQ(stoppedEarly, 1);  // job 1 saw it was superseded; job 2 never ran
    posted.Tasks[0]();
    EXPECT_EQ(shown, 3);
}

// A result already on its way when a newer job comes, or when the work is
// cancelled, does nothing when the loop runs it.
TEST(BackgroundWorkerTest, AResultThatReachesTheLoopAfterANewerJobOrACancelIsDropped) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "newer job");
        TPosted posted;
        int shown = 0;
        TBackgroundWorker worker(
            [&](TBackgroundWorker::TTask task) { posted.Post(std::move(task)); });
        worker.Submit(Job(1, &shown, Opened(), nullptr));
        worker.WaitIdle();
        ASSERT_EQ(posted.Count(), 1u);
        if (cancel) {
            worker.Cancel();
        } else {
            worker.Submit(Job(2, &shown, Opened(), nullptr));
            worker.WaitIdle();
        }
        posted.Tasks[0]();
        EXPECT_EQ(shown, 0);
        if (!cancel) {
            ASSERT_EQ(posted.Count(), 2u);
            posted.Tasks[1]();
            EXPECT_EQ(shown, 2);
        }
    }
}

TEST(BackgroundWorkerTest, EndingWhileAJobRunsStopsItAndJoins) {
    TPosted posted;
    std::atomic<int> stoppedEarly = 0;
    std::promise<void> never;
    int shown = 0;
    {
        TBackgroundWorker worker(
            [&](TBackgroundWorker::TTask task) { posted.Post(std::move(task)); });
        std::atomic<bool> started = false;
        worker.Submit(Job(1, &shown, never.get_future().share(), &stoppedEarly, {}, &started));
        while (!started) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(stoppedEarly, 1);
    EXPECT_EQ(posted.Count(), 0u);
}

TEST(BackgroundWorkerTest, AWorkerNeverGivenAJobEndsAtOnce) {
    TPosted posted;
    {
        TBackgroundWorker worker(
            [&](TBackgroundWorker::TTask task) { posted.Post(std::move(task)); });
    }
    EXPECT_EQ(posted.Count(), 0u);
}

}  // namespace
}  // namespace tui
