#include <gtest/gtest.h>

#include "menu_program.h"
#include "tests/support/mouse_script.h"
#include "tui/menu_box.h"

namespace tui::menu_testing {
namespace {

using MenuTest = MenuProgramTest;

TEST_F(MenuTest, RunBoxOpensUnderItsTitleWithFrameKeysAndShadow) {
    Start();
    std::string before = Pilot->Screen();
    // The bar's titles and the box below Run, with its shadow on the desktop.
    const TRect corner(0, 0, RunBoxX + 16, 8);
    EXPECT_EQ(Pilot->Shot(corner).Text(),
              "  File  Run  Options\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n");
    Pilot->Press("Alt+R");
    EXPECT_EQ(Pilot->Shot(corner).Text(),
              "  File  Run  Options\n"
              "░░░░░░░┌───────────┐░░░\n"
              "░░░░░░░│ Run    F8 │░░░\n"
              "░░░░░░░│ Pause  F9 │░░░\n"
              "░░░░░░░│ Restart   │░░░\n"
              "░░░░░░░└───────────┘░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░\n");
    // Normal (n) and highlighted (s) text with their hot letters (k, K), the
    // shadow (h) and the desktop (d).
    const TLegend legend = {{MenuNormal, 'n'},           {MenuShortcut, 'k'}, {MenuSelected, 's'},
                            {MenuSelectedShortcut, 'K'}, {0x08, 'h'},         {0x17, 'd'}};
    EXPECT_EQ(Pilot->Shot(corner).Attrs(legend),
              "nnknnnnsKsssnknnnnnnnnn\n"
              "dddddddnnnnnnnnnnnnnddd\n"
              "dddddddnsKsssssssssnhhd\n"
              "dddddddnnknnnnnnnnnnhhd\n"
              "dddddddnnknnnnnnnnnnhhd\n"
              "dddddddnnnnnnnnnnnnnhhd\n"
              "dddddddddhhhhhhhhhhhhhd\n"
              "ddddddddddddddddddddddd\n");
    // Closing the box restores what it covered.
    Pilot->Press("Esc Esc");
    EXPECT_EQ(Pilot->Screen(), before);
}

TEST_F(MenuTest, KeyboardMovesThroughTitlesAndItems) {
    struct {
        const char* keys;
        const char* title;  // highlighted title, "" for none
        const char* item;   // highlighted item of the open box, "" for no box
    } cases[] = {
        {"F10", "File", ""},  // highlighted, not opened
        {"F10 Enter", "File", "Open"},
        {"F10 Down", "File", "Open"},
        {"F10 Right", "Run", ""},
        {"F10 Left", "Options", ""},
        {"F10 Right Right Right", "File", ""},
        {"F10 Right Down", "Run", "Run"},
        {"F10 r", "Run", "Run"},  // a hot letter on the bar opens that menu
        {"F10 Esc", "", ""},
        {"F10 F10", "", ""},
        {"F10 Enter Esc", "File", ""},  // Esc closes the box, back to its title
        {"F10 Enter Esc Esc", "", ""},
        {"Alt+R", "Run", "Run"},  // opens at once, first item highlighted
        {"Alt+o", "Options", "Colours ..."},
        {"Alt+R Down", "Run", "Pause"},
        {"Alt+R Down Down Down", "Run", "Run"},  // wraps at the bottom
        {"Alt+R Up", "Run", "Restart"},          // and at the top
        {"Alt+R Right", "Options", "Colours ..."},
        {"Alt+R Left", "File", "Open"},
        {"Alt+F Left", "Options", "Colours ..."},
        {"Alt+O Right", "File", "Open"},
        {"Alt+R Down Right Left", "Run", "Run"},  // a reopened box starts at the top
        {"Alt+R Alt+F", "File", "Open"},          // Alt+letter of another menu switches
        {"Alt+R Alt+Z", "Run", "Run"},            // an Alt key of no menu changes nothing
        {"Alt+R z", "Run", "Run"},                // nor does a letter of no item
        {"Alt+R Esc", "Run", ""},
        {"Alt+R Esc Esc", "", ""},
        {"Alt+R F10", "", ""},
        {"Alt+R Esc Down", "Run", "Run"},
    };
    for (const auto& c : cases) {
        Start();
        std::string below = Pilot->Line(1);
        Pilot->Press(c.keys);
        EXPECT_EQ(HighlightedTitle(), c.title) << c.keys;
        EXPECT_EQ(HighlightedItem(), c.item) << c.keys;
        if (*c.item == '\0') {
            EXPECT_EQ(Pilot->Line(1), below) << c.keys;
        }
        EXPECT_TRUE(Log.Commands.empty()) << c.keys;
        Pilot.reset();
    }
}

TEST_F(MenuTest, ChoosingAnItemClosesTheMenusThenIssuesItsCommand) {
    struct {
        const char* keys;
        uint16_t command;
    } cases[] = {
        {"Alt+R r", cmGo},  // the first item with that hot letter, not Restart
        {"Alt+R R", cmGo},
        {"Alt+R p", cmHalt},
        {"Alt+R Down Down Enter", cmReset},
        {"Alt+R Up Enter", cmReset},
        {"Alt+F x", cmLeave},
        {"F10 Enter Enter", cmOpen},
        {"F10 Right Right Down Down Enter", cmSound},
        {"Alt+R Alt+O s", cmSound},
        {"Alt+R Right c", cmColours},
        {"Alt+F F9", cmHalt},  // an item's key chooses it from any open menu
        {"F10 F8", cmGo},      // status keys still work on a highlighted title
    };
    for (const auto& c : cases) {
        Start();
        std::string before = Pilot->Screen();
        Pilot->Press(c.keys);
        EXPECT_EQ(Log.Commands, std::vector<uint16_t>{c.command}) << c.keys;
        EXPECT_EQ(Log.MenusClosed, std::vector<bool>{true}) << c.keys;
        EXPECT_EQ(Pilot->Screen(), before) << c.keys;
        Pilot.reset();
        Log = {};
    }
}

TEST_F(MenuTest, MouseOpensDragsChoosesAndCloses) {
    using enum support::TMouseKind;
    constexpr int itemX = RunBoxX + 3;
    struct {
        const char* name;
        support::TMouseScript acts;
        const char* title;
        const char* item;
        uint16_t command;  // 0 for none
    } cases[] = {
        {"press on a title opens it", {{Down, RunX, 0}}, "Run", "Run", 0},
        {"a click on a title leaves it open", {{Click, RunX, 0}}, "Run", "Run", 0},
        {"dragging highlights", {{Down, RunX, 0}, {Move, itemX, 3}}, "Run", "Pause", 0},
        {"releasing on an item chooses it",
         {{Down, RunX, 0}, {Move, itemX, 3}, {Move, itemX, 4}, {Up, itemX, 4}},
         "",
         "",
         cmReset},
        {"a click on an item chooses it", {{Click, RunX, 0}, {Click, itemX, 3}}, "", "", cmHalt},
        {"a click on an item of a box opened by key", {{Click, itemX, 4}}, "", "", cmReset},
        {"dragging onto another title opens its menu",
         {{Down, RunX, 0}, {Move, itemX, 3}, {Move, OptionsX, 0}, {Up, OptionsX, 0}},
         "Options",
         "Colours ...",
         0},
        {"a press on another title switches",
         {{Click, RunX, 0}, {Click, FileX, 0}},
         "File",
         "Open",
         0},
        {"a click outside closes and chooses nothing",
         {{Click, RunX, 0}, {Click, 40, 12}},
         "",
         "",
         0},
        {"a click on the open title closes it", {{Click, RunX, 0}, {Click, RunX, 0}}, "", "", 0},
        {"a click beside the titles closes", {{Click, RunX, 0}, {Click, 60, 0}}, "", "", 0},
        {"a click on the frame changes nothing",
         {{Click, RunX, 0}, {Click, RunBoxX, 3}},
         "Run",
         "Run",
         0},
        {"a click on the shadow is outside",
         {{Click, RunX, 0}, {Click, RunBoxX + 13, 3}},
         "",
         "",
         0},
    };
    for (const auto& c : cases) {
        Start();
        // The box opened by key for the case that starts inside it.
        if (c.acts.front().Y != 0) Pilot->Press("Alt+R");
        support::PlayMouse(*Pilot, c.acts);
        EXPECT_EQ(HighlightedTitle(), c.title) << c.name;
        EXPECT_EQ(HighlightedItem(), c.item) << c.name;
        std::vector<uint16_t> expected;
        if (c.command != 0) expected.push_back(c.command);
        EXPECT_EQ(Log.Commands, expected) << c.name;
        Pilot.reset();
        Log = {};
    }
}

TEST_F(MenuTest, ItemKeysIssueTheirCommandsFromAnywhereWithoutOpeningAMenu) {
    Start(/*withStatusLine=*/false);
    std::string before = Pilot->Screen();
    Pilot->Press("F8 F9 F5");
    EXPECT_EQ(Log.Commands, (std::vector<uint16_t>{cmGo, cmHalt}));
    // The focused view never saw the item keys, only the other one.
    EXPECT_EQ(Log.FocusedKeys, std::vector<uint16_t>{kbF5});
    EXPECT_EQ(Pilot->Screen(), before);
    // Without a status line the bar takes F10 itself.
    Pilot->Press("F10");
    EXPECT_EQ(HighlightedTitle(), "File");
    EXPECT_EQ(HighlightedItem(), "");
}

TEST_F(MenuTest, OpenMenusTakeKeysBeforeTheFocusedView) {
    Start();
    Pilot->Press("Alt+R Down x Esc Esc a");
    EXPECT_EQ(Log.FocusedKeys, std::vector<uint16_t>{'a'});
    EXPECT_TRUE(Log.Commands.empty());
}

// A program whose GetEvent counts its calls, as a clock hook would run, with
// timed idle waits, as a program with a clock makes them.
class TCountingProgram : public TMenuProgram {
  public:
    TCountingProgram(TScreen& s, TMenuProgramLog& log, int& calls)
        : TMenuProgram(s, log, true), Calls(calls) {
        WaitMs = 50;
    }
    void GetEvent(TEvent& event) override {
        ++Calls;
        TMenuProgram::GetEvent(event);
    }
    int& Calls;
};

TEST_F(MenuTest, OpenMenusFetchTheirEventsThroughTheProgram) {
    int calls = 0;
    Pilot = std::make_unique<TPilot>([&](TScreen& screen) {
        TCountingProgram program(screen, Log, calls);
        program.Init();
        program.Run();
    });
    for (const char* keys : {"F10", "Alt+R", "Alt+R Right"}) {
        Pilot->Press(keys);
        int before = calls;
        // The program waits at most WaitMs for input at a time: a second is
        // that many fetches, each asked of the program's GetEvent.
        Pilot->Advance(1000);
        EXPECT_GE(calls - before, 1000 / tui::Application->WaitMs) << keys;
        EXPECT_NE(HighlightedTitle(), "") << keys;
        Pilot->Press("Esc Esc");
    }
}

TEST(MenuBoxTest, FitBoundsKeepsTheBoxOnTheScreen) {
    auto menu = NewMenu(NewItem("~R~un", "F8", kbF8, cmGo, hcGo),
                        NewItem("~P~ause", "F9", kbF9, cmHalt, hcHalt),
                        NewItem("~R~estart", "", kbNoKey, cmReset, hcReset));
    const TRect screen(0, 0, 80, 25);
    struct {
        TPoint at;
        TRect limits;
        TRect expected;
    } cases[] = {
        {{7, 1}, screen, TRect(7, 1, 20, 6)},              // wide enough for "Pause  F9"
        {{75, 1}, screen, TRect(67, 1, 80, 6)},            // moved left to fit
        {{-3, 1}, screen, TRect(0, 1, 13, 6)},             // and right
        {{7, 22}, screen, TRect(7, 20, 20, 25)},           // moved up
        {{7, 1}, TRect(0, 0, 80, 4), TRect(7, 0, 20, 4)},  // cut when there is no room
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TMenuBox::FitBounds(*menu, c.at, c.limits), c.expected)
            << c.at.X << "," << c.at.Y;
    }
}

}  // namespace
}  // namespace tui::menu_testing
