#include "tui/terminal_guard.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace tui {

namespace {

// The handlers find the terminal through the one guard that exists.
std::atomic<TTerminalGuard*> ActiveGuard{nullptr};
// A lock taken inside a signal handler could wait for the very code it interrupted.
static_assert(std::atomic<TTerminalGuard*>::is_always_lock_free);

// Every signal whose default ends the program, but for SIGKILL, which no
// handler sees, and SIGPIPE and SIGXFSZ, which are ignored; the real-time
// signals are added at run time.
constexpr int EndingSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGABRT, SIGSEGV,   SIGBUS,  SIGFPE,  SIGILL,
    SIGTRAP,   SIGSYS,  SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// A write to a pipe whose reader has gone, or past the file size limit,
// then fails with EPIPE or EFBIG as any failed write does, instead of
// ending the program.
constexpr int IgnoredSignals[] = {SIGPIPE, SIGXFSZ};

void WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// A fault of the instruction: returning from the handler runs it again,
// and it faults again with the default action in place.
bool IsFault(int signo) {
    return signo == SIGSEGV || signo == SIGBUS || signo == SIGFPE || signo == SIGILL;
}

}  // namespace

struct TGuardHandlers {
    static void Wake(TTerminalGuard& g) {
        if (g.WakeWrite < 0) return;
        // The interrupted code may be about to read errno, so the handler must leave it as it was.
        int savedErrno = errno;
        char byte = 0;
        // A full pipe already wakes the loop.
        while (write(g.WakeWrite, &byte, 1) < 0 && errno == EINTR) {
        }
        errno = savedErrno;
    }

    // Gives the terminal back, then lets the signal do what it did before: a
    // fault returns and faults again, anything else is raised again and
    // delivered once the handler returns.
    static void OnEnding(int signo, siginfo_t* info, void*) {
        int savedErrno = errno;
        if (TTerminalGuard* g = ActiveGuard.load()) {
            if (g->Mode == TTerminalGuard::InProgram) {
                // Changed before the writing, so a second ending signal during it does not repeat
                // the work.
                g->Mode = TTerminalGuard::GivenBack;
                WriteAll(g->Terminal, g->Reset);
                if (g->HaveSaved) tcsetattr(g->Terminal, TCSADRAIN, &g->Saved);
            }
            sigaction(signo, &g->Previous[signo], nullptr);
        } else {
            signal(signo, SIG_DFL);
        }
        // A positive si_code marks a fault the kernel raised, where returning runs the failing
        // instruction again. One sent with kill or raise has none to repeat and must be raised
        // anew.
        if (!IsFault(signo) || !info || info->si_code <= 0) raise(signo);
        errno = savedErrno;
    }

    static void OnFlag(int signo) {
        TTerminalGuard* g = ActiveGuard.load();
        if (!g) return;
        if (signo == SIGTSTP) g->Stop = 1;
        if (signo == SIGCONT) g->Continued = 1;
        if (signo == SIGWINCH) g->Resized = 1;
        Wake(*g);
    }

    // ending and flag both null: the signal is ignored.
    static void Install(TTerminalGuard& g, int signo, void (*ending)(int, siginfo_t*, void*),
                        void (*flag)(int)) {
        struct sigaction action {};
        if (ending) {
            action.sa_sigaction = ending;
            action.sa_flags = SA_SIGINFO | SA_RESTART;
        } else {
            action.sa_handler = flag ? flag : SIG_IGN;
            action.sa_flags = SA_RESTART;
        }
        sigemptyset(&action.sa_mask);
        struct sigaction previous {};
        if (sigaction(signo, &action, &previous) != 0) return;
        // A signal ignored from the start (nohup) stays ignored.
        if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) {
            sigaction(signo, &previous, nullptr);
            return;
        }
        g.Previous[signo] = previous;
        g.Installed[signo] = true;
    }
};

TTerminalGuard::TTerminalGuard(int fd) : Terminal(fd) {
    TTerminalGuard* expected = nullptr;
    if (!ActiveGuard.compare_exchange_strong(expected, this)) {
        throw std::logic_error("a terminal guard exists already");
    }
    int wake[2];
    if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        ActiveGuard = nullptr;
        throw std::runtime_error("cannot make the wake-up pipe");
    }
    WakeRead = wake[0];
    WakeWrite = wake[1];
    HaveSaved = tcgetattr(fd, &Saved) == 0;
    // Each handler goes in with one call, which also tells what was there;
    // a signal found ignored is ignored again at once. Meanwhile they are
    // held back, and one held back while ignored is dropped.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    for (int signo : EndingSignals)
        TGuardHandlers::Install(*this, signo, TGuardHandlers::OnEnding, nullptr);
    for (int signo = SIGRTMIN; signo <= SIGRTMAX; ++signo)
        TGuardHandlers::Install(*this, signo, TGuardHandlers::OnEnding, nullptr);
    for (int signo : IgnoredSignals) TGuardHandlers::Install(*this, signo, nullptr, nullptr);
    for (int signo : {SIGTSTP, SIGCONT, SIGWINCH}) {
        TGuardHandlers::Install(*this, signo, nullptr, TGuardHandlers::OnFlag);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

TTerminalGuard::~TTerminalGuard() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (Installed[signo]) sigaction(signo, &Previous[signo], nullptr);
    }
    int write = WakeWrite;
    WakeWrite = -1;
    close(write);
    close(WakeRead);
    ActiveGuard = nullptr;
}

TTerminalGuard* TTerminalGuard::Active() {
    return ActiveGuard.load();
}

void TTerminalGuard::Write(const std::string& bytes) const {
    WriteAll(Terminal, bytes);
}

void TTerminalGuard::RestoreModes() const {
    if (HaveSaved) tcsetattr(Terminal, TCSADRAIN, &Saved);
}

bool TTerminalGuard::TakeStop() {
    bool was = Stop != 0;
    Stop = 0;
    return was;
}

bool TTerminalGuard::TakeContinued() {
    bool was = Continued != 0;
    Continued = 0;
    return was;
}

bool TTerminalGuard::TakeResized() {
    bool was = Resized != 0;
    Resized = 0;
    return was;
}

void TTerminalGuard::Drain() {
    char bytes[64];
    while (read(WakeRead, bytes, sizeof bytes) > 0) {
    }
}

void TTerminalGuard::StopProcess() {
    struct sigaction ours {};
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    // With OnFlag in place the signal would only set Stop; the default action really stops the
    // process, and execution goes on from the raise after SIGCONT.
    sigaction(SIGTSTP, &stop, &ours);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
    // The SIGCONT that ended this stop may have set the flag too; the caller knows of it by this
    // call returning.
    Continued = 0;
}

}  // namespace tui
