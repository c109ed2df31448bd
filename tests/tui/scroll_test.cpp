#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tui/desktop.h"
#include "tui/keys.h"
#include "tui/pilot.h"
#include "tui/program.h"
#include "tui/scroll_bar.h"
#include "tui/scroller.h"
#include "tui/window.h"

namespace tui {
namespace {

// Shows line numbers from Delta.Y + 1, one a line.
class TLines : public TScroller {
  public:
    using TScroller::TScroller;
    void Draw() override {
        for (int i = 0; i < Size.Y; ++i) {
            TDrawBuffer b;
            b.MoveChar(0, U' ', MapColor(1), Size.X);
            b.MoveStr(0, "L" + std::to_string(Delta.Y + i + 1), MapColor(1));
            WriteLine(0, i, Size.X, 1, b);
        }
    }
};

TEST(ScrollBarTest, SetParamsClampsTheValueIntoTheRange) {
    struct {
        int value, min, max;
        int wantValue, wantMax;
    } cases[] = {
        {5, 0, 10, 5, 10},   {-1, 0, 10, 0, 10},
        {11, 0, 10, 10, 10}, {3, 0, -4, 0, 0},  // a range smaller than the view: nothing to scroll
        {-7, -5, 5, -5, 5},
    };
    for (const auto& c : cases) {
        TScrollBar bar(TRect(0, 0, 1, 10));
        bar.SetParams(c.value, c.min, c.max, 4, 1);
        EXPECT_EQ(bar.Value, c.wantValue);
        EXPECT_EQ(bar.Max, c.wantMax);
    }
}

TEST(ScrollBarTest, ThumbRunsBetweenTheArrowsFromMinToMax) {
    TScrollBar bar(TRect(0, 0, 1, 10));  // track cells 1 to 8
    bar.SetParams(0, 0, 20, 10, 1);
    EXPECT_EQ(bar.ThumbPos(), 1);
    bar.SetValue(20);
    EXPECT_EQ(bar.ThumbPos(), 8);
    bar.SetValue(10);
    EXPECT_EQ(bar.ThumbPos(), 5);  // rounded to the nearer cell
    struct {
        int pos, value;
    } positions[] = {{1, 0}, {8, 20}, {-3, 0}, {40, 20}, {5, 11}};
    for (const auto& p : positions) EXPECT_EQ(bar.ValueAt(p.pos), p.value) << p.pos;

    bar.SetRange(0, 0);
    EXPECT_EQ(bar.ThumbPos(), 1);
    EXPECT_EQ(bar.ValueAt(8), 0);
}

TEST(ScrollBarTest, KeysStepPageAndJumpToTheEnds) {
    constexpr bool V = true;
    constexpr bool H = false;
    struct {
        bool vertical;
        uint16_t key;
        int start, want;
        bool used;  // a key the bar knows is used up, even at an end
    } cases[] = {
        {V, kbDown, 5, 6, true},     {V, kbUp, 5, 4, true},         {V, kbUp, 0, 0, true},
        {V, kbPgDn, 5, 15, true},    {V, kbPgDn, 15, 20, true},     {V, kbPgUp, 5, 0, true},
        {V, kbEnd, 5, 20, true},     {V, kbHome, 5, 0, true},       {V, kbCtrlPgDn, 5, 20, true},
        {V, kbCtrlPgUp, 5, 0, true}, {V, kbLeft, 5, 5, false},      {H, kbRight, 5, 6, true},
        {H, kbLeft, 5, 4, true},     {H, kbCtrlRight, 5, 15, true}, {H, kbCtrlLeft, 5, 0, true},
        {H, kbCtrlEnd, 5, 20, true}, {H, kbCtrlHome, 5, 0, true},   {H, kbDown, 5, 5, false},
        {H, kbPgDn, 5, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical " : "horizontal ") << c.key);
        TScrollBar bar(c.vertical ? TRect(0, 0, 1, 10) : TRect(0, 0, 10, 1));
        bar.Options |= ofPostProcess;
        bar.SetParams(c.start, 0, 20, 10, 1);
        TEvent e = TEvent::Key(c.key);
        bar.HandleEvent(e);
        EXPECT_EQ(bar.Value, c.want);
        EXPECT_EQ(e.What == evNothing, c.used);
    }
}

// A window with a scroller on its inside and a vertical bar on its right
// frame column, outside any program.
struct TScrolledWindow {
    TWindow Window{TRect(0, 0, 20, 12), "", 0};
    TScrollBar* HBar = Window.StandardScrollBar(sbHorizontal);
    TScrollBar* VBar = Window.StandardScrollBar(sbVertical);
    TScrollBar* Other = Window.StandardScrollBar(sbVertical);
    TLines* View = Window.Insert(std::make_unique<TLines>(TRect(1, 1, 19, 11), nullptr, VBar));
};

TEST(ScrollerTest, SetLimitGivesTheBarsTheirRangeAndPage) {
    TScrolledWindow s;
    EXPECT_EQ(s.VBar->GetBounds(), TRect(19, 1, 20, 11));
    EXPECT_EQ(s.HBar->GetBounds(), TRect(2, 11, 18, 12));
    s.View->SetLimit(18, 30);
    EXPECT_EQ(s.VBar->Max, 20);
    EXPECT_EQ(s.VBar->PageStep, 10);
    s.View->ScrollTo(0, 15);
    EXPECT_EQ(s.View->Delta, (TPoint{0, 15}));
    // A smaller limit pulls the view back into it.
    s.View->SetLimit(18, 12);
    EXPECT_EQ(s.VBar->Max, 2);
    EXPECT_EQ(s.View->Delta, (TPoint{0, 2}));
}

TEST(ScrollerTest, DeltaMovesOnlyThroughItsOwnBars) {
    TScrolledWindow s;
    s.View->SetLimit(40, 30);
    // No horizontal bar of its own: that offset stays 0.
    s.View->ScrollTo(5, 7);
    EXPECT_EQ(s.View->Delta, (TPoint{0, 7}));
    EXPECT_EQ(s.VBar->Value, 7);
    s.VBar->SetValue(9);
    EXPECT_EQ(s.View->Delta, (TPoint{0, 9}));
    // Bars of the same window that belong to nobody change nothing.
    s.Other->SetParams(3, 0, 10, 1, 1);
    s.HBar->SetParams(3, 0, 10, 1, 1);
    EXPECT_EQ(s.View->Delta, (TPoint{0, 9}));
}

// A window on the desktop at (0, 0, 20, 12): its bar on screen column 19,
// the up arrow on line 2, the track on lines 3 to 10, the down arrow on line
// 11; the view shows 10 of 30 lines, so the bar runs from 0 to 20. A second
// window, when asked for, lies at (30, 0, 50, 5) in front.
struct TScrollDesk {
    explicit TScrollDesk(uint16_t barOptions, bool second = false)
        : Pilot([this, barOptions, second](TScreen& screen) {
              TApplication app(screen);
              app.Init();
              auto w = std::make_unique<TWindow>(TRect(0, 0, 20, 12), "S", 0);
              w->Flags = 0;
              Bar = w->StandardScrollBar(barOptions);
              View = w->Insert(std::make_unique<TLines>(TRect(1, 1, 19, 11), nullptr, Bar));
              View->SetLimit(18, 30);
              Desktop->Insert(std::move(w));
              if (second) Desktop->Insert(std::make_unique<TWindow>(TRect(30, 0, 50, 5), "", 0));
              app.Run();
          }) {}

    // The first line in view, as the view shows it.
    std::string Top() const { return Pilot.Text(1, 2, 3); }
    // The window, frame and bar included.
    TShot Window() const { return Pilot.Shot(TRect(0, 1, 20, 13)); }
    // Its right column, top to bottom, in one line.
    std::string RightColumn() const {
        std::string column = Pilot.Shot(TRect(19, 1, 20, 13)).Text();
        std::erase(column, '\n');
        return column;
    }

    TScrollBar* Bar = nullptr;
    TLines* View = nullptr;
    TPilot Pilot;
};

TEST(ScrollerTest, ArrowAndPageClicksStepTheBarAndTheViewFollows) {
    TScrollDesk d(sbVertical);
    EXPECT_EQ(d.Window().Text(),
              "╔═══════ S ════════╗\n"
              "║L1                ▲\n"
              "║L2                ■\n"
              "║L3                ▒\n"
              "║L4                ▒\n"
              "║L5                ▒\n"
              "║L6                ▒\n"
              "║L7                ▒\n"
              "║L8                ▒\n"
              "║L9                ▒\n"
              "║L10               ▼\n"
              "╚══════════════════╝\n");
    // Blue window colours: the scroll bar's page and arrows (p), the
    // scroller's text (t).
    EXPECT_EQ(d.Window().Attrs({{0x31, 'p'}, {0x1E, 't'}}),
              "....................\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              ".ttttttttttttttttttp\n"
              "....................\n");
    struct {
        const char* what;
        int x, y, wheel;
        int value;
        const char* top;
    } steps[] = {
        {"down arrow", 19, 11, 0, 1, "L2 "},
        {"down arrow", 19, 11, 0, 2, "L3 "},
        {"page below", 19, 10, 0, 12, "L13"},
        {"up arrow", 19, 2, 0, 11, "L12"},
        {"page above", 19, 4, 0, 1, "L2 "},
        {"page below", 19, 10, 0, 11, "L12"},
        {"page below", 19, 10, 0, 20, "L21"},
        {"down arrow at the end", 19, 11, 0, 20, "L21"},
        {"wheel up on the view", 5, 5, -1, 17, "L18"},
        {"wheel down on the bar", 19, 6, 1, 20, "L21"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.wheel != 0) {
            d.Pilot.Wheel(s.x, s.y, s.wheel);
        } else {
            d.Pilot.Click(s.x, s.y);
        }
        EXPECT_EQ(d.Bar->Value, s.value);
        EXPECT_EQ(d.View->Delta.Y, s.value);
        EXPECT_EQ(d.Top(), s.top);
    }
}

TEST(ScrollerTest, DraggingTheThumbScrollsAsItMoves) {
    TScrollDesk d(sbVertical);
    d.Pilot.MouseDown(19, 3);
    d.Pilot.MouseMove(19, 7);  // track cell 5
    EXPECT_EQ(d.Bar->Value, 11);
    EXPECT_EQ(d.Top(), "L12");
    EXPECT_EQ(d.RightColumn(), "╗▲▒▒▒▒■▒▒▒▼╝");
    d.Pilot.MouseMove(19, 20);  // far below the bar: the end
    EXPECT_EQ(d.Bar->Value, 20);
    d.Pilot.MouseUp(19, 0);  // released far above: the start
    EXPECT_EQ(d.Bar->Value, 0);
    EXPECT_EQ(d.Top(), "L1 ");
    EXPECT_EQ(d.RightColumn(), "╗▲■▒▒▒▒▒▒▒▼╝");
}

TEST(ScrollerTest, KeysScrollTheSelectedWindowOnlyWithHandleKeyboard) {
    struct {
        const char* key;
        int withKeyboard;
    } steps[] = {{"Down", 1}, {"Down", 2}, {"PgDn", 12}, {"PgUp", 2},
                 {"End", 20}, {"Up", 19},  {"Home", 0}};
    for (uint16_t options : {sbVertical, static_cast<uint16_t>(sbVertical | sbHandleKeyboard)}) {
        TScrollDesk d(options);
        bool keyboard = options & sbHandleKeyboard;
        for (const auto& s : steps) {
            SCOPED_TRACE(testing::Message() << s.key << (keyboard ? " handled" : " not handled"));
            d.Pilot.Press(s.key);
            EXPECT_EQ(d.View->Delta.Y, keyboard ? s.withKeyboard : 0);
        }
    }
}

TEST(ScrollerTest, BarsShowOnlyWhileTheWindowIsActive) {
    TScrollDesk d(sbVertical | sbHandleKeyboard, true);
    // Behind the second window: the frame shows where the bar was, and the
    // keys go to the other window.
    EXPECT_EQ(d.RightColumn(), "┐││││││││││┘");
    d.Pilot.Press("Down");
    EXPECT_EQ(d.View->Delta.Y, 0);
    d.Pilot.Click(5, 5);
    EXPECT_EQ(d.RightColumn(), "╗▲■▒▒▒▒▒▒▒▼╝");
    d.Pilot.Press("Down");
    EXPECT_EQ(d.View->Delta.Y, 1);
    EXPECT_EQ(d.Top(), "L2 ");
}

}  // namespace
}  // namespace tui
