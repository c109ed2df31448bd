#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "tui/screen.h"

namespace tui {

// The real terminal, through ncurses. It starts ncurses, suspends and
// resumes, and composes the output (TCursesOutput: cells as colour pairs,
// only where they changed since the last flush) with the input
// (TCursesInput: keys and mouse reports through the key decoder).
//
// While it exists the terminal is the program's, and every way out gives
// it back as it was: the destructor, RestoreTerminal (for an error report),
// an uncaught exception, and every signal whose default ends a program
// (SIGINT, SIGTERM, SIGHUP, SIGUSR1, the crash signals, ...), which restore
// the terminal and then end the program as the signal would have; SIGPIPE
// and SIGXFSZ are ignored, so that such a write fails instead. Ctrl-Z hands
// the terminal back to the shell until the program is continued, and then
// the whole screen is drawn again. When the terminal goes away with SIGHUP
// ignored, its input ends and the wait throws TInputEnded.
//
// A wait sleeps in poll() on the terminal, a self-pipe that the handlers
// of SIGWINCH, SIGTSTP and SIGCONT write to, and the watched descriptors, so
// a wait with no time limit still ends at once for each of them.
//
// One screen at a time: a second one while the first exists throws.
struct TCannotRun : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TCursesScreen : public TScreen {
  public:
    // Takes over the terminal on standard input and output. The notice on
    // a terminal too small for the layout names programName, by default the
    // name the program was started as. When the program cannot run on this
    // terminal it throws TCannotRun with CannotRun's reason, before anything
    // is drawn and with the terminal's modes as they were (so a caller need
    // not read the terminal's description twice by asking CannotRun first);
    // std::runtime_error when ncurses cannot start for another reason.
    explicit TCursesScreen(std::string programName = {});
    ~TCursesScreen() override;

    TCursesScreen(const TCursesScreen&) = delete;
    TCursesScreen& operator=(const TCursesScreen&) = delete;

    // Why the program cannot run on this terminal, in one line, or nothing
    // when it can: standard input or output is no terminal, TERM is unset or
    // unknown, or the terminal cannot move its cursor. Touches nothing on the
    // screen.
    static std::optional<std::string> CannotRun();

    // Gives the terminal back (leaves ncurses, restores the modes the shell
    // had). Safe to call more than once and when no screen exists; after it
    // the screen draws nothing more and waits return no input.
    static void RestoreTerminal();

    TPoint Size() const override;
    ScreenMode Mode() const override;
    void Flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible) override;
    bool WaitEvent(TEvent& event, int timeoutMs) override;
    void Watch(int fd) override;
    void Unwatch(int fd) override;
    int64_t NowMs() const override;

  private:
    struct TState;
    std::unique_ptr<TState> State;
};

}  // namespace tui
