#pragma once

// One worker thread for work the event loop hands off (the panel's odds).
// A job runs on the worker with its own copy of what it reads, asks now and
// then whether it has been superseded, and then stops early. What it
// returns is a closure with the result inside, which the worker hands to
// post (the program's Post) to run on the loop's thread. The newest job
// wins: a job handed over while another waits replaces it, a running one is
// told it is superseded, and a result that reaches the loop after a newer
// job (or a Cancel) is dropped there.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tui {

class TBackgroundWorker {
  public:
    using TTask = std::function<void()>;
    // Returns the task to run on the loop, or an empty one for nothing.
    using TJob = std::function<TTask(const std::function<bool()>& superseded)>;

    // post is called on the worker's thread and must be callable from any.
    explicit TBackgroundWorker(std::function<void(TTask)> post);
    // Tells a running job to stop, and joins the worker.
    ~TBackgroundWorker();
    TBackgroundWorker(const TBackgroundWorker&) = delete;
    TBackgroundWorker& operator=(const TBackgroundWorker&) = delete;

    void Submit(TJob job);
    // No job is wanted any more: a waiting one is dropped, a running one told
    // to stop, a result on its way dropped at the loop.
    void Cancel();

    // Blocks until no job waits or runs (for tests).
    void WaitIdle();

  private:
    void Work();

    std::mutex lock_;
    std::condition_variable changed_;
    std::optional<std::pair<uint64_t, TJob>> waiting_;
    // The number of the newest job handed over; shared with the tasks on
    // their way to the loop, which may outlive the worker.
    std::shared_ptr<std::atomic<uint64_t>> newest_ = std::make_shared<std::atomic<uint64_t>>(0);
    bool running_ = false;
    std::atomic<bool> stopping_ = false;  // read by superseded without the lock
    std::function<void(TTask)> post_;
    std::thread thread_;  // last: starts once everything above is built
};

}  // namespace tui
