/*
 * Checks windows and their frames at two levels. Tests of drawing alone insert windows into a
 * TPicture and compare its text and attributes; tests of behaviour run an application through
 * Desk(), send mouse, keys or commands with the pilot, and then read the screen or the desktop's
 * views. Both fill their owner with AddWindow, and the window inserted last starts out active.
 * Window bounds are in desktop coordinates while the pilot's are in screen coordinates, one line
 * lower, so the two must not be mixed.
 */
#include "tui/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/frame.h"
#include "tui/picture.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

// Runs an application whose desktop build() fills. The desktop starts on
// screen line 1, so a window at desktop line y shows on screen line y + 1.
TPilot Desk(std::function<void()> build) {
    // build runs on the program's thread, after Init and before Run, so the windows exist before
    // the first input is handled. It often captures the test's variables by reference, which is
    // why those are declared before the pilot and outlive it.
    return TPilot([build = std::move(build)](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        build();
        app.Run();
    });
}

// A window with these flags, inserted into owner (the desktop or a picture).
TWindow* AddWindow(TGroup& owner, const TRect& bounds, std::string title, int number,
                   uint8_t flags) {
    auto w = std::make_unique<TWindow>(bounds, std::move(title), number);
    // The flags go in before the insertion because a view is drawn as it is inserted; set later,
    // the icons would be missing from a picture that nobody redraws. The owner then owns the
    // window, and the pointer returned is good only until the window is closed.
    w->Flags = flags;
    return owner.Insert(std::move(w));
}
TWindow* AddWindow(const TRect& bounds, std::string title, int number, uint8_t flags) {
    return AddWindow(*Desktop, bounds, std::move(title), number, flags);
}

// A title gets at most the width less 10 cells, so 19 columns show ABCDEFGHI and 10 columns show
// none. It is centred on the whole line: Alpha in 20 columns starts at (20 - 5) / 2 = 7. Both
// icons and a number leave it 4 cells in 20 columns, hence Alph. The number stands 3 cells from
// the right end, at column 17, or 7 cells from it, at column 13, when there is a zoom icon.
TEST(FrameTest, TopLineShowsTitleIconsAndNumberAsFlagsAllow) {
    struct {
        int width;
        uint8_t flags;
        int number;
        const char* title;
        const char* top;
    } cases[] = {
        {20, 0, 0, "Alpha", "╔═════ Alpha ══════╗"},
        // 19 columns leave room for 9 characters, and both team names fit.
        {19, 0, 0, "Team 3", "╔════ Team 3 ═════╗"},
        {19, 0, 0, "Home", "╔═════ Home ══════╗"},
        {19, 0, 0, "ABCDEFGHIJKLMNO", "╔═══ ABCDEFGHI ═══╗"},
        {19, 0, 0, "", "╔═════════════════╗"},
        // Close at the left, zoom at the right, the number beside it.
        {20, wfClose, 0, "Alpha", "╔═[■]═ Alpha ══════╗"},
        {20, wfZoom, 0, "Alpha", "╔═════ Alpha ══[↑]═╗"},
        {20, wfClose | wfZoom, 3, "Alpha", "╔═[■]══ Alph 3═[↑]═╗"},
        {20, 0, 9, "Alpha", "╔═════ Alpha ════9═╗"},
        // Numbers outside 1 to 9 are not shown.
        {20, 0, 0, "Alpha", "╔═════ Alpha ══════╗"},
        {20, 0, 10, "Alpha", "╔═════ Alpha ══════╗"},
        {20, 0, 18, "Alpha", "╔═════ Alpha ══════╗"},
        // Moving and growing show nothing on the top line.
        {20, wfMove | wfGrow, 0, "Alpha", "╔═════ Alpha ══════╗"},
        {10, 0, 0, "Alpha", "╔════════╗"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        // One row high, so the window's other four lines are clipped away and the text is the top
        // line alone.
        TPicture picture(c.width, 1);
        AddWindow(picture, TRect(0, 0, c.width, 5), c.title, c.number, c.flags);
        EXPECT_EQ(picture.Text(), std::string(c.top) + "\n");
    }
}

// The passive window hides its icons but keeps their room: its number stays at column 13, where it
// would stand beside a zoom icon. Of each icon only the middle cell has the icon colour, not the
// brackets. The resize corner is drawn with the ordinary frame characters, and only the colour of
// its two cells marks it.
TEST(FrameTest, ActiveWindowHasDoubleLineAndIconsInactiveOneSingleLine) {
    TPicture picture(52, 5);
    AddWindow(picture, TRect(0, 0, 20, 4), "Back", 1, wfClose | wfZoom | wfGrow);
    AddWindow(picture, TRect(30, 0, 50, 4), "Front", 2, wfClose | wfZoom | wfGrow);
    EXPECT_EQ(picture.Text(),
              "┌────── Back 1─────┐          ╔═[■]══ Fron 2═[↑]═╗\n"
              "│                  │          ║                  ║\n"
              "│                  │          ║                  ║\n"
              "└──────────────────┘          ╚══════════════════╝\n"
              "\n");
    // Blue window colours: passive (7) and active (F) frame and interior,
    // icons and the resize corner (A); the shadows (s).
    EXPECT_EQ(picture.Attrs({{0x17, '7'}, {0x1F, 'F'}, {0x1A, 'A'}, {0x08, 's'}}),
              "77777777777777777777..........FFFAFFFFFFFFFFFFAFFF..\n"
              "77777777777777777777ss........FFFFFFFFFFFFFFFFFFFFss\n"
              "77777777777777777777ss........FFFFFFFFFFFFFFFFFFFFss\n"
              "77777777777777777777ss........FFFFFFFFFFFFFFFFFFAAss\n"
              "..ssssssssssssssssssss..........ssssssssssssssssssss\n");
}

TEST(WindowTest, ShadowFallsOnWhatIsBehind) {
    TPicture picture(40, 12);
    // This window fills the picture, so its own shadow falls outside and every shadow cell found
    // belongs to the front window.
    AddWindow(picture, TRect(0, 0, 40, 12), "Back", 0, 0);
    AddWindow(picture, TRect(5, 2, 25, 8), "Front", 0, 0);
    // Two columns right of the front window from its second line down to one
    // line below it, and the line below it from its third column.
    EXPECT_EQ(picture.Attrs({{0x08, 's'}}),
              "........................................\n"
              "........................................\n"
              "........................................\n"
              ".........................ss.............\n"
              ".........................ss.............\n"
              ".........................ss.............\n"
              ".........................ss.............\n"
              ".........................ss.............\n"
              ".......ssssssssssssssssssss.............\n"
              "........................................\n"
              "........................................\n"
              "........................................\n");
    // The shadow darkens the back window's cells without changing them.
    EXPECT_EQ(picture.Text(),
              "┌──────────────── Back ────────────────┐\n"
              "│                                      │\n"
              "│    ╔═════ Front ══════╗              │\n"
              "│    ║                  ║              │\n"
              "│    ║                  ║              │\n"
              "│    ║                  ║              │\n"
              "│    ║                  ║              │\n"
              "│    ╚══════════════════╝              │\n"
              "│                                      │\n"
              "│                                      │\n"
              "│                                      │\n"
              "└──────────────────────────────────────┘\n");
}

// The windows overlap in columns 10 to 29, so each click must land on a part of its target that
// the other does not cover.
TEST(WindowTest, ClickBringsWindowToFrontAndActivatesIt) {
    TWindow* back = nullptr;
    TPilot pilot = Desk([&] {
        back = AddWindow(TRect(0, 0, 30, 10), "A", 0, 0);
        AddWindow(TRect(10, 3, 40, 13), "B", 0, 0);
    });
    // The top lines of both windows.
    const TRect tops(0, 1, 41, 6);
    EXPECT_EQ(pilot.Shot(tops).Text(),
              "┌──────────── A ─────────────┐░░░░░░░░░░░\n"
              "│                            │░░░░░░░░░░░\n"
              "│                            │░░░░░░░░░░░\n"
              "│         ╔════════════ B ═════════════╗░\n"
              "│         ║                            ║░\n");
    // A click on the frame of a window that cannot move still selects it.
    pilot.Click(5, 1);
    EXPECT_EQ(Desktop->Current, back);
    // B's corner now lies under A.
    EXPECT_EQ(pilot.Shot(tops).Text(),
              "╔════════════ A ═════════════╗░░░░░░░░░░░\n"
              "║                            ║░░░░░░░░░░░\n"
              "║                            ║░░░░░░░░░░░\n"
              "║                            ║─────────┐░\n"
              "║                            ║         │░\n");
    pilot.Click(35, 8);
    EXPECT_EQ(pilot.Shot(tops).Text(),
              "┌──────────── A ─────────────┐░░░░░░░░░░░\n"
              "│                            │░░░░░░░░░░░\n"
              "│                            │░░░░░░░░░░░\n"
              "│         ╔════════════ B ═════════════╗░\n"
              "│         ║                            ║░\n");
}

// From back to front the windows start as 1 2 3. Each cmNext moves the first of them to the end,
// giving 2 3 1, then 3 1 2, then 1 2 3 again, so the active one runs 1, 2, 3, 1.
TEST(WindowTest, NextBringsTheBackMostWindowToTheFront) {
    const TRect places[] = {TRect(0, 0, 20, 5), TRect(20, 0, 40, 5), TRect(40, 0, 60, 5)};
    TPilot pilot = Desk([&] {
        for (int i = 0; i < 3; ++i) AddWindow(places[i], "W" + std::to_string(i + 1), 0, 0);
    });
    // Lists every window whose corner has the double line, so comparing with one digit also proves
    // that no second window looks active. The windows lie side by side, which keeps all three
    // corners visible whatever their order.
    auto active = [&] {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            if (pilot.CharAt(places[i].A.X, 1) == U'╔') out += std::to_string(i + 1);
        }
        return out;
    };
    EXPECT_EQ(active(), "3");
    for (const char* expected : {"1", "2", "3", "1"}) {
        pilot.Send(TEvent::Command(cmNext));
        EXPECT_EQ(active(), expected);
    }
}

TEST(WindowTest, AltDigitSelectsOnlyWindowsNumberedOneToNine) {
    TWindow* numbered[3] = {};
    TPilot pilot = Desk([&] {
        for (int i = 0; i < 3; ++i) {
            numbered[i] = AddWindow(TRect(20 * i, 0, 20 * i + 19, 5), "", i + 1, 0);
        }
    });
    struct {
        const char* key;
        int selected;  // index into numbered
    } cases[] = {{"Alt+2", 1}, {"Alt+1", 0}, {"Alt+3", 2}, {"Alt+4", 2}, {"Alt+1", 0}};
    // The keys go to one program in turn, and each row starts from the selection the last one
    // left. Alt+4 matches no window, so the third stays selected after Alt+3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        pilot.Press(c.key);
        EXPECT_EQ(Desktop->Current, numbered[c.selected]);
    }
}

// The last digits of 11 to 18 are 1 to 8, so a match on the last digit alone would select a window
// here. Nothing may change, neither the current window nor any cell of the screen.
TEST(WindowTest, AltDigitIgnoresWindowsNumberedElevenToEighteen) {
    TWindow* front = nullptr;
    TPilot pilot = Desk([&] {
        for (int t = 0; t < 8; ++t) {
            TRect r(20 * (t % 4), 12 * (t / 4), 20 * (t % 4) + 19, 12 * (t / 4) + 11);
            front = AddWindow(r, "Team " + std::to_string(t + 1), t + 11, 0);
        }
    });
    std::string before = pilot.Screen();
    for (char d = '1'; d <= '9'; ++d) {
        pilot.Press(std::string("Alt+") + d);
        EXPECT_EQ(Desktop->Current, front);
    }
    EXPECT_EQ(pilot.Screen(), before);
    EXPECT_EQ(pilot.Text(60, 13, 19), "╔════ Team 8 ═════╗");
}

// What the mouse (or a command) does to a window at desktop (10, 3, 40, 13),
// screen columns 10 to 39 and lines 4 to 13, with and without the flag that
// allows it.
TEST(WindowTest, MouseMovesResizesZoomsAndClosesOnlyWhenFlagsAllow) {
    const TRect start(10, 3, 40, 13);
    const TRect whole(0, 0, 80, 23);
    struct {
        const char* name;
        uint8_t flag;
        std::function<void(TPilot&)> act;
        TRect after;  // with the flag; empty when the window is closed
    } cases[] = {
        {"drag the top line", wfMove,
         [](TPilot& p) {
             // The window follows the pointer's distance from where it was pressed: from (20, 4)
             // to (25, 6) is 5 right and 2 down, whatever the stops between.
             p.MouseDown(20, 4);
             p.MouseMove(22, 5);
             p.MouseMove(25, 6);
             p.MouseUp(25, 6);
         },
         TRect(15, 5, 45, 15)},
        {"drag past the desktop's edge", wfMove,
         [](TPilot& p) {
             p.MouseDown(20, 4);
             // The pointer asks for 59 columns right and 20 lines down, but the whole window stays
             // on the desktop: 80 - 30 = 50 is the furthest left edge and 23 - 10 = 13 the lowest
             // top.
             p.MouseMove(79, 24);
             p.MouseUp(79, 24);
         },
         TRect(50, 13, 80, 23)},
        {"drag the bottom right corner", wfGrow,
         [](TPilot& p) {
             p.MouseDown(39, 13);
             p.MouseMove(44, 15);
             p.MouseUp(44, 15);
         },
         TRect(10, 3, 45, 15)},
        {"shrink to the least size", wfGrow,
         [](TPilot& p) {
             p.MouseDown(39, 13);
             // The pointer asks for a window of 2 by 2; the size stops at 16 by 6, so the far
             // corner ends at (26, 9).
             p.MouseMove(11, 5);
             p.MouseUp(11, 5);
         },
         TRect(10, 3, 26, 9)},
        {"click the zoom icon", wfZoom, [](TPilot& p) { p.Click(36, 4); }, whole},
        {"double-click the top line", wfZoom, [](TPilot& p) { p.DoubleClick(20, 4); }, whole},
        {"click the close icon", wfClose, [](TPilot& p) { p.Click(13, 4); }, TRect()},
        {"cmClose", wfClose, [](TPilot& p) { p.Send(TEvent::Command(cmClose)); }, TRect()},
    };
    for (const auto& c : cases) {
        for (bool allowed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (allowed ? " allowed" : " not allowed"));
            // A new program for each run, with the one flag under test or none, so that no other
            // flag can account for the result.
            TPilot pilot = Desk([&] { AddWindow(start, "W", 0, allowed ? c.flag : 0); });
            c.act(pilot);
            TRect expected = allowed ? c.after : start;
            if (expected.Empty()) {
                // The background is the desktop's view at index 0, which is why an open window is
                // looked up at index 1 below.
                EXPECT_EQ(Desktop->Count(), 1u);  // the background alone
                EXPECT_EQ(pilot.CharAt(10, 4), U'░');
            } else {
                ASSERT_EQ(Desktop->Count(), 2u);
                EXPECT_EQ(Desktop->At(1)->GetBounds(), expected);
                // The frame must be drawn at the new place too, not only recorded in the bounds;
                // the added 1 turns a desktop line into a screen line.
                EXPECT_EQ(pilot.CharAt(expected.A.X, expected.A.Y + 1), U'╔');
            }
        }
    }
}

TEST(WindowTest, ZoomingTwiceRestoresTheBounds) {
    TWindow* w = nullptr;
    TPilot pilot = Desk([&] { w = AddWindow(TRect(10, 3, 40, 13), "W", 0, wfZoom); });
    pilot.Click(36, 4);
    EXPECT_EQ(pilot.Text(75, 1, 3), "[↕]");
    pilot.Click(76, 1);
    // The window has to remember its bounds from before the first zoom, as nothing in the second
    // click tells it where to return.
    EXPECT_EQ(w->GetBounds(), TRect(10, 3, 40, 13));
    EXPECT_EQ(pilot.Text(35, 4, 3), "[↑]");
}

// In each attribute the high digit is the background and the low one the foreground. The palette
// picks the background, and becoming active changes only the foreground, to F.
TEST(WindowTest, PaletteChoosesTheApplicationColours) {
    struct {
        TWindowPalette palette;
        uint8_t passive, active;
    } cases[] = {{TWindowPalette::Blue, 0x17, 0x1F},
                 {TWindowPalette::Cyan, 0x37, 0x3F},
                 {TWindowPalette::Gray, 0x70, 0x7F}};
    for (const auto& c : cases) {
        TPilot pilot = Desk([&] {
            // The window at 30 goes in last and is the active one, leaving the one at 0 passive.
            // They are 10 columns apart, so the first one's shadow does not reach the corner that
            // is read.
            for (int x : {0, 30}) {
                auto w = std::make_unique<TWindow>(TRect(x, 0, x + 20, 5), "", 0);
                w->Palette = c.palette;
                Desktop->Insert(std::move(w));
            }
        });
        EXPECT_EQ(pilot.AttrAt(0, 1), c.passive);
        EXPECT_EQ(pilot.AttrAt(30, 1), c.active);
    }
}

}  // namespace
}  // namespace tui
