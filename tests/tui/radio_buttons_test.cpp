#include "tui/radio_buttons.h"

#include <gtest/gtest.h>

#include "option_dialog.h"

namespace tui {
namespace {

using namespace testing;

TEST(RadioButtonsTest, NewSItemChainKeepsItsOrder) {
    TRadioButtons radio(TRect(0, 0, 10, 3), NewSItem("~A~", NewSItem("B", NewSItem("~C~"))));
    EXPECT_EQ(radio.Strings, (std::vector<std::string>{"~A~", "B", "~C~"}));
    TRadioButtons none(TRect(0, 0, 10, 3), std::unique_ptr<TSItem>());
    EXPECT_EQ(none.ItemCount(), 0);
}

TEST(RadioButtonsTest, KeysMarkItems) {
    struct {
        uint16_t start;
        const char* keys;
        uint16_t result;
        uint16_t data;
    } cases[] = {
        {8, "5 Enter", cmOK, 4},
        {8, "Alt+3 Enter", cmOK, 2},
        {0, "r Enter", cmOK, 8},
        {0, "R Enter", cmOK, 8},
        // Marking with a hot key, then O presses OK.
        {8, "5 O", cmOK, 4},
        {2, "Down Down Enter", cmOK, 4},
        {2, "Up Enter", cmOK, 1},
        {0, "Up Enter", cmOK, 8},  // both ways round
        {8, "Down Enter", cmOK, 0},
        {2, "Right Enter", cmOK, 3},
        {2, "Left Enter", cmOK, 1},
        {5, "Space Enter", cmOK, 5},
        // From the OK button a digit marks its item and focuses the radio buttons.
        {8, "Tab 3 Enter", cmOK, 2},
        {8, "Tab 3 Down Enter", cmOK, 3},
        // Alt+digit from the Cancel button; Cancel gives the default role back.
        {8, "Tab Tab Alt+2 Enter", cmOK, 1},
        // The mark stays in the control, but Cancel tells the caller to ignore it.
        {8, "4 Esc", cmCancel, 3},
        // Letters that are no item's hot key are left alone.
        {6, "x z Enter", cmOK, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TOptionRuns runs{PositionItems, c.start};
        TPilot pilot = RunOptionDialog(runs);
        pilot.Press(c.keys);
        ASSERT_EQ(runs.Results.size(), 1u);
        EXPECT_EQ(runs.Results[0], c.result);
        EXPECT_EQ(runs.Data[0], c.data);
    }
}

// The radio buttons' nine lines, normal (n), focused (f) and hot letters (k).
const TRect Radio(RadioX, RadioY, RadioX + 17, RadioY + 9);
const TLegend RadioLegend = {{ClusterNormal, 'n'}, {ClusterFocused, 'f'}, {ClusterShortcut, 'k'}};

TEST(RadioButtonsTest, ShowsMarkCursorAndColours) {
    TOptionRuns runs{SpeedItems, 1};
    TPilot pilot = RunOptionDialog(runs);
    // Nine lines for seven items: the last two stay empty.
    EXPECT_EQ(pilot.Shot(Radio).Text(),
              " ( ) 2 Seconds\n"
              " (•) 5 Seconds\n"
              " ( ) 10 Seconds\n"
              " ( ) 15 Seconds\n"
              " ( ) 30 Seconds\n"
              " ( ) 60 Seconds\n"
              " ( ) 120 Seconds\n"
              "\n"
              "\n");
    EXPECT_EQ(pilot.Shot(Radio).Attrs(RadioLegend),
              "nnnnnnnnnnnnnnnnn\n"
              "ffffffffffffffnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n");
    EXPECT_EQ(pilot.CursorPos(), (TPoint{RadioX + 2, RadioY + 1}));
    EXPECT_TRUE(pilot.CursorVisible());

    pilot.Press("Down");
    EXPECT_EQ(pilot.Shot(Radio).Text(),
              " ( ) 2 Seconds\n"
              " ( ) 5 Seconds\n"
              " (•) 10 Seconds\n"
              " ( ) 15 Seconds\n"
              " ( ) 30 Seconds\n"
              " ( ) 60 Seconds\n"
              " ( ) 120 Seconds\n"
              "\n"
              "\n");
    EXPECT_EQ(pilot.CursorPos(), (TPoint{RadioX + 2, RadioY + 2}));

    // Unfocused, no item stands out.
    pilot.Press("Tab");
    EXPECT_EQ(pilot.Shot(Radio).Attrs(RadioLegend),
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n");
}

TEST(RadioButtonsTest, HotLettersShowInTheShortcutColour) {
    TOptionRuns runs{PositionItems, 0};
    TPilot pilot = RunOptionDialog(runs);
    EXPECT_EQ(pilot.Shot(Radio).Text(),
              " (•) 1st\n"
              " ( ) 2nd\n"
              " ( ) 3rd\n"
              " ( ) 4th\n"
              " ( ) 5th\n"
              " ( ) 6th\n"
              " ( ) 7th\n"
              " ( ) 8th\n"
              " ( ) Random\n");
    EXPECT_EQ(pilot.Shot(Radio).Attrs(RadioLegend),
              "fffffkffnnnnnnnnn\n"
              "nnnnnknnnnnnnnnnn\n"
              "nnnnnknnnnnnnnnnn\n"
              "nnnnnknnnnnnnnnnn\n"
              "nnnnnknnnnnnnnnnn\n"
              "nnnnnknnnnnnnnnnn\n"
              "nnnnnknnnnnnnnnnn\n"
              "nnnnnknnnnnnnnnnn\n"
              "nnnnnknnnnnnnnnnn\n");
}

TEST(RadioButtonsTest, ClickMarksTheItemUnderTheMouse) {
    TOptionRuns runs{SpeedItems, 0};
    TPilot pilot = RunOptionDialog(runs);
    pilot.Click(RadioX + 8, RadioY + 5);
    EXPECT_EQ(pilot.Shot(Radio).Text(),
              " ( ) 2 Seconds\n"
              " ( ) 5 Seconds\n"
              " ( ) 10 Seconds\n"
              " ( ) 15 Seconds\n"
              " ( ) 30 Seconds\n"
              " (•) 60 Seconds\n"
              " ( ) 120 Seconds\n"
              "\n"
              "\n");
    // An empty line below the items marks nothing.
    pilot.Click(RadioX + 3, RadioY + 8);
    // Pressed on one item and released on another: nothing changes.
    pilot.MouseDown(RadioX + 3, RadioY + 1);
    pilot.MouseMove(RadioX + 3, RadioY + 2);
    pilot.MouseUp(RadioX + 3, RadioY + 2);
    pilot.Press("Enter");
    ASSERT_EQ(runs.Results.size(), 1u);
    EXPECT_EQ(runs.Data[0], 5);

    // A click from the OK button gives the radio buttons the focus as well.
    pilot.Press("Tab");
    pilot.Click(RadioX + 1, RadioY + 2);
    EXPECT_EQ(pilot.CursorPos(), (TPoint{RadioX + 2, RadioY + 2}));
    pilot.Press("Enter");
    ASSERT_EQ(runs.Results.size(), 2u);
    EXPECT_EQ(runs.Results[1], cmOK);
    EXPECT_EQ(runs.Data[1], 2);
}

TEST(RadioButtonsTest, DataIsTheMarkedIndex) {
    for (uint16_t word : {0, 1, 4, 8, 9, 0xFFFF}) {
        SCOPED_TRACE(word);
        TRadioButtons radio(TRect(0, 0, 17, 9), PositionItems);
        ASSERT_EQ(radio.DataSize(), 2u);
        radio.SetData(&word);
        uint16_t back = 0x1234;
        radio.GetData(&back);
        EXPECT_EQ(back, word);
        // The cursor follows the mark; with nothing marked it rests on the first.
        EXPECT_EQ(radio.Sel, word < 9 ? word : 0);
        int marked = 0;
        for (int i = 0; i < radio.ItemCount(); ++i) marked += radio.Mark(i) ? 1 : 0;
        EXPECT_EQ(marked, word < 9 ? 1 : 0);
    }
}

TEST(RadioButtonsTest, ItemsBeyondTheLinesGoOnInFurtherColumns) {
    uint16_t data = 0;
    TPilot pilot([&data](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        TDialog dialog(TRect(0, 0, 40, 6), "Columns");
        auto* radio = dialog.Insert(std::make_unique<TRadioButtons>(
            TRect(2, 2, 32, 4),
            std::vector<std::string>{"~A~lpha", "~B~", "~C~harlie", "~D~", "~E~"}));
        for (;;) {
            Desktop->ExecView(dialog);
            radio->GetData(&data);
        }
    });
    // Each column is as wide as its icons and longest text, plus a blank.
    EXPECT_EQ(pilot.Shot(TRect(2, 3, 32, 5)).Text(),
              " (•) Alpha  ( ) Charlie  ( ) E\n"
              " ( ) B      ( ) D\n");
    struct {
        const char* keys;
        uint16_t data;
    } cases[] = {
        {"Right", 2}, {"Right", 4}, {"Right", 0},  // no column right of E: on to the next
        {"Left", 4},  {"Left", 2},  {"Down", 3},  {"Down", 4}, {"Left", 2}, {"Up", 1},
    };
    for (const auto& c : cases) {
        pilot.Press(c.keys);
        pilot.Press("Esc");
        EXPECT_EQ(data, c.data) << c.keys;
    }
    pilot.Click(2 + 27, 3);
    pilot.Press("Esc");
    EXPECT_EQ(data, 4);
    pilot.Click(2 + 15, 4);
    pilot.Press("Esc");
    EXPECT_EQ(data, 3);
}

}  // namespace
}  // namespace tui
