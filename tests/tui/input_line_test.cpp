#include "tui/input_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/mouse_script.h"
#include "tui/button.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

// A dialog with "~O~k" (default) and "Cancel", then an input line of 12
// columns (10 characters between the arrow cells) captioned "~N~ame",
// inserted last so that it has the focus. The program runs it again and
// again with the text Start and records each result and the text it left.
struct TNameRuns {
    TNameRuns(std::string start, int maxLen) : Start(std::move(start)), MaxLen(maxLen) {}
    std::string Start;
    int MaxLen;
    std::vector<uint16_t> Results;
    std::vector<std::string> Texts;
};

// Screen places: the dialog at (10, 3) on the desktop, which starts on line 1.
constexpr int LabelX = 12;
constexpr int InputX = 20;
constexpr int InputY = 6;

// Colours of the colour palette.
constexpr uint8_t InputNormal = 0x1F;
constexpr uint8_t InputSelected = 0x2F;
constexpr uint8_t InputArrows = 0x1A;
constexpr uint8_t LabelNormal = 0x70;
constexpr uint8_t LabelSelected = 0x7F;
constexpr uint8_t LabelShortcut = 0x7E;

// The label and the input line on their row; the legend of their colours.
const TRect NameRow(LabelX, InputY, InputX + 12, InputY + 1);
const TLegend NameLegend = {{InputNormal, 'i'}, {InputSelected, 's'}, {InputArrows, 'a'},
                            {LabelNormal, 'l'}, {LabelSelected, 'L'}, {LabelShortcut, 'k'}};

TPilot RunNameDialog(TNameRuns& runs) {
    return TPilot([&runs](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        for (;;) {
            auto dialog = std::make_unique<TDialog>(TRect(10, 3, 50, 12), "Name");
            dialog->Insert(std::make_unique<TButton>(TRect(3, 5, 13, 7), "~O~k", cmOK, bfDefault));
            dialog->Insert(
                std::make_unique<TButton>(TRect(15, 5, 25, 7), "Cancel", cmCancel, bfNormal));
            auto* input =
                dialog->Insert(std::make_unique<TInputLine>(TRect(10, 2, 22, 3), runs.MaxLen));
            dialog->Insert(std::make_unique<TLabel>(TRect(2, 2, 10, 3), "~N~ame", input));
            dialog->SetData(&runs.Start);
            runs.Results.push_back(Desktop->ExecView(*dialog));
            std::string text;
            dialog->GetData(&text);
            runs.Texts.push_back(text);
        }
    });
}

TEST(InputLineTest, EditingKeys) {
    const std::string fifteen = "abcdefghijklmno";
    struct {
        std::string start;
        int maxLen;
        const char* keys;
        std::string text;
        int cursor;         // the cursor's column in the line
        const char* shown;  // the line, arrows included, trailing blanks cut; nullptr: not checked
    } cases[] = {
        // The line opens with its text selected, so typing replaces it.
        {"abc", 20, "x", "x", 2, " x"},
        {"abc", 20, "End d", "abcd", 5, " abcd"},
        {"abc", 20, "Home z", "zabc", 2, nullptr},
        {"abc", 20, "Home Right Space", "a bc", 3, nullptr},
        {"abc", 20, "Left Backspace", "ac", 2, nullptr},
        {"abc", 20, "Backspace", "", 1, ""},
        {"abc", 20, "Delete", "", 1, nullptr},
        {"abc", 20, "Home Delete", "bc", 1, nullptr},
        {"abc", 20, "End Delete", "abc", 4, nullptr},
        {"abc", 20, "Home Backspace", "abc", 1, nullptr},
        {"abc", 20, "End Right Right", "abc", 4, nullptr},
        {"abc", 20, "Home Left", "abc", 1, nullptr},
        {"abc", 20, "End Ctrl+a", "abc", 4, nullptr},  // no character to insert
        {"", 20, "h i", "hi", 3, nullptr},
        // Characters, not bytes.
        {"abc", 20, "End ä ö Backspace", "abcä", 5, " abcä"},
        {"äöü", 20, "Home Right Delete", "äü", 2, nullptr},
        // The length limit refuses further characters.
        {"abc", 5, "End d e f g", "abcde", 6, nullptr},
        {"abc", 3, "x y z w", "xyz", 4, nullptr},
        {"abc", 3, "q", "q", 2, nullptr},
        {"abcdefgh", 3, "", "abc", 4, nullptr},  // a longer start is cut
        // Longer than the view: it scrolls with the cursor, arrows tell.
        {fifteen, 20, "", fifteen, 11, "◄fghijklmno"},
        {fifteen, 20, "Home", fifteen, 1, " abcdefghij►"},
        {fifteen, 20, "Home Right Right Right Right Right Right Right Right Right Right Right",
         fifteen, 11, "◄bcdefghijk►"},
        {fifteen, 20, "Home End", fifteen, 11, "◄fghijklmno"},
        // After deletions the text moves back in.
        {fifteen, 20, "End Backspace Backspace", "abcdefghijklm", 11, "◄defghijklm"},
        {fifteen, 20, "Home Delete Delete Delete Delete Delete", "fghijklmno", 1, " fghijklmno"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " on " + c.start);
        TNameRuns runs(c.start, c.maxLen);
        TPilot pilot = RunNameDialog(runs);
        pilot.Press(c.keys);
        EXPECT_EQ(pilot.CursorPos(), (TPoint{InputX + c.cursor, InputY}));
        if (c.shown) {
            EXPECT_EQ(pilot.Shot(TRect(InputX, InputY, InputX + 12, InputY + 1)).Text(),
                      std::string(c.shown) + "\n");
        }
        ASSERT_TRUE(runs.Results.empty());
        pilot.Press("Enter");
        ASSERT_EQ(runs.Results.size(), 1u);
        EXPECT_EQ(runs.Results[0], cmOK);
        EXPECT_EQ(runs.Texts[0], c.text);
    }
}

TEST(InputLineTest, TakesLettersSoBareHotLettersWait) {
    TNameRuns runs("", 20);
    TPilot pilot = RunNameDialog(runs);
    pilot.Type("On");  // neither presses OK nor goes to the label
    EXPECT_TRUE(runs.Results.empty());
    pilot.Press("Alt+O");
    ASSERT_EQ(runs.Results.size(), 1u);
    EXPECT_EQ(runs.Results[0], cmOK);
    EXPECT_EQ(runs.Texts[0], "On");
}

TEST(InputLineTest, FullLineStillTakesLetters) {
    TNameRuns runs("abc", 3);
    TPilot pilot = RunNameDialog(runs);
    pilot.Press("End o");
    EXPECT_TRUE(runs.Results.empty());
}

TEST(InputLineTest, SelectionShowsWhileFocused) {
    TNameRuns runs("abc", 20);
    TPilot pilot = RunNameDialog(runs);
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLisssiiiiiiii\n");
    pilot.Press("End");
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLiiiiiiiiiiii\n");
    // Coming back with Tab selects the whole text again.
    pilot.Press("Tab");
    EXPECT_FALSE(pilot.CursorVisible());
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "lklllllliiiiiiiiiiii\n");
    pilot.Press("Tab Tab");
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLisssiiiiiiii\n");
    pilot.Press("z Enter");
    ASSERT_EQ(runs.Texts.size(), 1u);
    EXPECT_EQ(runs.Texts[0], "z");
}

TEST(InputLineTest, ArrowsShowInTheirColour) {
    TNameRuns runs("abcdefghijklmno", 20);
    TPilot pilot = RunNameDialog(runs);
    EXPECT_EQ(pilot.Shot(NameRow).Text(), " Name   ◄fghijklmno\n");
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLassssssssssi\n");
    pilot.Press("Home");
    EXPECT_EQ(pilot.Shot(NameRow).Text(), " Name    abcdefghij►\n");
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLiiiiiiiiiiia\n");
}

TEST(InputLineTest, MousePlacesTheCursorAndSelects) {
    using enum support::TMouseKind;
    struct {
        support::TMouseScript mouse;  // columns in the line
        const char* typed;
        std::string text;
    } cases[] = {
        {{{Down, 3, 0}, {Up, 3, 0}}, "X", "abXcdef"},
        {{{Down, 1, 0}, {Up, 1, 0}}, "X", "Xabcdef"},
        // Past the end of the text: at its end.
        {{{Down, 9, 0}, {Up, 9, 0}}, "X", "abcdefX"},
        // Dragging selects, either way.
        {{{Down, 2, 0}, {Move, 5, 0}, {Up, 5, 0}}, "X", "aXef"},
        {{{Down, 5, 0}, {Move, 2, 0}, {Up, 2, 0}}, "X", "aXef"},
        {{{DoubleClick, 2, 0}}, "X", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TNameRuns runs("abcdef", 20);
        TPilot pilot = RunNameDialog(runs);
        pilot.Press("Tab");  // the focus elsewhere first: the click brings it back
        support::PlayMouse(pilot, c.mouse, {InputX, InputY});
        pilot.Type(c.typed);
        pilot.Press("Enter");
        ASSERT_EQ(runs.Texts.size(), 1u);
        EXPECT_EQ(runs.Texts[0], c.text);
    }
}

TEST(LabelTest, FocusesItsLinkAndShowsWhenTheLinkHasTheFocus) {
    TNameRuns runs("abc", 20);
    TPilot pilot = RunNameDialog(runs);
    EXPECT_EQ(pilot.Shot(NameRow).Text(), " Name    abc\n");
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLisssiiiiiiii\n");

    pilot.Press("Tab");  // OK has the focus now
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "lklllllliiiiiiiiiiii\n");
    // OK takes no letters, so the label's hot letter works, and the text is
    // all selected again.
    pilot.Press("n");
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLisssiiiiiiii\n");

    pilot.Press("Tab Tab Alt+N");
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLisssiiiiiiii\n");
    pilot.Press("Tab");
    pilot.Click(LabelX + 3, InputY);
    EXPECT_EQ(pilot.Shot(NameRow).Attrs(NameLegend), "LkLLLLLLisssiiiiiiii\n");
    pilot.Press("q Enter");
    ASSERT_EQ(runs.Texts.size(), 1u);
    EXPECT_EQ(runs.Texts[0], "q");
}

}  // namespace
}  // namespace tui
