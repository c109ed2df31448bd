#include "tui/curses_input.h"

#include <curses.h>

#include <algorithm>
#include <cstdint>

#include "tui/screen.h"

namespace tui {

TCursesInput::TCursesInput(TCodeSource& source, int terminal, int wake)
    : Source(source), Terminal(terminal), Wake(wake) {}

void TCursesInput::Watch(int fd) {
    Watched.push_back(fd);
}

void TCursesInput::Unwatch(int fd) {
    Watched.erase(std::remove(Watched.begin(), Watched.end(), fd), Watched.end());
}

int TCursesInput::Left(int64_t deadlineMs) {
    if (deadlineMs == NoTimeLimit) return NoTimeLimit;
    return static_cast<int>(std::clamp<int64_t>(deadlineMs - Source.NowMs(), 0, INT32_MAX));
}

void TCursesInput::WaitWithoutInput(int64_t deadlineMs) {
    Poll(Left(deadlineMs), false);
}

TCursesInput::TEnd TCursesInput::Wait(TEvent& event, int64_t deadlineMs) {
    const bool limited = deadlineMs != NoTimeLimit;
    auto left = [&] { return Left(deadlineMs); };
    // Readable, yet nothing came: at end of input the terminal stays
    // readable with nothing to read.
    bool readable = false;
    for (;;) {
        if (!Ready.empty()) {
            event = Ready.front();
            Ready.pop_front();
            return TEnd::Event;
        }
        // What ncurses has or the terminal holds, without waiting.
        int code = Source.Read();
        if (code != ERR) {
            readable = false;
            EmptyReads = 0;
            TEnd end;
            if (Code(code, end)) return end;
            continue;
        }
        if (readable) {
            // A report that ncurses takes whole and drops reads as nothing
            // once; only end of input does again and again.
            EmptyReads = Source.Queued() == 0 ? EmptyReads + 1 : 0;
            if (EmptyReads >= 3) throw TInputEnded();
        }
        readable = false;
        int wait = Decoder.Pending() ? EscDelayMs : left();
        switch (Poll(wait)) {
            case TWoken::Input:
                readable = true;
                break;
            case TWoken::Timeout:
                if (!Decoder.Pending()) return TEnd::Nothing;
                Decoder.Timeout(Decoded);
                Queue();
                break;
            case TWoken::Signal:
                return TEnd::Woken;
            case TWoken::Other:
                // A watched descriptor ends the wait.
                if (std::any_of(Polled.begin() + 2, Polled.end(),
                                [](const pollfd& p) { return p.revents != 0; })) {
                    return TEnd::Nothing;
                }
                if (limited && left() == 0 && !Decoder.Pending()) return TEnd::Nothing;
                break;
        }
    }
}

// Waits for the terminal's input, a signal's byte on the wake-up pipe or a
// watched descriptor.
TCursesInput::TWoken TCursesInput::Poll(int timeoutMs, bool withInput) {
    Polled.clear();
    Polled.push_back({withInput ? Terminal : -1, POLLIN, 0});
    Polled.push_back({Wake, POLLIN, 0});
    for (int fd : Watched) Polled.push_back({fd, POLLIN, 0});
    int n = Source.Poll(Polled, timeoutMs);
    if (n == 0) return TWoken::Timeout;
    if (n < 0) return TWoken::Signal;  // interrupted; the handler's flag tells which
    if (Polled[1].revents) return TWoken::Signal;
    // The terminal hung up (SIGHUP is ignored, or it would have ended the
    // program): no input will ever come again.
    if (Polled[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw TInputEnded();
    if (Polled[0].revents & POLLIN) return TWoken::Input;
    return TWoken::Other;
}

// Takes one code; true when the wait ends with no event (a resize, or a
// mouse report with nothing to tell), with end set.
bool TCursesInput::Code(int code, TEnd& end) {
    if (code == KEY_RESIZE || code == KEY_MOUSE) {
        // Whatever came before ends there.
        if (Decoder.Pending()) Decoder.Timeout(Decoded);
        Queue();
        if (code == KEY_RESIZE) {
            end = TEnd::Resized;
            return true;
        }
        ReadMouse();
        end = TEnd::Nothing;
        return Ready.empty();
    }
    Decoder.Feed(code, Decoded);
    Queue();
    return false;
}

void TCursesInput::ReadMouse() {
    TCursesMouse m;
    if (!Source.Mouse(m)) return;
    // ncurses joins reports that arrive together into one (even with the
    // click interval at 0), so they are taken apart again in the order they
    // must have come: presses, moves, releases; a click is a press and a
    // release.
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
        Decoder.FeedMouse(action, button, m.X, m.Y, Decoded);
    };
    for (const TButtonMasks& b : buttons) {
        if (m.State & b.Pressed) report(TMouseAction::Press, b.Button);
    }
    if (m.State & REPORT_MOUSE_POSITION) report(TMouseAction::Move, 0);
    for (const TButtonMasks& b : buttons) {
        if (m.State & b.Released) report(TMouseAction::Release, b.Button);
        int clicks = (m.State & b.Clicked)         ? 1
                     : (m.State & b.DoubleClicked) ? 2
                     : (m.State & b.TripleClicked) ? 3
                                                   : 0;
        for (int i = 0; i < clicks; ++i) {
            report(TMouseAction::Press, b.Button);
            report(TMouseAction::Release, b.Button);
        }
    }
    if (m.State & BUTTON4_PRESSED) report(TMouseAction::WheelUp, 0);
#ifdef BUTTON5_PRESSED
    if (m.State & BUTTON5_PRESSED) report(TMouseAction::WheelDown, 0);
#endif
    Queue();
}

void TCursesInput::Queue() {
    // While the notice hides the program, a key or a click has nothing to
    // act on that the user could see.
    if (!Hidden) Ready.insert(Ready.end(), Decoded.begin(), Decoded.end());
    Decoded.clear();
}

}  // namespace tui
