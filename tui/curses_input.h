#pragma once

#include <poll.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "tui/event.h"
#include "tui/key_decoder.h"

namespace tui {

// A mouse report as ncurses gives it for KEY_MOUSE: the cell and its
// button state bits (BUTTON1_PRESSED, ...).
struct TCursesMouse {
    int X = 0;
    int Y = 0;
    uint64_t State = 0;
};

// Where the input's codes come from: ncurses on the terminal in the
// program, a script in tests.
class TCodeSource {
  public:
    virtual ~TCodeSource() = default;
    // The next code (a byte, a key code, KEY_RESIZE or KEY_MOUSE) without
    // waiting, or ERR when none is there.
    virtual int Read() = 0;
    // The report behind the KEY_MOUSE just read; false when there is none.
    virtual bool Mouse(TCursesMouse& report) = 0;
    // The bytes the terminal holds unread.
    virtual int Queued() = 0;
    // poll(2) on the set.
    virtual int Poll(std::vector<pollfd>& set, int timeoutMs) = 0;
    // A monotonic clock in milliseconds.
    virtual int64_t NowMs() = 0;
};

// The terminal's input: waits in poll() on the terminal, the signal
// handlers' wake-up pipe and the watched descriptors; turns the codes into
// events (keys through the key decoder, with its short wait after ESC;
// mouse reports); and tells end of input, which leaves the terminal
// readable with nothing to read, from a report read whole and dropped.
class TCursesInput {
  public:
    // terminal is the descriptor the codes are read from, wake the pipe
    // that the signal handlers write to.
    TCursesInput(TCodeSource& source, int terminal, int wake);

    TKeyDecoder& Keys() { return Decoder; }

    void Watch(int fd);
    void Unwatch(int fd);

    // While hidden (by the notice on a small terminal) keys and clicks are
    // dropped: there is nothing the user could see them act on.
    void SetHidden(bool hidden) { Hidden = hidden; }

    enum class TEnd {
        Event,    // event is set
        Nothing,  // the time ran out, or a watched descriptor is readable
        Woken,    // a signal came: its byte is on the wake-up pipe (not taken)
        Resized,  // ncurses reported a new size
    };
    // Waits until deadlineMs by the source's clock (NoTimeLimit: no limit).
    // Throws TInputEnded when the terminal's input has ended.
    TEnd Wait(TEvent& event, int64_t deadlineMs);
    // Waits as Wait does, but not for the terminal (it was given back).
    void WaitWithoutInput(int64_t deadlineMs);

    // How long the rest of a key may take after ESC (or after the first
    // byte of a character) to count as one key with it.
    static constexpr int EscDelayMs = 25;

  private:
    enum class TWoken { Input, Timeout, Other, Signal };
    TWoken Poll(int timeoutMs, bool withInput = true);
    int Left(int64_t deadlineMs);
    bool Code(int code, TEnd& end);
    void ReadMouse();
    void Queue();

    TCodeSource& Source;
    int Terminal;
    int Wake;
    TKeyDecoder Decoder;
    std::deque<TEvent> Ready;
    std::vector<TEvent> Decoded;
    // The descriptors the program watches, and what a wait polls: the
    // terminal, the wake-up pipe, then those.
    std::vector<int> Watched;
    std::vector<pollfd> Polled;
    int EmptyReads = 0;
    bool Hidden = false;
};

}  // namespace tui
