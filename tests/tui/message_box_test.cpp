/*
 * Drives message boxes through a pilot that presses keys, clicks and reads the screen, and checks
 * their look, their size and the command they return. A test fills a TBoxRuns with text and
 * options, and RunBoxes starts an application that shows that box in an endless loop. Test and
 * application share the TBoxRuns by reference: the loop appends a result when a box ends, and the
 * test reads the results after its input. TBoxRuns therefore has to be declared before the pilot,
 * so that it is destroyed after it.
 */
#include "tui/message_box.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

// An application that counts its GetEvent calls, as a clock hook would run.
class TCountingApp : public TApplication {
  public:
    TCountingApp(TScreen& screen, std::atomic<int>& calls) : TApplication(screen), Calls(calls) {}
    void GetEvent(TEvent& event) override {
        // Counted before the base class fetches, so a call shows up in the counter even while that
        // fetch is still going on.
        ++Calls;
        TApplication::GetEvent(event);
    }
    // Refers to the counter in TBoxRuns, so the test can still reach the count although the
    // application is local to the pilot's lambda.
    std::atomic<int>& Calls;
};

// Shows the box again and again and records what each one returned.
struct TBoxRuns {
    TBoxRuns(std::string text, uint16_t options) : Text(std::move(text)), Options(options) {}
    std::string Text;
    uint16_t Options;
    std::vector<uint16_t> Results;
    // An atomic cannot be copied, so neither can TBoxRuns; it has to be passed by reference.
    std::atomic<int> GetEventCalls = 0;
};

TPilot RunBoxes(TBoxRuns& runs) {
    return TPilot([&runs](TScreen& screen) {
        TCountingApp app(screen, runs.GetEventCalls);
        app.Init();
        // MessageBox returns only when its box ends, and the next one opens at once.
        // Results.size() is thus the number of boxes ended so far, and an empty list means the
        // first is still open.
        for (;;) runs.Results.push_back(MessageBox(runs.Text, runs.Options));
    });
}

// A 40 x 9 box centred on the 80 x 23 desktop, which starts on line 1.
constexpr int BoxX = 20;
constexpr int BoxY = 8;

TEST(MessageBoxTest, ErrorBoxShowsTitleTextAndOkButton) {
    TBoxRuns runs("Cannot Open Data File ", mfError | mfOKButton);
    TPilot pilot = RunBoxes(runs);
    const TRect box(BoxX, BoxY, BoxX + 40, BoxY + 9);
    EXPECT_EQ(pilot.Shot(box).Text(),
              "╔═[■]═══════════ Error ════════════════╗\n"
              "║                                      ║\n"
              "║  Cannot Open Data File               ║\n"
              "║                                      ║\n"
              "║                                      ║\n"
              "║                                      ║\n"
              "║                 OK    ▄              ║\n"
              "║               ▀▀▀▀▀▀▀▀▀              ║\n"
              "╚══════════════════════════════════════╝\n");
    // The K is the hot letter (k); the only button is the default one, and
    // focused (f). The static text (t) and the frame (F); the button's
    // shadow shares the static text's colour.
    EXPECT_EQ(pilot.Shot(box).Attrs({{0x2E, 'k'}, {0x2F, 'f'}, {0x70, 't'}, {0x7F, 'F'}}),
              "FFF.FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n"
              "FFFttttttttttttttttttttttttttttttttttFFF\n"
              "FFFttttttttttttttttttttttttttttttttttFFF\n"
              "FFFttttttttttttttttttttttttttttttttttFFF\n"
              "FFFttttttttttttttttttttttttttttttttttFFF\n"
              "FFFFFFFFFFFFFFFffffkfffftFFFFFFFFFFFFFFF\n"
              "FFFFFFFFFFFFFFFttttttttttFFFFFFFFFFFFFFF\n"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n");
    // Drawing alone must not end the box; no input has been sent yet.
    EXPECT_TRUE(runs.Results.empty());
}

TEST(MessageBoxTest, ReturnsTheCommandThatEndedIt) {
    constexpr int CloseIconX = BoxX + 3;
    // The button's left edge, shadow included in its 10 columns. A click at OkX + 2 hits the face
    // just left of the word OK, which starts at OkX + 3.
    constexpr int OkX = BoxX + 15;
    // Esc and the close icon give cmCancel even where OK is the only button. Focus goes round at
    // both ends: Shift+Tab from Yes reaches Cancel, and two Tabs in a two-button box come back to
    // OK.
    struct {
        uint16_t options;
        const char* keys;  // nullptr: a click
        TPoint click;
        uint16_t result;
    } cases[] = {
        {mfError | mfOKButton, "Enter", {}, cmOK},
        {mfError | mfOKButton, "Space", {}, cmOK},
        {mfError | mfOKButton, "k", {}, cmOK},
        {mfError | mfOKButton, "Alt+K", {}, cmOK},
        {mfError | mfOKButton, "Esc", {}, cmCancel},
        {mfError | mfOKButton, nullptr, {OkX + 2, BoxY + 6}, cmOK},
        {mfError | mfOKButton, nullptr, {CloseIconX, BoxY}, cmCancel},
        // The first button is the default and has the focus.
        {mfConfirmation | mfYesNoCancel, "Enter", {}, cmYes},
        {mfConfirmation | mfYesNoCancel, "n", {}, cmNo},
        {mfConfirmation | mfYesNoCancel, "Tab Enter", {}, cmNo},
        {mfConfirmation | mfYesNoCancel, "Shift+Tab Enter", {}, cmCancel},
        {mfConfirmation | mfYesNoCancel, "Tab Tab Alt+Y", {}, cmYes},
        {mfWarning | mfOKCancel, "Tab Space", {}, cmCancel},
        {mfWarning | mfOKCancel, "Tab Tab Enter", {}, cmOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys ? c.keys : "click");
        // A fresh box for each case, so that neither focus nor results carry over from the one
        // before.
        TBoxRuns runs("Something happened.", c.options);
        TPilot pilot = RunBoxes(runs);
        if (c.keys) {
            pilot.Press(c.keys);
        } else {
            pilot.Click(c.click.X, c.click.Y);
        }
        // Exactly one result shows that the input ended one box and did not also end the next. It
        // has to be an ASSERT, since Results[0] is read right after it.
        ASSERT_EQ(runs.Results.size(), 1u);
        EXPECT_EQ(runs.Results[0], c.result);
    }
}

TEST(MessageBoxTest, TitleFollowsTheKind) {
    struct {
        uint16_t options;
        const char* title;
    } cases[] = {
        {mfError | mfOKButton, " Error "},
        {mfWarning | mfOKButton, " Warning "},
        {mfInformation | mfOKButton, " Information "},
        {mfConfirmation | mfOKButton, " Confirm "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TBoxRuns runs("Text", c.options);
        TPilot pilot = RunBoxes(runs);
        // The title stands in the box's top frame line. The blanks are part of the search, so "
        // Confirm " would not match a longer word such as "Confirmation".
        EXPECT_NE(pilot.Line(BoxY).find(c.title), std::string::npos) << pilot.Line(BoxY);
    }
}

TEST(MessageBoxTest, ApplicationGetEventRunsWhileTheBoxIsOpen) {
    TBoxRuns runs("Error Reading Data File", mfError | mfOKButton);
    TPilot pilot = RunBoxes(runs);
    // Takes a plain copy of the count to compare with later. The application never calls Run, so
    // further calls have to come while MessageBox waits.
    int before = runs.GetEventCalls;
    pilot.Advance(500);
    EXPECT_GT(runs.GetEventCalls, before);
    // Still no result, so the calls counted above were made during the first box.
    EXPECT_TRUE(runs.Results.empty());
    pilot.Press("Enter");
    ASSERT_EQ(runs.Results.size(), 1u);
    EXPECT_EQ(runs.Results[0], cmOK);
}

TEST(MessageBoxTest, LongTextWidensThenHeightensTheBox) {
    std::string words;
    // 60 times 5 characters, the last one a trailing blank. A 40 x 9 box has room for only 4 lines
    // of 34 columns.
    for (int i = 0; i < 60; ++i) words += "word ";
    TBoxRuns runs(words, mfInformation | mfOKButton);
    TPilot pilot = RunBoxes(runs);
    // 300 characters need more than 40 columns and more than 9 lines; every
    // word stays inside the box.
    std::string screen = pilot.Screen();
    size_t count = 0;
    // Searches the whole screen text. A word broken over two lines would not be found, so a count
    // of 60 means that none was split or cut off.
    for (size_t at = screen.find("word"); at != std::string::npos;
         at = screen.find("word", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 60u);
    // At most 76 columns wide (14 words a line), then 10 lines high, centred.
    EXPECT_EQ(pilot.Shot(TRect(0, 6, 80, 18)).Text(),
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░╔═[■]══════════════════════════ Information ═══════════════════════════════╗░░\n"
              "░░║                                                                          ║░░\n"
              "░░║  word word word word word word word word word word word word word word   ║░░\n"
              "░░║  word word word word word word word word word word word word word word   ║░░\n"
              "░░║  word word word word word word word word word word word word word word   ║░░\n"
              "░░║  word word word word word word word word word word word word word word   ║░░\n"
              "░░║  word word word word                                                     ║░░\n"
              "░░║                                   OK    ▄                                ║░░\n"
              "░░║                                 ▀▀▀▀▀▀▀▀▀                                ║░░\n"
              "░░╚══════════════════════════════════════════════════════════════════════════╝░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n");
    // The enlarged box must still end on Enter, like the small one.
    pilot.Press("Enter");
    EXPECT_EQ(runs.Results.size(), 1u);
}

}  // namespace
}  // namespace tui
