#include "tui/curses_screen.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "tui/curses_input.h"
#include "tui/curses_output.h"
#include "tui/terminal_guard.h"
#include "tui/terminal_setup.h"

namespace tui {

namespace {

std::terminate_handler PreviousTerminate = nullptr;

void OnTerminate() {
    TCursesScreen::RestoreTerminal();
    if (PreviousTerminate) PreviousTerminate();
    std::abort();
}

int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The codes of the terminal on standard input, as ncurses reads them.
class TTerminalCodes : public TCodeSource {
  public:
    int Read() override {
        wtimeout(stdscr, 0);
        return wgetch(stdscr);
    }
    bool Mouse(TCursesMouse& report) override {
        MEVENT m;
        if (getmouse(&m) != OK) return false;
        report = {m.x, m.y, m.bstate};
        return true;
    }
    int Queued() override {
        int queued = 0;
        return ioctl(STDIN_FILENO, FIONREAD, &queued) == 0 ? queued : 0;
    }
    int Poll(std::vector<pollfd>& set, int timeoutMs) override {
        return poll(set.data(), set.size(), timeoutMs);
    }
    int64_t NowMs() override { return SteadyMs(); }
};

}  // namespace

struct TCursesScreen::TState {
    TState(std::string programName, bool utf8) : Output(std::move(programName), utf8) {}

    std::string MotionOn;   // drag reports, which ncurses does not ask for
    std::string MotionOff;  // itself; empty for a terminal without them
    std::unique_ptr<TTerminalGuard> Guard;
    SCREEN* Term = nullptr;
    TCursesOutput Output;
    TTerminalCodes Codes;
    std::unique_ptr<TCursesInput> Input;

    void Start();
    void BindKeys();
    void Suspend();
    void Continue();
    bool FollowTerminalSize();
};

void TCursesScreen::TState::Start() {
    if (auto reason = NoTerminalReason()) throw TCannotRun(*reason);
    // newterm reads the terminal's description. It writes nothing yet; the
    // modes it sets go back if the program cannot run after all.
    Term = newterm(nullptr, stdout, stdin);
    if (!Term) {
        if (auto reason = CannotRunReason()) throw TCannotRun(*reason);
        throw std::runtime_error("cannot start the terminal screen");
    }
    set_term(Term);
    if (auto reason = CannotMoveReason()) throw TCannotRun(*reason);
    // Until its screen has been left and taken again once, ncurses writes
    // out what it has buffered at every move of the cursor: a full screen
    // with gaps in it would take a hundred writes. Left and taken again
    // before anything is drawn, each update goes out whole; the bytes of
    // the leave go out with those of the enter, so nothing shows of it.
    endwin();
    doupdate();
    cbreak();  // not raw: Ctrl-C, Ctrl-Z and Ctrl-\ still send their signals
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    set_escdelay(TCursesInput::EscDelayMs);

    Output.Start();

    // Every press and release on its own (double clicks are the program's
    // business), the wheel, and moves while a button is held.
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    mouseinterval(0);
    std::string mouseKey = Capability("kmous");
    if (mouseKey == "\033[M" || mouseKey == "\033[<") {
        MotionOn = "\033[?1002h";
        MotionOff = "\033[?1002l";
        // The key decoder reads these reports itself, one by one: ncurses
        // would join a press that arrives with a move into the move.
        define_key(nullptr, KEY_MOUSE);
    }
    Input = std::make_unique<TCursesInput>(Codes, STDIN_FILENO, Guard->WakeFd());
    BindKeys();
    curs_set(0);

    Guard->Leave = MotionOff;
    Guard->Reset = MotionOff;
    if (!MotionOff.empty()) Guard->Reset += "\033[?1006l\033[?1000l";
    for (const char* cap : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
        Guard->Reset += Capability(cap);
    }
    Guard->Mode = TTerminalGuard::InProgram;
    // The terminal was cleared as the screen was taken again, and mousemask
    // and curs_set have sent their bytes at once, so the bytes written
    // directly from here on come after them; the first flush clears again.
    Guard->Write(MotionOn);
}

void TCursesScreen::TState::BindKeys() {
    using K = TSpecialKey;
    const std::pair<int, TSpecialKey> codes[] = {
        {KEY_F(1), K::F1},
        {KEY_F(2), K::F2},
        {KEY_F(3), K::F3},
        {KEY_F(4), K::F4},
        {KEY_F(5), K::F5},
        {KEY_F(6), K::F6},
        {KEY_F(7), K::F7},
        {KEY_F(8), K::F8},
        {KEY_F(9), K::F9},
        {KEY_F(10), K::F10},
        {KEY_F(11), K::F11},
        {KEY_F(12), K::F12},
        {KEY_UP, K::Up},
        {KEY_DOWN, K::Down},
        {KEY_LEFT, K::Left},
        {KEY_RIGHT, K::Right},
        {KEY_PPAGE, K::PgUp},
        {KEY_NPAGE, K::PgDn},
        {KEY_HOME, K::Home},
        {KEY_END, K::End},
        {KEY_FIND, K::Home},
        {KEY_SELECT, K::End},
        {KEY_A1, K::Home},
        {KEY_A3, K::PgUp},
        {KEY_C1, K::End},
        {KEY_C3, K::PgDn},
        {KEY_IC, K::Insert},
        {KEY_DC, K::Delete},
        {KEY_BACKSPACE, K::Backspace},
        {KEY_BTAB, K::BackTab},
        {KEY_ENTER, K::Enter},
    };
    for (const auto& [code, key] : codes) Input->Keys().Bind(code, key);

    // Ctrl with the cursor keys has no fixed code: terminfo names the
    // sequences and ncurses numbers them as it reads the entry.
    const std::pair<const char*, TSpecialKey> named[] = {
        {"kLFT5", K::CtrlLeft}, {"kRIT5", K::CtrlRight}, {"kHOM5", K::CtrlHome},
        {"kEND5", K::CtrlEnd},  {"kPRV5", K::CtrlPgUp},  {"kNXT5", K::CtrlPgDn},
    };
    for (const auto& [name, key] : named) {
        std::string sequence = Capability(name);
        if (sequence.empty()) continue;
        int code = key_defined(sequence.c_str());
        if (code > 0) Input->Keys().Bind(code, key);
    }

    // Home and End as terminals send them whatever their entry says (tmux
    // sends ESC [ 1 ~ and ESC [ 4 ~ under any TERM).
    const std::pair<const char*, int> extra[] = {
        {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
        {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[F", KEY_END},  {"\033OF", KEY_END},
    };
    for (const auto& [sequence, code] : extra) {
        if (key_defined(sequence) == 0) define_key(sequence, code);
    }
}

// Ctrl-Z: the terminal goes back to the shell, the program stops, and when
// it is continued the terminal is taken again and drawn whole (the shell
// has used it meanwhile, and the size may have changed).
void TCursesScreen::TState::Suspend() {
    Guard->TakeStop();
    Guard->Mode = TTerminalGuard::Suspended;
    Guard->Write(MotionOff);
    curs_set(1);
    endwin();
    Guard->StopProcess();

    bool resized = FollowTerminalSize();
    curs_set(Output.CursorShown() ? 1 : 0);
    clearok(curscr, TRUE);
    doupdate();
    Guard->Mode = TTerminalGuard::InProgram;
    Guard->Write(MotionOn);
    if (resized) Output.FollowSize();
}

// Continued after a stop that was not ours (SIGSTOP, a debugger): the shell
// may have written over the screen and changed the modes meanwhile, so the
// modes are set again and the next flush draws everything.
void TCursesScreen::TState::Continue() {
    reset_prog_mode();
    Guard->Write(MotionOn);
    FollowTerminalSize();
    Output.FollowSize();
}

// Tells ncurses the terminal's size when it changed unseen; true if it had.
bool TCursesScreen::TState::FollowTerminalSize() {
    winsize ws{};
    bool resized = ioctl(Guard->Fd(), TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
                   (ws.ws_row != Output.Size().Y || ws.ws_col != Output.Size().X);
    if (resized) resizeterm(ws.ws_row, ws.ws_col);
    return resized;
}

TCursesScreen::TCursesScreen(std::string programName) {
    bool utf8 = UseUtf8Locale();
    State = std::make_unique<TState>(
        programName.empty() ? program_invocation_short_name : std::move(programName), utf8);
    TState& s = *State;
    try {
        // Its handlers before ncurses starts, so that ncurses installs none
        // of its own: each must also end a wait with no time limit.
        s.Guard = std::make_unique<TTerminalGuard>(STDOUT_FILENO);
    } catch (const std::logic_error&) {
        throw std::logic_error("a terminal screen exists already");
    }
    try {
        s.Start();
    } catch (...) {
        RestoreTerminal();
        if (s.Term) delscreen(s.Term);
        // newterm has set modes of its own already.
        s.Guard->RestoreModes();
        s.Guard.reset();
        throw;
    }
    PreviousTerminate = std::set_terminate(OnTerminate);
}

TCursesScreen::~TCursesScreen() {
    RestoreTerminal();
    delscreen(State->Term);
    std::set_terminate(PreviousTerminate);
    PreviousTerminate = nullptr;
}

void TCursesScreen::RestoreTerminal() {
    TTerminalGuard* g = TTerminalGuard::Active();
    if (!g || g->Mode != TTerminalGuard::InProgram) return;
    g->Write(g->Leave);
    // endwin leaves the cursor as the program last set it.
    curs_set(1);
    endwin();
    g->Mode = TTerminalGuard::GivenBack;
}

TPoint TCursesScreen::Size() const {
    return State->Output.Size();
}

ScreenMode TCursesScreen::Mode() const {
    return State->Output.Mode();
}

void TCursesScreen::Flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible) {
    TState& s = *State;
    if (s.Guard->Mode != TTerminalGuard::InProgram) return;
    s.Output.Flush(buffer, cursor, cursorVisible);
}

bool TCursesScreen::WaitEvent(TEvent& event, int timeoutMs) {
    TState& s = *State;
    const int64_t deadline = timeoutMs >= 0 ? s.Codes.NowMs() + timeoutMs : NoTimeLimit;
    for (;;) {
        if (s.Guard->Mode != TTerminalGuard::InProgram) {
            // The terminal was given back: nothing more comes from it.
            s.Input->WaitWithoutInput(deadline);
            s.Guard->Drain();
            return false;
        }
        if (s.Guard->StopRequested()) {
            s.Suspend();
            return false;
        }
        if (s.Guard->TakeContinued()) {
            s.Continue();
            return false;
        }
        // ncurses learns the size and reports it as KEY_RESIZE.
        if (s.Guard->TakeResized()) s.FollowTerminalSize();
        s.Input->SetHidden(s.Output.NoticeShown());
        switch (s.Input->Wait(event, deadline)) {
            case TCursesInput::TEnd::Event:
                return true;
            case TCursesInput::TEnd::Nothing:
                return false;
            case TCursesInput::TEnd::Resized:
                s.Output.FollowSize();
                return false;
            case TCursesInput::TEnd::Woken:
                // The signal's flag is looked at above.
                s.Guard->Drain();
                break;
        }
    }
}

void TCursesScreen::Watch(int fd) {
    State->Input->Watch(fd);
}

void TCursesScreen::Unwatch(int fd) {
    State->Input->Unwatch(fd);
}

int64_t TCursesScreen::NowMs() const {
    return SteadyMs();
}

std::optional<std::string> TCursesScreen::CannotRun() {
    return CannotRunReason();
}

}  // namespace tui
