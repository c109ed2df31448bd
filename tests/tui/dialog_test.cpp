/*
 * Runs dialogs inside a scripted program and checks how they end, move the focus, draw themselves,
 * react to the mouse and pass data to their controls. RunModal builds the program around a dialog,
 * usually one from ProbeDialog, and a TPilot then sends keys and clicks and reads the screen back.
 * The TProbe controls write what happens to them into a log string shared with the test, so a text
 * such as "+b-b" gives both the events and their order. Mouse and Shot positions are screen
 * coordinates, one line below those of the desktop.
 */
#include "tui/dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

// A selectable control that writes "+x" to the log when it gets the focus
// and "-x" when it loses it, "!x" when it hears cmDefault, and holds
// DataSize bytes of data.
class TProbe : public TView {
  public:
    // Data starts as dataSize zero bytes. Without evBroadcast in the mask the probe would not be
    // sent cmDefault.
    TProbe(const TRect& bounds, char name, std::string* log, size_t dataSize = 0)
        : TView(bounds), Name(name), Log(log), Data(dataSize) {
        Options |= ofSelectable;
        EventMask |= evBroadcast;
    }
    void SetState(uint16_t state, bool enable) override {
        // Taken before the base class changes the state, so that setting a focus already held, or
        // clearing one already lost, logs nothing.
        bool was = Focused();
        TView::SetState(state, enable);
        if ((state & sfFocused) && was != enable && Log)
            *Log += std::string(enable ? "+" : "-") + Name;
    }
    // The event is not cleared after logging, so the broadcast goes on to the other controls.
    void HandleEvent(TEvent& event) override {
        TView::HandleEvent(event);
        if (event.What == evBroadcast && event.Message.Command == cmDefault && Log) {
            *Log += std::string("!") + Name;
        }
    }
    // RefuseOK blocks cmOK alone; any other command still passes, which leaves cancelling
    // possible.
    bool Valid(uint16_t command) override { return command != cmOK || !RefuseOK; }
    size_t DataSize() const override { return Data.size(); }
    void GetData(void* record) override {
        // An empty vector may have a null data(), which memcpy must not be given even for zero
        // bytes.
        if (!Data.empty()) std::memcpy(record, Data.data(), Data.size());
    }
    void SetData(const void* record) override {
        if (!Data.empty()) std::memcpy(Data.data(), record, Data.size());
    }

    char Name;
    // Not owned, and may be null for no logging. It must outlive the probe, which can still write
    // to it while the dialog is closing.
    std::string* Log;
    std::vector<unsigned char> Data;
    bool RefuseOK = false;
};

// The dialog of these tests: desktop (10, 3, 50, 15), so screen columns 10
// to 49 and lines 4 to 15, with its close icon at columns 12 to 14 of line 4.
const TRect DialogBounds(10, 3, 50, 15);

std::unique_ptr<TDialog> ProbeDialog(const std::string& names, std::string* log) {
    auto d = std::make_unique<TDialog>(DialogBounds, "Probe");
    int y = 2;
    for (char n : names) {
        if (n == '_') {
            d->Insert(std::make_unique<TView>(TRect(2, y, 20, y + 1)));  // not selectable
        } else {
            d->Insert(std::make_unique<TProbe>(TRect(2, y, 20, y + 1), n, log));
        }
        ++y;
    }
    return d;
}

// Runs the dialog modally on the desktop; result receives what ExecView
// returned (0 while it runs), and the program goes on afterwards.
TPilot RunModal(std::function<std::unique_ptr<TDialog>()> build, uint16_t& result) {
    // result is held by reference, so the caller's variable must outlive the pilot; the tests
    // declare it, and the log, before the pilot. Init comes before build because a build function
    // may already insert into Desktop.
    return TPilot([build = std::move(build), &result](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        std::unique_ptr<TDialog> d = build();
        result = Desktop->ExecView(*d);
        // ExecView only borrowed the dialog. It is destroyed here while the application still
        // exists, and Run then keeps the desktop available for the checks that follow.
        d.reset();
        app.Run();
    });
}

// The cast is unchecked: call this only while a dialog is the desktop's current view.
TDialog* Running() {
    return static_cast<TDialog*>(Desktop->Current);
}

// Takes a string because a character such as ░ is several bytes in UTF-8 and does not fit a char.
std::string Repeat(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(DialogTest, EndingTakesTheFocusFromTheFocusedControl) {
    struct {
        const char* what;
        std::function<void(TPilot&)> act;
        uint16_t result;
    } cases[] = {
        {"Esc", [](TPilot& p) { p.Press("Esc"); }, cmCancel},
        {"close box", [](TPilot& p) { p.Click(13, 4); }, cmCancel},
        {"cmClose", [](TPilot& p) { p.Send(TEvent::Command(cmClose)); }, cmCancel},
        {"cmOK", [](TPilot& p) { p.Send(TEvent::Command(cmOK)); }, cmOK},
        {"cmCancel", [](TPilot& p) { p.Send(TEvent::Command(cmCancel)); }, cmCancel},
        {"cmYes", [](TPilot& p) { p.Send(TEvent::Command(cmYes)); }, cmYes},
        {"cmNo", [](TPilot& p) { p.Send(TEvent::Command(cmNo)); }, cmNo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop and before the pilot, so each case starts with an empty log
        // that is still alive when its pilot is destroyed.
        std::string log;
        uint16_t result = 0;
        TPilot pilot = RunModal([&] { return ProbeDialog("ab", &log); }, result);
        EXPECT_EQ(log, "+b");
        c.act(pilot);
        EXPECT_EQ(result, c.result);
        // A single "-b" and nothing after it: the focus must not pass to a on the way out.
        EXPECT_EQ(log, "+b-b");
        // The dialog is gone from the desktop and from the screen.
        EXPECT_EQ(Desktop->Count(), 1u);
        // The 40 by 12 cells the dialog covered, all showing the desktop pattern again.
        EXPECT_EQ(pilot.Shot(TRect(10, 4, 50, 16)).Text(),
                  Repeat((Repeat("░", 40) + "\n").c_str(), 12));
    }
}

TEST(DialogTest, TabAndShiftTabWrapInInsertionOrder) {
    std::string log;
    uint16_t result = 0;
    TPilot pilot = RunModal([&] { return ProbeDialog("a_bc_", &log); }, result);
    // The selectable control inserted last has the focus at the start.
    EXPECT_EQ(log, "+c");
    pilot.Press("Tab Tab Tab");
    // From c the first Tab wraps to a, then come b and c; the plain views are skipped. The old
    // control loses the focus before the new one gets it.
    EXPECT_EQ(log, "+c-c+a-a+b-b+c");
    // Cleared so that the way back is compared on its own: c, b, a and round to c.
    log.clear();
    pilot.Press("Shift+Tab Shift+Tab Shift+Tab");
    EXPECT_EQ(log, "-c+b-b+a-a+c");
    // Still 0, so ExecView has not returned and the keys did not end the dialog.
    EXPECT_EQ(result, 0);
}

TEST(DialogTest, EnterBroadcastsDefaultAndKeepsTheDialogOpen) {
    std::string log;
    uint16_t result = 0;
    TPilot pilot = RunModal([&] { return ProbeDialog("ab", &log); }, result);
    pilot.Press("Enter");
    // Both probes hear the broadcast, in insertion order, whichever has the focus.
    EXPECT_EQ(log, "+b!a!b");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Desktop->Count(), 2u);
}

TEST(DialogTest, ControlsCanRefuseOKButNotCancel) {
    std::string log;
    uint16_t result = 0;
    TPilot pilot = RunModal(
        [&] {
            auto d = ProbeDialog("a", &log);
            // Current is the probe just inserted, the only control there is, so the cast holds.
            // The flag is set before the dialog starts to run.
            static_cast<TProbe*>(d->Current)->RefuseOK = true;
            return d;
        },
        result);
    pilot.Send(TEvent::Command(cmOK));
    EXPECT_EQ(result, 0);
    pilot.Press("Esc");
    EXPECT_EQ(result, cmCancel);
}

TEST(DialogTest, EscLeavesADialogThatIsNotModalAlone) {
    TPilot pilot([](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        // Inserted rather than executed: the desktop owns this dialog and no modal loop waits for
        // its end.
        Desktop->Insert(ProbeDialog("a", nullptr));
        app.Run();
    });
    pilot.Press("Esc");
    EXPECT_EQ(Desktop->Count(), 2u);
}

TEST(DialogTest, FrameUsesDialogColoursAndShowsOnlyTheCloseIcon) {
    uint16_t result = 0;
    // No controls, so the inside is blank and the pictures show the frame alone.
    TPilot pilot = RunModal([&] { return ProbeDialog("", nullptr); }, result);
    // The dialog with its shadow and a column of the desktop around it.
    const TRect around(9, 3, 53, 17);
    // The area is 44 by 14: one column of desktop, 40 of dialog, two of shadow and one more of
    // desktop, with one line above and one below. The shadow cells keep their ░ here, as it
    // changes their attribute and not their character.
    EXPECT_EQ(pilot.Shot(around).Text(),
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░╔═[■]═══════════ Probe ════════════════╗░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░║                                      ║░░░\n"
              "░╚══════════════════════════════════════╝░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n");
    // Active frame and the blank inside (F), the close icon (A), the shadow
    // on the desktop (s).
    EXPECT_EQ(pilot.Shot(around).Attrs({{0x7F, 'F'}, {0x7A, 'A'}, {0x08, 's'}}),
              "............................................\n"
              ".FFFAFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF...\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              ".FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss.\n"
              "...ssssssssssssssssssssssssssssssssssssssss.\n");
}

TEST(DialogTest, DragsByItsTopLineButDoesNotResizeOrZoom) {
    uint16_t result = 0;
    TPilot pilot = RunModal([&] { return ProbeDialog("a", nullptr); }, result);
    // A double click on the top line must not zoom the dialog.
    pilot.DoubleClick(30, 4);
    EXPECT_EQ(Running()->GetBounds(), DialogBounds);
    pilot.MouseDown(49, 15);
    pilot.MouseMove(55, 18);
    pilot.MouseUp(55, 18);
    EXPECT_EQ(Running()->GetBounds(), DialogBounds);
    pilot.MouseDown(30, 4);
    pilot.MouseMove(25, 2);
    pilot.MouseUp(25, 2);
    // The mouse went 5 columns left and 2 lines up, and the bounds (10, 3, 50, 15) moved by the
    // same amount with the size kept at 40 by 12.
    EXPECT_EQ(Running()->GetBounds(), TRect(5, 1, 45, 13));
    // The last row ends after the frame because Text leaves out trailing blanks.
    EXPECT_EQ(pilot.Shot(TRect(4, 1, 12, 4)).Text(),
              "░░░░░░░░\n"
              "░╔═[■]══\n"
              "░║\n");
    EXPECT_EQ(result, 0);
}

TEST(DialogTest, WindowBehindIsPassiveWhileTheDialogRunsAndActiveAfter) {
    uint16_t result = 0;
    TPilot pilot = RunModal(
        [&] {
            Desktop->Insert(std::make_unique<TWindow>(TRect(0, 0, 8, 3), "", 0));
            return ProbeDialog("a", nullptr);
        },
        result);
    const TRect corner(0, 1, 12, 5);
    // The passive window has a single frame without icons. The last row catches the top left
    // corner of the dialog, which shows that it is running.
    EXPECT_EQ(pilot.Shot(corner).Text(),
              "┌──────┐░░░░\n"
              "│      │░░░░\n"
              "└──────┘░░░░\n"
              "░░░░░░░░░░╔═\n");
    // Once the dialog has gone its corner is desktop again, and the window takes the double frame
    // and its icons without being clicked.
    pilot.Press("Esc");
    EXPECT_EQ(pilot.Shot(corner).Text(),
              "╔═[[↑]═╗░░░░\n"
              "║      ║░░░░\n"
              "╚══════╝░░░░\n"
              "░░░░░░░░░░░░\n");
}

TEST(DialogTest, DataRoundTripsThroughTheControlsInInsertionOrder) {
    // Needs no program or screen. The dialog owns the probes; the pointers Insert returns are used
    // only while it lives.
    TDialog d(DialogBounds, "Data");
    auto* two = d.Insert(std::make_unique<TProbe>(TRect(2, 2, 10, 3), 'a', nullptr, 2));
    d.Insert(std::make_unique<TProbe>(TRect(2, 3, 10, 4), 'x', nullptr, 0));
    auto* three = d.Insert(std::make_unique<TProbe>(TRect(2, 4, 10, 5), 'b', nullptr, 3));
    // An ASSERT, since the buffers below hold 5 bytes and a larger size would run past them.
    ASSERT_EQ(d.DataSize(), 5u);
    const unsigned char in[5] = {1, 2, 3, 4, 5};
    // Each control takes its own size from the record in turn: bytes 0 and 1 go to a, none to x,
    // bytes 2 to 4 to b.
    d.SetData(in);
    EXPECT_EQ(two->Data, (std::vector<unsigned char>{1, 2}));
    EXPECT_EQ(three->Data, (std::vector<unsigned char>{3, 4, 5}));
    // The last byte of b is byte 4 of the record, so the 9 must come back in the place of the 5.
    three->Data[2] = 9;
    unsigned char out[5] = {};
    d.GetData(out);
    EXPECT_EQ(std::vector<unsigned char>(out, out + 5),
              (std::vector<unsigned char>{1, 2, 3, 4, 9}));
}

}  // namespace
}  // namespace tui
