/*
 * Runs survival jobs on one thread, passing each from Submit through Waiting to Work and its
 * result through Finished to Take. One mutex guards these hand-over fields, and one condition
 * variable serves both the worker and WaitIdle.
 */
#include "shell/odds_worker.h"

namespace shell {

TOddsWorker::TOddsWorker(std::function<void()> resultReady)
    : ResultReady(std::move(resultReady)), Thread([this] { Work(); }) {}

TOddsWorker::~TOddsWorker() {
    {
        std::lock_guard<std::mutex> hold(Lock);
        Stopping = true;
        Waiting.reset();
    }
    Changed.notify_all();
    Thread.join();
}

void TOddsWorker::Submit(uint64_t generation, TSurvivalJob job) {
    {
        std::lock_guard<std::mutex> hold(Lock);
        // Only one job can wait: if 5 is running and 6 then 7 arrive, 7 overwrites 6, which never
        // runs, and 5 sees itself superseded.
        Waiting.emplace(generation, std::move(job));
        Newest = generation;
    }
    Changed.notify_all();
}

std::optional<TOddsWorker::TResult> TOddsWorker::Take() {
    std::lock_guard<std::mutex> hold(Lock);
    std::optional<TResult> result = std::move(Finished);
    Finished.reset();
    return result;
}

void TOddsWorker::WaitIdle() {
    std::unique_lock<std::mutex> hold(Lock);
    Changed.wait(hold, [this] { return !Waiting && !Running; });
}

void TOddsWorker::Work() {
    std::unique_lock<std::mutex> hold(Lock);
    while (true) {
        Changed.wait(hold, [this] { return Stopping || Waiting.has_value(); });
        if (Stopping) return;
        auto [generation, job] = std::move(*Waiting);
        Waiting.reset();
        Running = true;
        // The job runs unlocked because superseded takes the same non-recursive mutex, and so that
        // Submit and Take need not wait for it.
        hold.unlock();
        // The job reads only its own copy; the lock guards the hand-over.
        const auto superseded = [this, generation = generation] {
            std::lock_guard<std::mutex> check(Lock);
            return Stopping || Newest != generation;
        };
        std::optional<TSurvival> survival = job(superseded);
        hold.lock();
        // A job that completes despite a newer submission is still published; its generation lets
        // the taker tell that it is old.
        const bool ready = survival.has_value() && !Stopping;
        if (ready) {
            Finished = TResult{generation, std::move(*survival)};
            hold.unlock();
            ResultReady();
            hold.lock();
        }
        // Idle only once the loop has been told.
        Running = false;
        Changed.notify_all();
    }
}

}  // namespace shell
