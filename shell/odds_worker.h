#pragma once

// One worker thread for the companion panel's odds. The loop hands it jobs,
// each a closure that owns a copy of the state it works on and carries the
// generation of that state; the worker runs the latest job, keeps its
// result and signals the loop. A job handed over while another waits
// replaces it; a running job is told when a newer one has come, so that it
// can stop early. Results are taken on the loop's thread.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "shell/survival_odds.h"

namespace shell {

// A job: works out the survival figures, asking now and then whether it has
// been superseded; returns nothing when it stopped for that reason.
using TSurvivalJob =
    std::function<std::optional<TSurvival>(const std::function<bool()>& superseded)>;

class TOddsWorker {
  public:
    // resultReady is called on the worker's thread after each finished job.
    explicit TOddsWorker(std::function<void()> resultReady);
    // Stops the worker, telling a running job to stop, and joins it.
    ~TOddsWorker();
    TOddsWorker(const TOddsWorker&) = delete;
    TOddsWorker& operator=(const TOddsWorker&) = delete;

    void Submit(uint64_t generation, TSurvivalJob job);

    struct TResult {
        uint64_t Generation = 0;
        TSurvival Survival;
    };
    // The latest finished result, once; nothing when none came since.
    std::optional<TResult> Take();

    // Blocks until no job waits or runs (for tests).
    void WaitIdle();

  private:
    void Work();

    std::mutex Lock;
    std::condition_variable Changed;
    std::optional<std::pair<uint64_t, TSurvivalJob>> Waiting;
    std::optional<TResult> Finished;
    uint64_t Newest = 0;  // generation of the latest job handed over
    bool Running = false;
    bool Stopping = false;
    std::function<void()> ResultReady;
    std::thread Thread;  // last: starts once everything above is built
};

}  // namespace shell
