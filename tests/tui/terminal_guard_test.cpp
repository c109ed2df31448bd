/*
 * Checks the guard that owns a terminal's signals and gives the terminal back when one of them
 * ends the program. Each test builds a TPty, puts a TTerminalGuard on its slave side, raises
 * signals or inspects their handlers, and reads the master side for what was written. Signals that
 * end the process are raised inside EXPECT_EXIT, in a child that shares the pseudo-terminal, so
 * the parent can look at the output and modes left behind. Signal handlers belong to the whole
 * process, so a test that changes one must put it back.
 */
#include "tui/terminal_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace tui {
namespace {

// A pseudo-terminal: the guard's terminal is the side a program has, the
// test reads what was written to it on the other.
struct TPty {
    // The slave can be opened only after grantpt and unlockpt. O_NOCTTY keeps either side from
    // becoming the test's own controlling terminal.
    TPty() {
        Master = posix_openpt(O_RDWR | O_NOCTTY);
        if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0)
            throw std::runtime_error("pty");
        Slave = open(ptsname(Master), O_RDWR | O_NOCTTY);
        if (Slave < 0) throw std::runtime_error("pty slave");
    }
    ~TPty() {
        close(Slave);
        close(Master);
    }
    // Reads only what is already waiting, as a timeout of 0 makes poll return at once. The bytes
    // are consumed, so a second call returns just what was written since.
    std::string Written() const {
        std::string out;
        char buf[256];
        pollfd p{Master, POLLIN, 0};
        while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            ssize_t n = read(Master, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<size_t>(n));
        }
        return out;
    }
    // The modes belong to the terminal, not to a descriptor, so this also sees a change made by a
    // child process.
    bool Echoes() const {
        termios t{};
        tcgetattr(Slave, &t);
        return (t.c_lflag & ECHO) != 0;
    }
    void StopEchoing() const {
        termios t{};
        tcgetattr(Slave, &t);
        t.c_lflag &= ~ECHO;
        tcsetattr(Slave, TCSANOW, &t);
    }
    int Master = -1;
    int Slave = -1;
};

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1;
}

// With no new action given, sigaction only reports the current one. The word struct is needed
// because a function has the same name.
struct sigaction Handler(int signo) {
    struct sigaction now {};
    sigaction(signo, nullptr, &now);
    return now;
}

TEST(TerminalGuardTest, OneAtATime) {
    TPty pty;
    TTerminalGuard guard(pty.Slave);
    EXPECT_EQ(TTerminalGuard::Active(), &guard);
    EXPECT_THROW(TTerminalGuard second(pty.Slave), std::logic_error);
    // The constructor that threw must not have replaced or cleared the active guard.
    EXPECT_EQ(TTerminalGuard::Active(), &guard);
}

TEST(TerminalGuardTest, FlagSignalsWakeAWaitAndAreTakenOnce) {
    TPty pty;
    TTerminalGuard guard(pty.Slave);
    struct {
        int Signal;
        bool (TTerminalGuard::*Take)();
    } const cases[] = {
        {SIGWINCH, &TTerminalGuard::TakeResized},
        {SIGCONT, &TTerminalGuard::TakeContinued},
        {SIGTSTP, &TTerminalGuard::TakeStop},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Readable(guard.WakeFd())) << c.Signal;
        // raise returns only after the handler has run, so the descriptor can be checked without
        // waiting.
        raise(c.Signal);
        EXPECT_TRUE(Readable(guard.WakeFd())) << c.Signal;
        // Draining empties the wake descriptor but leaves the flag, which the first Take below
        // still finds set and clears.
        guard.Drain();
        EXPECT_FALSE(Readable(guard.WakeFd())) << c.Signal;
        EXPECT_TRUE((guard.*c.Take)()) << c.Signal;
        EXPECT_FALSE((guard.*c.Take)()) << c.Signal;
    }
    // Nothing was given back: the terminal was not the program's.
    EXPECT_EQ(pty.Written(), "");
}

TEST(TerminalGuardTest, PutsBackTheHandlersItFoundAndLeavesIgnoredSignalsIgnored) {
    TPty pty;
    signal(SIGHUP, SIG_IGN);  // as nohup leaves it
    struct sigaction termBefore = Handler(SIGTERM);
    {
        TTerminalGuard guard(pty.Slave);
        EXPECT_EQ(Handler(SIGHUP).sa_handler, SIG_IGN);
        EXPECT_NE(Handler(SIGTERM).sa_handler, termBefore.sa_handler);
    }
    EXPECT_EQ(Handler(SIGHUP).sa_handler, SIG_IGN);
    EXPECT_EQ(Handler(SIGTERM).sa_handler, termBefore.sa_handler);
    EXPECT_EQ(TTerminalGuard::Active(), nullptr);
    // Left ignored, SIGHUP would stay ignored under a later guard too, and raising it could not
    // end the child of a death test run after this one.
    signal(SIGHUP, SIG_DFL);
}

// A write to a pipe with no reader, or past the file size limit, fails
// while the guard exists, where it would end the program.
TEST(TerminalGuardTest, WritesThatWouldEndTheProgramFailInstead) {
    TPty pty;
    {
        TTerminalGuard guard(pty.Slave);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);
        errno = 0;
        EXPECT_EQ(write(ends[1], "x", 1), -1);
        EXPECT_EQ(errno, EPIPE);
        close(ends[1]);
        // For the file size signal only the handler is checked; no file is written up to a limit.
        EXPECT_EQ(Handler(SIGXFSZ).sa_handler, SIG_IGN);
    }
    EXPECT_EQ(Handler(SIGPIPE).sa_handler, SIG_DFL);
    EXPECT_EQ(Handler(SIGXFSZ).sa_handler, SIG_DFL);
}

// An ending signal while the program holds the terminal writes the reset
// bytes and the saved modes back, then ends the process as the signal does.
TEST(TerminalGuardDeathTest, AnEndingSignalGivesTheTerminalBackThenEnds) {
    for (int signo : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                      SIGPROF, SIGXCPU, SIGTRAP, SIGSYS, SIGPOLL, SIGPWR, SIGRTMIN, SIGRTMAX}) {
        TPty pty;
        // Without echo at the start, finding it on at the end would not show that the saved modes
        // were restored.
        ASSERT_TRUE(pty.Echoes());
        EXPECT_EXIT(
            {
                rlimit noCore{};  // no core file
                setrlimit(RLIMIT_CORE, &noCore);
                TTerminalGuard guard(pty.Slave);
                guard.Reset = "<reset>";
                pty.StopEchoing();
                guard.Mode = TTerminalGuard::InProgram;
                raise(signo);
            },
            ::testing::KilledBySignal(signo), "")
            << signo;
        EXPECT_EQ(pty.Written(), "<reset>") << signo;
        EXPECT_TRUE(pty.Echoes()) << signo;
    }
}

// Reset is set here as well, so it is the mode alone that keeps the handler from writing it.
TEST(TerminalGuardDeathTest, AnEndingSignalAfterTheTerminalWasGivenBackWritesNothing) {
    TPty pty;
    EXPECT_EXIT(
        {
            TTerminalGuard guard(pty.Slave);
            guard.Reset = "<reset>";
            guard.Mode = TTerminalGuard::GivenBack;
            raise(SIGTERM);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(pty.Written(), "");
}

}  // namespace
}  // namespace tui
