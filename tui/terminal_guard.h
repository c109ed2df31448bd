#pragma once

#include <signal.h>
#include <termios.h>

#include <csignal>
#include <string>

namespace tui {

// The terminal's safety net under the screen, without ncurses (whose
// functions are not safe in a signal handler): the modes the terminal had,
// the bytes that undo the screen's settings, and the signal handlers.
//
// Every signal whose default ends a program (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGUSR1, SIGALRM, the real-time signals, the crash signals, ...)
// writes the reset bytes and the saved modes back while the program holds
// the terminal, then ends the program as the signal would have. SIGPIPE and
// SIGXFSZ are ignored, so that a write to a pipe with no reader or past the
// file size limit fails as other writes do. SIGTSTP, SIGCONT and SIGWINCH
// only leave a flag and a byte on the wake-up pipe, so that a wait in
// poll() ends for them. A signal ignored from the start (nohup) stays
// ignored. The destructor puts back the handlers it found.
//
// One guard at a time: a second one while the first exists throws.
class TTerminalGuard {
  public:
    enum TMode : std::sig_atomic_t { InProgram, Suspended, GivenBack };

    // Saves the modes of the terminal on fd (when it is one) and installs
    // the handlers. Throws std::logic_error while another guard exists and
    // std::runtime_error when no pipe can be made.
    explicit TTerminalGuard(int fd);
    ~TTerminalGuard();

    TTerminalGuard(const TTerminalGuard&) = delete;
    TTerminalGuard& operator=(const TTerminalGuard&) = delete;

    // The guard that exists, or nullptr.
    static TTerminalGuard* Active();

    int Fd() const { return Terminal; }

    // Where the terminal stands; the ending handlers give it back only while
    // it is InProgram, and leave it GivenBack.
    volatile std::sig_atomic_t Mode = GivenBack;
    // Written by an ending handler before the saved modes.
    std::string Reset;
    // Written by the screen when it gives the terminal back in order, before
    // it leaves its own modes.
    std::string Leave;

    // Writes all of bytes to the terminal, as a handler may.
    void Write(const std::string& bytes) const;
    // Puts the modes the terminal had at construction back.
    void RestoreModes() const;

    // The flags the handlers leave; each Take clears its flag.
    bool StopRequested() const { return Stop != 0; }
    bool TakeStop();
    bool TakeContinued();
    bool TakeResized();

    // Readable while a handler's byte waits; Drain takes the bytes.
    int WakeFd() const { return WakeRead; }
    void Drain();

    // Stops the process as SIGTSTP does by default, and returns once it is
    // continued, with this guard's handler back and no continue flag left.
    void StopProcess();

  private:
    friend struct TGuardHandlers;

    int Terminal;
    termios Saved{};
    bool HaveSaved = false;
    volatile std::sig_atomic_t Stop = 0;
    volatile std::sig_atomic_t Continued = 0;
    volatile std::sig_atomic_t Resized = 0;
    int WakeRead = -1;
    volatile std::sig_atomic_t WakeWrite = -1;
    struct sigaction Previous[NSIG] = {};
    bool Installed[NSIG] = {};
};

}  // namespace tui
