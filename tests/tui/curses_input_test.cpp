/*
 * Feeds scripted key codes, mouse reports and ends of input through TCursesInput::Wait and checks
 * what each wait yields and at what clock time. TScriptedTerminal plays the terminal: Poll moves
 * the arrivals that are due into Unread and advances Now, then Read hands the codes out one by
 * one. TInput ties one script to one input. A test fills the script first, then WaitAll or its own
 * calls to Wait turn the results into texts such as "key 0061 @5". No real time passes, so the 25
 * ms wait after ESC is checked to the millisecond.
 */
#include "tui/curses_input.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "tui/screen.h"

// Last: its macros would rename words in the headers above.
#include <curses.h>

namespace tui {
namespace {

// These descriptors are never opened. The scripted Poll looks at the sign of set[0].fd and
// otherwise goes by position: 0 is the terminal, 1 the wake-up pipe, 2 the watched descriptor.
constexpr int TerminalFd = 0;
constexpr int WakeFd = 10;
constexpr int WatchedFd = 11;

// The terminal as a script: codes that arrive together at a time on a
// clock that moves only while the input waits.
class TScriptedTerminal : public TCodeSource {
  public:
    // At is a time on the scripted clock, not a delay after the arrival before it.
    struct TArrival {
        int64_t At;
        std::vector<int> Codes;  // none: a report that ncurses reads whole and drops
    };
    // Must be in ascending order of At, since Poll looks at the front entry alone.
    std::deque<TArrival> Arrivals;
    std::deque<TCursesMouse> Reports;  // behind each KEY_MOUSE, in order
    // Once the script is through: readable with nothing to read, or hung up.
    bool Ended = false;
    // Takes effect once Arrivals is empty. Codes still unread are reported as POLLIN first, so a
    // hang-up does not swallow the last keys.
    bool HungUp = false;
    int64_t WakeAt = -1;     // a signal's byte on the wake-up pipe
    int64_t WatchedAt = -1;  // the watched descriptor readable
    int64_t Now = 0;
    std::vector<int> Timeouts;  // of every poll

    // Never blocks: ERR is the curses answer for "no code waiting", also after a Poll that
    // reported an arrival without codes.
    int Read() override {
        if (Unread.empty()) return ERR;
        int code = Unread.front();
        Unread.pop_front();
        return code;
    }
    bool Mouse(TCursesMouse& report) override {
        if (Reports.empty()) return false;
        report = Reports.front();
        Reports.pop_front();
        return true;
    }
    // Counts the codes Poll has already released, not those still to come in Arrivals.
    int Queued() override { return static_cast<int>(Unread.size()); }
    int64_t NowMs() override { return Now; }
    // Marks one entry and returns 1, or returns 0 when the timeout passes first. The revents of
    // the other entries are left as the caller set them.
    int Poll(std::vector<pollfd>& set, int timeoutMs) override {
        Timeouts.push_back(timeoutMs);
        const bool reading = set[0].fd >= 0;
        // Unread codes, or a script that is through, answer at once and leave the clock alone. An
        // ended terminal thus stays readable however often it is polled.
        if (reading && (!Unread.empty() || (Arrivals.empty() && (Ended || HungUp)))) {
            set[0].revents = HungUp && Unread.empty() ? POLLHUP : POLLIN;
            return 1;
        }
        // A negative timeout means no limit, as with poll() itself.
        int64_t until = timeoutMs < 0 ? INT64_MAX : Now + timeoutMs;
        int64_t next = INT64_MAX;
        if (reading && !Arrivals.empty()) next = Arrivals.front().At;
        if (WakeAt >= 0) next = std::min(next, WakeAt);
        if (WatchedAt >= 0 && set.size() > 2) next = std::min(next, WatchedAt);
        // An event due exactly at the limit still counts as arrived, because the comparison is
        // strict. With no limit and nothing left in the script the wait could not end, so it
        // throws instead of hanging the test.
        if (next > until || next == INT64_MAX) {
            if (timeoutMs < 0) throw std::logic_error("a wait that never ends");
            Now = until;
            return 0;
        }
        // An arrival whose time has already passed is delivered now; the clock never runs
        // backwards.
        Now = std::max(Now, next);
        // At equal times the wake-up goes before the watched descriptor, and that before the
        // terminal. The wake-up is used up here, while WatchedAt stays set and keeps the
        // descriptor readable until it leaves the set.
        if (next == WakeAt) {
            set[1].revents = POLLIN;
            WakeAt = -1;
        } else if (next == WatchedAt && set.size() > 2) {
            set[2].revents = POLLIN;
        } else {
            // The codes are copied before pop_front, which destroys the arrival that a refers to.
            const TArrival& a = Arrivals.front();
            Unread.insert(Unread.end(), a.Codes.begin(), a.Codes.end());
            Arrivals.pop_front();
            set[0].revents = POLLIN;
        }
        return 1;
    }

  private:
    // Codes released by Poll and not yet taken by Read.
    std::deque<int> Unread;
};

// The cast keeps bytes from 0x80 up positive where char is signed; 0xFF would otherwise become -1,
// the value of ERR.
std::vector<int> Bytes(const std::string& bytes) {
    std::vector<int> codes;
    for (char b : bytes) codes.push_back(static_cast<unsigned char>(b));
    return codes;
}

// Numbers are in hexadecimal except the mouse position. The key test compares the whole event
// type, the mouse test any bit of the evMouse mask.
std::string Describe(const TEvent& e) {
    char text[64];
    if (e.What == evKeyDown) {
        std::snprintf(text, sizeof text, "key %04X", e.KeyDown.KeyCode);
    } else if (e.What & evMouse) {
        std::snprintf(text, sizeof text, "mouse %X at %d,%d buttons %X", e.What, e.Mouse.Where.X,
                      e.Mouse.Where.Y, e.Mouse.Buttons);
    } else {
        std::snprintf(text, sizeof text, "event %X", e.What);
    }
    return text;
}

// Waits until a wait ends with nothing; what each wait gave, and when.
std::vector<std::string> WaitAll(TScriptedTerminal& terminal, TCursesInput& input,
                                 int64_t deadline) {
    std::vector<std::string> got;
    // The bound turns an input that keeps producing events into the text "no end" instead of an
    // endless test. Events and resizes continue the loop, the other ends return.
    for (int turn = 0; turn < 50; ++turn) {
        TEvent e;
        TCursesInput::TEnd end;
        try {
            end = input.Wait(e, deadline);
        } catch (const std::logic_error&) {
            got.push_back("waits for ever");
            return got;
        }
        // Read after Wait has returned, so it is the time the wait ended.
        std::string at = " @" + std::to_string(terminal.Now);
        switch (end) {
            case TCursesInput::TEnd::Event:
                got.push_back(Describe(e) + at);
                break;
            case TCursesInput::TEnd::Resized:
                got.push_back("resized" + at);
                break;
            case TCursesInput::TEnd::Woken:
                got.push_back("woken" + at);
                return got;
            case TCursesInput::TEnd::Nothing:
                got.push_back("nothing" + at);
                return got;
        }
    }
    got.push_back("no end");
    return got;
}

// Terminal is declared before Input because members are built in that order and Input is
// constructed from it. Codes outside the byte range need a binding before they can arrive as keys,
// here F9 and Up.
struct TInput {
    TScriptedTerminal Terminal;
    TCursesInput Input{Terminal, TerminalFd, WakeFd};
    TInput() {
        Input.Keys().Bind(KEY_F(9), TSpecialKey::F9);
        Input.Keys().Bind(KEY_UP, TSpecialKey::Up);
    }
};

TEST(CursesInputTest, KeysMouseAndTheEscWait) {
    // The reports in the script count cells from 1, these events from 0: "<0;10;5M" is a press at
    // 9,4. The 32 in the second report marks motion, and the final small m a release.
    const std::string press = "mouse 1 at 9,4 buttons 1";
    const std::string drag = "mouse 4 at 11,5 buttons 1";
    const std::string release = "mouse 2 at 11,5 buttons 0";
    // The deadline is a point on the clock, not a length: after a key at 5 the next wait still
    // ends at 100. With a deadline of 10 a pending ESC holds the wait until 25, and the following
    // wait, already late, ends at 25 too. In the last case the resize is handed out first and the
    // ESC by the next wait.
    struct {
        const char* Name;
        std::vector<TScriptedTerminal::TArrival> Arrivals;
        int64_t Deadline;
        std::vector<std::string> Got;
    } cases[] = {
        {"a key, then nothing until the deadline",
         {{5, {'a'}}},
         100,
         {"key 0061 @5", "nothing @100"}},
        {"no time limit", {{700, {'a'}}}, NoTimeLimit, {"key 0061 @700", "waits for ever"}},
        {"ESC alone is Esc once 25 ms pass", {{0, {0x1B}}}, 100, {"key 011B @25", "nothing @100"}},
        {"ESC then a letter within 25 ms is Alt",
         {{0, {0x1B}}, {24, {'x'}}},
         100,
         {"key 2D00 @24", "nothing @100"}},
        {"ESC then a letter later is two keys",
         {{0, {0x1B}}, {30, {'x'}}},
         100,
         {"key 011B @25", "key 0078 @30", "nothing @100"}},
        {"ESC then F9 within 25 ms is Esc and F9",
         {{0, {0x1B}}, {3, {KEY_F(9)}}},
         100,
         {"key 011B @3", "key 4300 @3", "nothing @100"}},
        {"ESC and a cursor key in one read",
         {{0, {0x1B, KEY_UP}}},
         100,
         {"key 011B @0", "key 4800 @0", "nothing @100"}},
        {"a pending ESC outlasts a shorter deadline",
         {{0, {0x1B}}},
         10,
         {"key 011B @25", "nothing @25"}},
        {"a press, a drag and a release in one read",
         {{0, Bytes("\x1b[<0;10;5M\x1b[<32;12;6M\x1b[<0;12;6m")}},
         100,
         {press + " @0", drag + " @0", release + " @0", "nothing @100"}},
        {"a report cut across two reads",
         {{0, Bytes("\x1b[<0;1")}, {10, Bytes("0;5M")}},
         100,
         {press + " @10", "nothing @100"}},
        {"a resize ends the wait, after the ESC before it",
         {{0, {0x1B, KEY_RESIZE}}},
         100,
         {"resized @0", "key 011B @0", "nothing @100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new input for each case, so that neither the clock nor a half-read sequence carries
        // over.
        TInput in;
        in.Terminal.Arrivals.assign(c.Arrivals.begin(), c.Arrivals.end());
        EXPECT_EQ(WaitAll(in.Terminal, in.Input, c.Deadline), c.Got) << c.Name;
    }
}

// ncurses' own reports (a mouse it drives itself) join what arrives
// together into one; they come apart in the order they must have come.
TEST(CursesInputTest, JoinedMouseReportsComeApartPressFirst) {
    // One State may hold several bits. A click becomes a press and a release, a double click two
    // such pairs, and the wheel a single event with no button held.
    struct {
        const char* Name;
        mmask_t State;
        std::vector<std::string> Got;
    } cases[] = {
        {"a press, a move and a release",
         BUTTON1_PRESSED | REPORT_MOUSE_POSITION | BUTTON1_RELEASED,
         {"mouse 1 at 3,4 buttons 1", "mouse 4 at 3,4 buttons 1", "mouse 2 at 3,4 buttons 0"}},
        {"a press and a move",
         BUTTON1_PRESSED | REPORT_MOUSE_POSITION,
         {"mouse 1 at 3,4 buttons 1", "mouse 4 at 3,4 buttons 1"}},
        {"a click", BUTTON1_CLICKED, {"mouse 1 at 3,4 buttons 1", "mouse 2 at 3,4 buttons 0"}},
        {"a double click",
         BUTTON3_DOUBLE_CLICKED,
         {"mouse 1 at 3,4 buttons 2", "mouse 2 at 3,4 buttons 0", "mouse 1 at 3,4 buttons 2",
          "mouse 2 at 3,4 buttons 0"}},
        {"a move with no button held", REPORT_MOUSE_POSITION, {}},
        {"the wheel", BUTTON4_PRESSED, {"mouse 20 at 3,4 buttons 0"}},
    };
    for (const auto& c : cases) {
        TInput in;
        // KEY_MOUSE only announces a report; its position and State are fetched through Mouse.
        in.Terminal.Arrivals = {{0, {KEY_MOUSE}}};
        in.Terminal.Reports = {{3, 4, c.State}};
        std::vector<std::string> expected;
        // All parts come from a single read, so they share the time 0.
        for (const std::string& e : c.Got) expected.push_back(e + " @0");
        // A report with nothing to tell ends the wait at once.
        expected.push_back(c.Got.empty() ? "nothing @0" : "nothing @100");
        EXPECT_EQ(WaitAll(in.Terminal, in.Input, 100), expected) << c.Name;
    }
}

// One empty read is taken for a dropped report and the wait goes on, also when a second follows
// after a key. Empty reads without a break, or a hang-up, raise TInputEnded.
TEST(CursesInputTest, EndOfInput) {
    struct {
        const char* Name;
        std::vector<TScriptedTerminal::TArrival> Arrivals;
        bool Ended, HungUp;
        bool Throws;
        std::vector<std::string> Got;  // before the end, if it throws
    } cases[] = {
        {"readable with nothing to read, again and again",
         {{0, {'a'}}},
         true,
         false,
         true,
         {"key 0061 @0"}},
        {"a hang-up", {{0, {'a'}}}, false, true, true, {"key 0061 @0"}},
        {"a report read whole and dropped, then a key",
         {{0, {}}, {5, {'a'}}},
         false,
         false,
         false,
         {"key 0061 @5", "nothing @100"}},
        {"two dropped reports apart",
         {{0, {}}, {5, {'a'}}, {6, {}}, {7, {'b'}}},
         false,
         false,
         false,
         {"key 0061 @5", "key 0062 @7", "nothing @100"}},
    };
    for (const auto& c : cases) {
        TInput in;
        in.Terminal.Arrivals.assign(c.Arrivals.begin(), c.Arrivals.end());
        in.Terminal.Ended = c.Ended;
        in.Terminal.HungUp = c.HungUp;
        // Declared outside the try block, so the events gathered before the throw can still be
        // compared.
        std::vector<std::string> got;
        bool threw = false;
        try {
            for (int i = 0; i < 10; ++i) {
                TEvent e;
                TCursesInput::TEnd end = in.Input.Wait(e, 100);
                std::string at = " @" + std::to_string(in.Terminal.Now);
                got.push_back(end == TCursesInput::TEnd::Event ? Describe(e) + at : "nothing" + at);
                if (end != TCursesInput::TEnd::Event) break;
            }
        } catch (const TInputEnded&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.Throws) << c.Name;
        EXPECT_EQ(got, c.Got) << c.Name;
    }
}

TEST(CursesInputTest, TheWakeUpPipeAndWatchedDescriptorsEndAWait) {
    TInput in;
    // The wake-up fires once, so the later waits in this test are not ended by it.
    in.Terminal.WakeAt = 40;
    EXPECT_EQ(WaitAll(in.Terminal, in.Input, NoTimeLimit), std::vector<std::string>{"woken @40"});

    in.Input.Watch(WatchedFd);
    in.Terminal.WatchedAt = 60;
    // A readable watched descriptor ends even a wait without limit, and is reported as Nothing at
    // 60.
    EXPECT_EQ(WaitAll(in.Terminal, in.Input, NoTimeLimit), std::vector<std::string>{"nothing @60"});
    in.Input.Unwatch(WatchedFd);
    // The descriptor is still readable in the script. Had Unwatch left it in the set, this wait
    // would end at 60, not 100.
    EXPECT_EQ(WaitAll(in.Terminal, in.Input, 100), std::vector<std::string>{"nothing @100"});

    // Without input (the terminal given back), the input is not polled.
    in.Terminal.Arrivals = {{110, {'a'}}};
    // The key is due at 110, so a poll that included the terminal would have stopped the clock
    // there.
    in.Input.WaitWithoutInput(150);
    EXPECT_EQ(in.Terminal.Now, 150);
}

TEST(CursesInputTest, WhileHiddenKeysAndClicksAreDropped) {
    TInput in;
    // The key and the press at 0 fall into the hidden time, the b at 20 after it. The resize
    // between them must come through although the input is hidden.
    in.Terminal.Arrivals = {{0, Bytes("a\x1b[<0;10;5M")}, {10, {KEY_RESIZE}}, {20, {'b'}}};
    in.Input.SetHidden(true);
    TEvent e;
    EXPECT_EQ(in.Input.Wait(e, 100), TCursesInput::TEnd::Resized);
    EXPECT_EQ(in.Terminal.Now, 10);
    in.Input.SetHidden(false);
    // Dropped means gone: had the a or the press merely been held back, it would appear here
    // before the b.
    EXPECT_EQ(WaitAll(in.Terminal, in.Input, 100),
              (std::vector<std::string>{"key 0062 @20", "nothing @100"}));
}

}  // namespace
}  // namespace tui
