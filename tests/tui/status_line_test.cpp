/*
 * Drives a menu program through a pilot and checks the bottom line of its screen: what it shows
 * for the current context or the highlighted menu item, and what its items do when clicked or when
 * their keys are pressed. Every test, and each row of a table, calls Start() before it touches the
 * pilot, and the table loops drop the pilot at the end of a row so that no open menu carries over.
 * Results are read from the screen text, the highlighted menu entries and the commands collected
 * in Log.
 */
#include <gtest/gtest.h>

#include "menu_program.h"

namespace tui::menu_testing {
namespace {

using StatusLineTest = MenuProgramTest;

constexpr int StatusY = 24;
constexpr const char* DefaultKeys = "F2 Save  F8 Go  F10 Menu";

// A string of blanks alone becomes empty: the first search finds nothing, npos + 1 is 0, and
// everything is erased. This is how an item without a hint compares equal to "".
std::string Trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

TEST_F(StatusLineTest, ShowsTheKeysOfContextZeroWithTheirShortcutsMarked) {
    Start();
    const TRect line(0, StatusY, 80, StatusY + 1);
    // By column, F2 Save takes 1 to 7, F8 Go 10 to 14 and F10 Menu 17 to 24; the clicks in the
    // later tests rely on these places.
    EXPECT_EQ(Pilot->Shot(line).Text(), " F2 Save  F8 Go  F10 Menu\n");
    EXPECT_EQ(Pilot->Shot(line).Attrs({{MenuNormal, 'n'}, {MenuShortcut, 'k'}}),
              "nkknnnnnnnkknnnnnkkknnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn\n");
}

// Up from the first item wraps to the last, so "Alt+R Up" and "Alt+R Down Down" show the same
// hint.
TEST_F(StatusLineTest, FollowsTheHintOfTheHighlightedMenuItem) {
    struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"Alt+R", "Start going"},
        {"Alt+R Down", "Stop a while"},
        {"Alt+R Down Down", "Start again"},
        {"Alt+R Up", "Start again"},
        {"F10 Right Enter", "Start going"},
        {"Alt+R Right Left", "Start going"},
        {"F10", DefaultKeys},  // a title with no box open shows its own context
        {"F10 Left", "Settings"},
        {"Alt+O Esc", "Settings"},
        {"Alt+O Esc Right", DefaultKeys},
        {"Alt+R Esc", DefaultKeys},
        {"Alt+R Esc Esc", DefaultKeys},
        {"Alt+R Down Enter", DefaultKeys},  // chosen: back to the program's context
        {"Alt+F", ""},                      // an item without a hint shows nothing
        {"Alt+R Right", ""},
    };
    for (const auto& c : cases) {
        Start();
        Pilot->Press(c.keys);
        EXPECT_EQ(Trimmed(Pilot->Line(StatusY)), c.shown) << c.keys;
        Pilot.reset();
    }
}

TEST_F(StatusLineTest, ClicksAndKeysOnItemsIssueTheirCommands) {
    enum TKind { Click, DragOff, Key };
    struct {
        const char* name;
        TKind kind;
        int x;
        const char* key;
        std::vector<uint16_t> commands;
    } cases[] = {
        {"first cell of an item", Click, 1, "", {cmSave}},
        {"last cell of an item", Click, 7, "", {cmSave}},
        {"second item", Click, 10, "", {cmGo}},
        {"the gap between items", Click, 8, "", {}},
        {"the edge before the first item", Click, 0, "", {}},
        {"beyond the last item", Click, 40, "", {}},
        {"released off the item", DragOff, 3, "", {}},
        {"an item's key", Key, 0, "F2", {cmSave}},
        {"a key of no item", Key, 0, "F3", {}},
    };
    for (const auto& c : cases) {
        Start();
        switch (c.kind) {
            case Click:
                Pilot->Click(c.x, StatusY);
                break;
            case DragOff:
                Pilot->MouseDown(c.x, StatusY);
                // Three rows up is off the status line, so a press on an item followed by a
                // release elsewhere must issue nothing.
                Pilot->MouseMove(c.x, StatusY - 3);
                Pilot->MouseUp(c.x, StatusY - 3);
                break;
            case Key:
                Pilot->Press(c.key);
                break;
        }
        EXPECT_EQ(Log.Commands, c.commands) << c.name;
        Pilot.reset();
        // Each row compares the whole list, so a cmSave left from the row before would make the
        // next one fail.
        Log = {};
    }
}

TEST_F(StatusLineTest, TheF10ItemHighlightsTheFirstMenu) {
    Start();
    Pilot->Click(18, StatusY);
    EXPECT_EQ(HighlightedTitle(), "File");
    EXPECT_EQ(HighlightedItem(), "");
}

TEST_F(StatusLineTest, AHintThatNobodyHandlesDoesNoHarm) {
    Start();
    std::string before = Pilot->Screen();
    Pilot->Press("Alt+R");
    // A key without a code must not match the hint's missing key.
    Pilot->Type("\u00e9");
    EXPECT_EQ(HighlightedItem(), "Run");
    // Clicking the hint is a click outside the menus: they close, and the
    // hint's command reaches nobody.
    Pilot->Click(3, StatusY);
    EXPECT_FALSE(Pilot->Finished());
    EXPECT_TRUE(Log.Commands.empty());
    EXPECT_EQ(Pilot->Screen(), before);
    Pilot->Press("F10");
    EXPECT_EQ(HighlightedTitle(), "File");
}

}  // namespace
}  // namespace tui::menu_testing
