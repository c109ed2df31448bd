#include "tui/curses_screen.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cwchar>
#include <deque>
#include <exception>
#include <stdexcept>
#include <vector>

#include "tui/curses_colors.h"
#include "tui/key_decoder.h"
#include "tui/size_notice.h"
#include "tui/terminal_guard.h"
#include "tui/terminal_setup.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

// The attributes of a look, as curses has them.
attr_t Attributes(const TCursesLook& look) {
    attr_t attrs = A_NORMAL;
    if (look.Bold) attrs |= A_BOLD;
    if (look.Reverse) attrs |= A_REVERSE;
    if (look.Underline) attrs |= A_UNDERLINE;
    return attrs;
}

std::terminate_handler PreviousTerminate = nullptr;

void OnTerminate() {
    TCursesScreen::RestoreTerminal();
    if (PreviousTerminate) PreviousTerminate();
    std::abort();
}

}  // namespace

struct TCursesScreen::TState {
    std::string ProgramName;
    std::string MotionOn;   // drag reports, which ncurses does not ask for
    std::string MotionOff;  // itself; empty for a terminal without them
    std::unique_ptr<TTerminalGuard> Guard;
    SCREEN* Term = nullptr;
    bool Utf8 = true;
    ScreenMode ModeValue = ScreenMode::Monochrome;
    bool Colors = false;
    bool Colors16 = false;
    std::array<short, 256> Pairs{};  // by curses foreground * 16 + background
    int NextPair = 1;

    TPoint ScreenSize;
    // The cells as last flushed; empty when the terminal must be drawn whole.
    std::vector<TCell> Shown;
    int ShownWidth = 0;
    int ShownHeight = 0;
    bool ClearNext = true;
    bool NoticeShown = false;
    TPoint NoticeSize;
    bool CursorShown = false;
    TPoint ShownCursor{-1, -1};

    TKeyDecoder Keys;
    TMouseDecoder Mouse;
    std::deque<TEvent> Ready;
    std::vector<TEvent> Decoded;
    // The descriptors the program watches, and what a wait polls: the
    // terminal, the self-pipe, then those.
    std::vector<int> Watched;
    std::vector<pollfd> Polled;
    int EmptyReads = 0;

    void Start();
    void BindKeys();
    void Look(uint8_t attr, attr_t& attrs, short& pair);
    short PairFor(short fg, short bg);
    void PutCell(int x, int y, char32_t c, attr_t attrs, short pair);
    void ShowNotice();
    void Forget();
    void FollowSize();
    void ReadMouse();
    void Suspend();
    void Continue();
    bool FollowTerminalSize();
    void Queue();
    enum class TWoken { Input, Timeout, Other };
    TWoken Poll(int timeoutMs, bool withInput);
    bool Code(int code);
};

void TCursesScreen::TState::Start() {
    Term = newterm(nullptr, stdout, stdin);
    if (!Term) throw std::runtime_error("cannot start the terminal screen");
    set_term(Term);
    cbreak();  // not raw: Ctrl-C, Ctrl-Z and Ctrl-\ still send their signals
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    set_escdelay(EscDelayMs);

    if (has_colors() && start_color() == OK) {
        // Pair 0 keeps the terminal's own colours, for the size notice.
        use_default_colors();
        Colors = COLORS >= 8 && COLOR_PAIRS >= 64;
        Colors16 = Colors && COLORS >= 16;
    }
    ModeValue = Colors ? ScreenMode::Color : ScreenMode::Monochrome;

    // Every press and release on its own (double clicks are the program's
    // business), the wheel, and moves while a button is held.
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    mouseinterval(0);
    std::string mouseKey = Capability("kmous");
    if (mouseKey == "\033[M" || mouseKey == "\033[<") {
        MotionOn = "\033[?1002h";
        MotionOff = "\033[?1002l";
    }
    BindKeys();

    int h, w;
    getmaxyx(stdscr, h, w);
    ScreenSize = {w, h};
    curs_set(0);

    Guard->Leave = MotionOff;
    Guard->Reset = MotionOff;
    if (!MotionOff.empty()) Guard->Reset += "\033[?1006l\033[?1000l";
    for (const char* cap : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
        Guard->Reset += Capability(cap);
    }
    Guard->Mode = TTerminalGuard::InProgram;
    // The first refresh clears the terminal and sends everything ncurses has
    // buffered, so the bytes written directly from here on come after it.
    refresh();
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
    for (const auto& [code, key] : codes) Keys.Bind(code, key);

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
        if (code > 0) Keys.Bind(code, key);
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

short TCursesScreen::TState::PairFor(short fg, short bg) {
    short& pair = Pairs[static_cast<size_t>(fg * 16 + bg)];
    if (pair == 0) {
        if (NextPair >= COLOR_PAIRS || init_pair(static_cast<short>(NextPair), fg, bg) == ERR) {
            return -1;
        }
        pair = static_cast<short>(NextPair++);
    }
    return pair;
}

// The look of an attribute byte: a colour pair where the terminal has
// colours, the monochrome look where it has none or the pairs run out.
void TCursesScreen::TState::Look(uint8_t attr, attr_t& attrs, short& pair) {
    if (Colors) {
        TCursesLook look = CursesLook(attr, Colors16 ? 16 : 8);
        short p = PairFor(look.Fg, look.Bg);
        if (p > 0) {
            attrs = Attributes(look);
            pair = p;
            return;
        }
    }
    attrs = Attributes(CursesLook(attr, 0));
    pair = 0;
}

// Writes one cell. Whatever the views left there, no control character
// reaches the terminal, nor a character that would not take exactly one
// cell (a wide or combining one would shift the rest of the line).
void TCursesScreen::TState::PutCell(int x, int y, char32_t c, attr_t attrs, short pair) {
    c = Printable(c);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = unicode::ReplacementChar;
    if (!Utf8 && c >= 0x80) c = U'?';
    // A regional indicator has a width of one of its own, but terminals
    // draw two of them as one flag two cells wide.
    if (c >= 0x80 && (wcwidth(static_cast<wchar_t>(c)) != 1 || unicode::IsRegionalIndicator(c))) {
        c = unicode::ReplacementChar;
    }
    wchar_t text[2] = {static_cast<wchar_t>(c), L'\0'};
    cchar_t cell;
    setcchar(&cell, text, attrs, pair, nullptr);
    // At the bottom-right corner the cursor cannot move on and ncurses
    // reports an error, but the cell is set; stdscr does not scroll.
    mvwadd_wch(stdscr, y, x, &cell);
}

void TCursesScreen::TState::ShowNotice() {
    if (NoticeShown && NoticeSize == ScreenSize) return;
    NoticeShown = true;
    NoticeSize = ScreenSize;
    Forget();
    werase(stdscr);
    for (const TNoticeRow& row : SizeNotice(ProgramName, ScreenSize)) {
        for (size_t i = 0; i < row.Text.size(); ++i) {
            PutCell(row.At.X + static_cast<int>(i), row.At.Y, row.Text[i], A_NORMAL, 0);
        }
    }
    if (CursorShown) curs_set(0);
    CursorShown = false;
    if (ClearNext) clearok(curscr, TRUE);
    ClearNext = false;
    wnoutrefresh(stdscr);
    doupdate();
}

void TCursesScreen::TState::Forget() {
    Shown.clear();
    ShownWidth = ShownHeight = 0;
}

void TCursesScreen::TState::FollowSize() {
    int h, w;
    getmaxyx(stdscr, h, w);
    ScreenSize = {w, h};
    Forget();
    NoticeShown = false;
    ClearNext = true;
}

void TCursesScreen::TState::ReadMouse() {
    MEVENT m;
    if (getmouse(&m) != OK) return;
    // While the notice hides the program, a click has nothing to aim at.
    if (NoticeShown) return;
    // ncurses joins reports that arrive together into clicks (even with
    // the click interval at 0), so a click is a press and a release again.
    struct TButtonMasks {
        uint8_t Button;
        mmask_t Pressed, Released, Clicked, DoubleClicked, TripleClicked;
    };
    static const TButtonMasks buttons[] = {
        {mbLeftButton, BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, BUTTON1_DOUBLE_CLICKED,
         BUTTON1_TRIPLE_CLICKED},
        {mbMiddleButton, BUTTON2_PRESSED, BUTTON2_RELEASED, BUTTON2_CLICKED, BUTTON2_DOUBLE_CLICKED,
         BUTTON2_TRIPLE_CLICKED},
        {mbRightButton, BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, BUTTON3_DOUBLE_CLICKED,
         BUTTON3_TRIPLE_CLICKED},
    };
    auto report = [&](TMouseAction action, uint8_t button) {
        TEvent e;
        if (Mouse.Decode(action, button, m.x, m.y, e)) Ready.push_back(e);
    };
    for (const TButtonMasks& b : buttons) {
        if (m.bstate & b.Pressed) report(TMouseAction::Press, b.Button);
        if (m.bstate & b.Released) report(TMouseAction::Release, b.Button);
        int clicks = (m.bstate & b.Clicked)         ? 1
                     : (m.bstate & b.DoubleClicked) ? 2
                     : (m.bstate & b.TripleClicked) ? 3
                                                    : 0;
        for (int i = 0; i < clicks; ++i) {
            report(TMouseAction::Press, b.Button);
            report(TMouseAction::Release, b.Button);
        }
    }
    if (m.bstate & BUTTON4_PRESSED) report(TMouseAction::WheelUp, 0);
#ifdef BUTTON5_PRESSED
    if (m.bstate & BUTTON5_PRESSED) report(TMouseAction::WheelDown, 0);
#endif
    if (m.bstate & REPORT_MOUSE_POSITION) report(TMouseAction::Move, 0);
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
    curs_set(CursorShown ? 1 : 0);
    clearok(curscr, TRUE);
    doupdate();
    Guard->Mode = TTerminalGuard::InProgram;
    Guard->Write(MotionOn);
    if (resized) FollowSize();
}

// Continued after a stop that was not ours (SIGSTOP, a debugger): the shell
// may have written over the screen and changed the modes meanwhile, so the
// modes are set again and the next flush draws everything.
void TCursesScreen::TState::Continue() {
    reset_prog_mode();
    Guard->Write(MotionOn);
    FollowTerminalSize();
    FollowSize();
}

// Tells ncurses the terminal's size when it changed unseen; true if it had.
bool TCursesScreen::TState::FollowTerminalSize() {
    winsize ws{};
    bool resized = ioctl(Guard->Fd(), TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
                   (ws.ws_row != ScreenSize.Y || ws.ws_col != ScreenSize.X);
    if (resized) resizeterm(ws.ws_row, ws.ws_col);
    return resized;
}

// Waits for the terminal's input (when withInput), a signal's byte on the
// self-pipe or a watched descriptor; a signal's byte is taken here.
TCursesScreen::TState::TWoken TCursesScreen::TState::Poll(int timeoutMs, bool withInput) {
    Polled.clear();
    Polled.push_back({withInput ? STDIN_FILENO : -1, POLLIN, 0});
    Polled.push_back({Guard->WakeFd(), POLLIN, 0});
    for (int fd : Watched) Polled.push_back({fd, POLLIN, 0});
    int n = poll(Polled.data(), Polled.size(), timeoutMs);
    if (n == 0) return TWoken::Timeout;
    if (n < 0) return TWoken::Other;  // a signal; its flag tells which
    if (Polled[1].revents) Guard->Drain();
    // The terminal hung up (SIGHUP is ignored, or it would have ended the
    // program): no input will ever come again.
    if (Polled[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw TInputEnded();
    if (Polled[0].revents & POLLIN) return TWoken::Input;
    return TWoken::Other;
}

// Takes one code from ncurses; true when the wait ends with no event (a
// resize, or a mouse report with nothing to tell).
bool TCursesScreen::TState::Code(int code) {
    if (code == KEY_RESIZE || code == KEY_MOUSE) {
        // Whatever came before ends there.
        if (Keys.Pending()) Keys.Timeout(Decoded);
        Queue();
        if (code == KEY_RESIZE) {
            FollowSize();
            return true;
        }
        ReadMouse();
        return Ready.empty();
    }
    Keys.Feed(code, Decoded);
    Queue();
    return false;
}

void TCursesScreen::TState::Queue() {
    // While the notice hides the program, a key has nothing to act on that
    // the user could see.
    if (!NoticeShown) Ready.insert(Ready.end(), Decoded.begin(), Decoded.end());
    Decoded.clear();
}

TCursesScreen::TCursesScreen(std::string programName) : State(std::make_unique<TState>()) {
    TState& s = *State;
    s.ProgramName = programName.empty() ? program_invocation_short_name : std::move(programName);
    s.Utf8 = UseUtf8Locale();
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
    return State->ScreenSize;
}

ScreenMode TCursesScreen::Mode() const {
    return State->ModeValue;
}

void TCursesScreen::Flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible) {
    TState& s = *State;
    if (s.Guard->Mode != TTerminalGuard::InProgram) return;
    if (s.ScreenSize.X < MinScreenWidth || s.ScreenSize.Y < MinScreenHeight) {
        s.ShowNotice();
        return;
    }
    if (s.NoticeShown) {
        s.NoticeShown = false;
        werase(stdscr);
        s.ClearNext = true;
    }
    int w = std::min(s.ScreenSize.X, buffer.Width());
    int h = std::min(s.ScreenSize.Y, buffer.Height());
    bool changed = false;
    if (s.ShownWidth != w || s.ShownHeight != h || s.Shown.empty()) {
        // No cell matches this one, so every cell is drawn.
        s.Shown.assign(static_cast<size_t>(w) * h, TCell{0xFFFFFFFF, 0});
        s.ShownWidth = w;
        s.ShownHeight = h;
        werase(stdscr);
        changed = true;
    }
    // The program marks the buffer when a view writes a cell; an unmarked
    // buffer is as last shown, which spares the comparison on every idle turn.
    for (int y = 0; y < h && (changed || buffer.Dirty); ++y) {
        for (int x = 0; x < w; ++x) {
            const TCell& cell = buffer.At(x, y);
            TCell& shown = s.Shown[static_cast<size_t>(y) * w + x];
            if (cell == shown) continue;
            attr_t attrs;
            short pair;
            s.Look(cell.Attr, attrs, pair);
            s.PutCell(x, y, cell.Ch, attrs, pair);
            shown = cell;
            changed = true;
        }
    }
    bool visible = cursorVisible && cursor.X >= 0 && cursor.Y >= 0 && cursor.X < w && cursor.Y < h;
    if (visible != s.CursorShown) {
        curs_set(visible ? 1 : 0);
        s.CursorShown = visible;
        changed = true;
    }
    if (visible && cursor != s.ShownCursor) changed = true;
    s.ShownCursor = visible ? cursor : TPoint{-1, -1};
    if (!changed) return;
    if (visible) wmove(stdscr, cursor.Y, cursor.X);
    if (s.ClearNext) clearok(curscr, TRUE);
    s.ClearNext = false;
    wnoutrefresh(stdscr);
    doupdate();
}

bool TCursesScreen::WaitEvent(TEvent& event, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    TState& s = *State;
    const bool limited = timeoutMs >= 0;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(limited ? timeoutMs : 0);
    auto left = [&] {
        if (!limited) return NoTimeLimit;
        auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return static_cast<int>(std::max<int64_t>(ms, 0));
    };
    if (s.Guard->Mode != TTerminalGuard::InProgram) {
        // The terminal was given back: nothing more comes from it.
        s.Poll(timeoutMs, false);
        return false;
    }
    // Readable, yet nothing came: at end of input the terminal stays
    // readable with nothing to read.
    bool readable = false;
    for (;;) {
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
        if (!s.Ready.empty()) {
            event = s.Ready.front();
            s.Ready.pop_front();
            return true;
        }
        // What ncurses has or the terminal holds, without waiting.
        wtimeout(stdscr, 0);
        int code = wgetch(stdscr);
        if (code != ERR) {
            readable = false;
            s.EmptyReads = 0;
            if (s.Code(code)) return false;
            continue;
        }
        if (readable) {
            // A report that ncurses takes whole and drops reads as nothing
            // once; only end of input does again and again.
            int queued = 0;
            bool empty = ioctl(STDIN_FILENO, FIONREAD, &queued) != 0 || queued == 0;
            s.EmptyReads = empty ? s.EmptyReads + 1 : 0;
            if (s.EmptyReads >= 3) throw TInputEnded();
        }
        readable = false;
        int wait = s.Keys.Pending() ? EscDelayMs : left();
        switch (s.Poll(wait, true)) {
            case TState::TWoken::Input:
                readable = true;
                break;
            case TState::TWoken::Timeout:
                if (!s.Keys.Pending()) return false;
                s.Keys.Timeout(s.Decoded);
                s.Queue();
                break;
            case TState::TWoken::Other:
                // A watched descriptor ends the wait; a signal's flag is
                // looked at above.
                if (std::any_of(s.Polled.begin() + 2, s.Polled.end(),
                                [](const pollfd& p) { return p.revents != 0; })) {
                    return false;
                }
                if (limited && left() == 0 && !s.Keys.Pending()) return false;
                break;
        }
    }
}

void TCursesScreen::Watch(int fd) {
    State->Watched.push_back(fd);
}

void TCursesScreen::Unwatch(int fd) {
    auto& w = State->Watched;
    w.erase(std::remove(w.begin(), w.end(), fd), w.end());
}

int64_t TCursesScreen::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::optional<std::string> TCursesScreen::CannotRun() {
    return CannotRunReason();
}

}  // namespace tui
