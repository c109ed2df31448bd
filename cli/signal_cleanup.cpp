#include "cli/signal_cleanup.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <thread>

namespace cli {

namespace {

constexpr int Watched[] = {SIGINT, SIGTERM};

// Ends the process as sig does by default, from this thread.
[[noreturn]] void EndAs(int sig) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigemptyset(&byDefault.sa_mask);
    ::sigaction(sig, &byDefault, nullptr);
    sigset_t one;
    ::sigemptyset(&one);
    ::sigaddset(&one, sig);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);  // only if the default action did not end it
}

}  // namespace

// The signals held back, the descriptors the watcher waits on (a signalfd
// for them, an eventfd that asks it to stop) and the watcher itself.
struct TSignalCleanup::TWatch {
    sigset_t Held;
    sigset_t OldMask;
    int Signals = -1;
    int Stop = -1;
    std::thread Watcher;

    ~TWatch() {
        if (Watcher.joinable()) {
            const uint64_t one = 1;
            while (::write(Stop, &one, sizeof one) < 0 && errno == EINTR) {
            }
            Watcher.join();
        }
        if (Signals >= 0) ::close(Signals);
        if (Stop >= 0) ::close(Stop);
        ::pthread_sigmask(SIG_SETMASK, &OldMask, nullptr);
    }
};

TSignalCleanup::TSignalCleanup(std::function<void()> cleanup) {
    auto watch = std::make_unique<TWatch>();
    ::sigemptyset(&watch->Held);
    for (int sig : Watched) {
        struct sigaction now {};
        if (::sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) {
            ::sigaddset(&watch->Held, sig);
        }
    }
    ::pthread_sigmask(SIG_BLOCK, &watch->Held, &watch->OldMask);
    watch->Signals = ::signalfd(-1, &watch->Held, SFD_CLOEXEC);
    watch->Stop = ::eventfd(0, EFD_CLOEXEC);
    if (watch->Signals < 0 || watch->Stop < 0) {
        // Without a watcher the signals act as they always do.
        watch.reset();
        return;
    }
    watch->Watcher =
        std::thread([signals = watch->Signals, stop = watch->Stop, cleanup = std::move(cleanup)] {
            pollfd fds[] = {{signals, POLLIN, 0}, {stop, POLLIN, 0}};
            for (;;) {
                if (::poll(fds, 2, -1) < 0) {
                    if (errno == EINTR) continue;
                    return;
                }
                if (fds[1].revents != 0) return;
                signalfd_siginfo info{};
                if (::read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
                    if (cleanup) cleanup();
                    EndAs(static_cast<int>(info.ssi_signo));
                }
            }
        });
    watch_ = std::move(watch);
}

TSignalCleanup::~TSignalCleanup() = default;

}  // namespace cli
