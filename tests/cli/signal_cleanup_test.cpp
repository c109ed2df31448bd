#include "cli/signal_cleanup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

namespace cli {
namespace {

// Runs a child that holds a TSignalCleanup (whose cleanup writes "wiped" to
// a pipe) with a second thread started after it, sends it the signals, and
// tells how it ended and what the cleanup wrote.
struct TEnd {
    int Signal = 0;  // the signal that ended the child; 0: it exited
    int Status = 0;  // its exit status, when it exited
    std::string Written;
};

TEnd SignalChild(std::initializer_list<int> signals, bool ignoreInt) {
    int report[2], ready[2];
    if (::pipe(report) != 0 || ::pipe(ready) != 0) ADD_FAILURE() << "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        if (ignoreInt) std::signal(SIGINT, SIG_IGN);
        TSignalCleanup cleanup([&] {
            const char text[] = "wiped";
            (void)!::write(report[1], text, sizeof text - 1);
        });
        std::thread worker([] { ::sleep(20); });  // a signal may not end the process here
        worker.detach();
        (void)!::write(ready[1], "r", 1);
        ::sleep(20);
        ::_exit(3);
    }
    ::close(report[1]);
    ::close(ready[1]);
    char byte;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    for (int sig : signals) ::kill(child, sig);
    int status = 0;
    ::waitpid(child, &status, 0);
    TEnd end;
    if (WIFSIGNALED(status)) end.Signal = WTERMSIG(status);
    if (WIFEXITED(status)) end.Status = WEXITSTATUS(status);
    char text[64];
    for (ssize_t got; (got = ::read(report[0], text, sizeof text)) > 0;)
        end.Written.append(text, got);
    ::close(report[0]);
    ::close(ready[0]);
    return end;
}

TEST(SignalCleanupTest, TheCleanupRunsThenTheSignalEndsTheProcess) {
    struct {
        const char* What;
        std::initializer_list<int> Signals;
        bool IgnoreInt;
        int Signal;
    } cases[] = {
        {"SIGINT", {SIGINT}, false, SIGINT},
        {"SIGTERM", {SIGTERM}, false, SIGTERM},
        {"an ignored SIGINT stays ignored", {SIGINT, SIGTERM}, true, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TEnd end = SignalChild(c.Signals, c.IgnoreInt);
        EXPECT_EQ(end.Signal, c.Signal);
        EXPECT_EQ(end.Written, "wiped");
    }
}

TEST(SignalCleanupTest, AfterwardsTheSignalsActAsBefore) {
    sigset_t before, after;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &before);
    {
        TSignalCleanup cleanup([] {});
    }
    ::pthread_sigmask(SIG_SETMASK, nullptr, &after);
    for (int sig : {SIGINT, SIGTERM}) {
        EXPECT_EQ(::sigismember(&after, sig), ::sigismember(&before, sig)) << sig;
    }
}

}  // namespace
}  // namespace cli
