#include "tui/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tui/desktop.h"
#include "tui/frame.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

// Runs an application whose desktop build() fills. The desktop starts on
// screen line 1, so a window at desktop line y shows on screen line y + 1.
TPilot Desk(std::function<void()> build) {
    return TPilot([build = std::move(build)](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        build();
        app.Run();
    });
}

TWindow* AddWindow(const TRect& bounds, std::string title, int number, uint8_t flags) {
    auto w = std::make_unique<TWindow>(bounds, std::move(title), number);
    w->Flags = flags;
    return Desktop->Insert(std::move(w));
}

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
        TPilot pilot =
            Desk([&] { AddWindow(TRect(0, 0, c.width, 5), c.title, c.number, c.flags); });
        EXPECT_EQ(pilot.Text(0, 1, c.width), c.top);
    }
}

TEST(FrameTest, ActiveWindowHasDoubleLineAndIconsInactiveOneSingleLine) {
    TPilot pilot = Desk([] {
        AddWindow(TRect(0, 0, 20, 4), "Back", 1, wfClose | wfZoom | wfGrow);
        AddWindow(TRect(30, 0, 50, 4), "Front", 2, wfClose | wfZoom | wfGrow);
    });
    EXPECT_EQ(pilot.Text(0, 1, 20), "┌────── Back 1─────┐");
    EXPECT_EQ(pilot.Text(0, 2, 20), "│                  │");
    EXPECT_EQ(pilot.Text(0, 4, 20), "└──────────────────┘");
    EXPECT_EQ(pilot.Text(30, 1, 20), "╔═[■]══ Fron 2═[↑]═╗");
    EXPECT_EQ(pilot.Text(30, 2, 20), "║                  ║");
    EXPECT_EQ(pilot.Text(30, 4, 20), "╚══════════════════╝");
    // Blue window colours: frame passive, frame active, icon.
    EXPECT_EQ(pilot.AttrAt(0, 1), 0x17);
    EXPECT_EQ(pilot.AttrAt(6, 1), 0x17);
    EXPECT_EQ(pilot.AttrAt(30, 1), 0x1F);
    EXPECT_EQ(pilot.AttrAt(37, 1), 0x1F);
    EXPECT_EQ(pilot.AttrAt(33, 1), 0x1A);
    EXPECT_EQ(pilot.AttrAt(32, 1), 0x1F);
    EXPECT_EQ(pilot.AttrAt(49, 4), 0x1A);  // the resize corner
}

}  // namespace
}  // namespace tui
