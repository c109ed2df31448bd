/*
 * Hands jobs to one worker thread through a single slot guarded by lock_. Submit and Cancel raise
 * a shared job number. Work compares it through superseded, before posting, and again inside the
 * posted closure.
 */
#include "tui/background_worker.h"

namespace tui {

TBackgroundWorker::TBackgroundWorker(std::function<void(TTask)> post)
    : post_(std::move(post)), thread_([this] { Work(); }) {}

TBackgroundWorker::~TBackgroundWorker() {
    {
        const std::lock_guard hold(lock_);
        // Set under the lock, or the worker could miss the wake-up between testing its condition
        // and sleeping.
        stopping_ = true;
        waiting_.reset();
    }
    changed_.notify_all();
    thread_.join();
}

void TBackgroundWorker::Submit(TJob job) {
    {
        const std::lock_guard hold(lock_);
        const uint64_t number = newest_->load() + 1;
        newest_->store(number);
        waiting_.emplace(number, std::move(job));
    }
    // WaitIdle sleeps on the same condition, so notify_one might wake it instead of the worker.
    changed_.notify_all();
}

void TBackgroundWorker::Cancel() {
    const std::lock_guard hold(lock_);
    // With job 4 running this makes 5, a number no job holds, so 4's result is dropped.
    newest_->store(newest_->load() + 1);
    waiting_.reset();
}

void TBackgroundWorker::WaitIdle() {
    std::unique_lock hold(lock_);
    changed_.wait(hold, [this] { return !waiting_ && !running_; });
}

void TBackgroundWorker::Work() {
    std::unique_lock hold(lock_);
    while (true) {
        changed_.wait(hold, [this] { return stopping_ || waiting_.has_value(); });
        if (stopping_) return;
        auto [number, job] = std::move(*waiting_);
        waiting_.reset();
        running_ = true;
        // Released so that Submit and Cancel can take the lock while the job runs.
        hold.unlock();
        const auto superseded = [this, number = number] {
            return newest_->load() != number || stopping_.load();
        };
        TTask task = job(superseded);
        hold.lock();
        if (task && !stopping_ && newest_->load() == number) {
            hold.unlock();
            post_([newest = newest_, number = number, task = std::move(task)] {
                if (newest->load() == number) task();
            });
            hold.lock();
        }
        // Idle only once the result is on its way.
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace tui
