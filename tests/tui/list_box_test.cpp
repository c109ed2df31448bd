#include "tui/list_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/keys.h"
#include "tui/pilot.h"
#include "tui/program.h"
#include "tui/scroll_bar.h"
#include "tui/string_collection.h"

namespace tui {
namespace {

// A dialog that remembers which list broadcast cmListItemSelected.
class TListDialog : public TDialog {
  public:
    using TDialog::TDialog;
    // Records the broadcast before handing it on, so nothing the base class does to the event can
    // hide it. The count shows a second broadcast for one double click, which the pointer alone
    // would not.
    void HandleEvent(TEvent& event) override {
        if (event.What == evBroadcast && event.Message.Command == cmListItemSelected) {
            Selected = event.Message.InfoPtr;
            ++SelectCount;
        }
        TDialog::HandleEvent(event);
    }
    // Compared with a list's address only, never dereferenced.
    void* Selected = nullptr;
    int SelectCount = 0;
};

// A list like the program's pick lists: only the focused list highlights its
// current entry, and losing the focus copies that entry out.
class TPickList : public TListBox {
  public:
    using TListBox::TListBox;
    // Colour 28, which an unfocused list's current entry has by default, does not occur here, so
    // that entry looks like plain text (26). The palette is static because the caller receives a
    // pointer to it.
    const TPalette* GetPalette() const override {
        static const TPalette palette = {26, 26, 27, 26, 29};
        return &palette;
    }
    void SetState(uint16_t state, bool enable) override {
        TListBox::SetState(state, enable);
        // An empty list has Focused = -1, so without the Range check losing the focus would ask
        // for entry -1 and trip the check in GetText. Copied then keeps its old value.
        if (state == sfFocused && !enable && Range > 0) Copied = GetText(Focused, 15);
    }
    // Makes a request for an entry outside 0 to Range - 1 fail the running test, even when the
    // screen would look right. ADD_FAILURE does not return, so the base still answers.
    std::string GetText(int item, int maxChars) const override {
        if (item < 0 || item >= Range) ADD_FAILURE() << "GetText of missing entry " << item;
        return TListBox::GetText(item, maxChars);
    }
    std::string Copied = "(none)";
};

// The dialog fills desktop columns 0 to 39 and lines 0 to 11, so screen line
// = dialog line + 1. Two lists of 5 lines, each with its bar at its right.
struct TTwoLists {
    // Declared before Pilot, so they are destroyed after it: the lists in the running program
    // point to these collections.
    TStringList Left{30, 5};
    TStringList Right{30, 5};
    // These pointers own nothing. The program fills them in, and the views belong to the dialog,
    // which belongs to the desktop.
    TListDialog* Dialog = nullptr;
    TPickList* First = nullptr;
    TPickList* Second = nullptr;
    TScrollBar* FirstBar = nullptr;
    std::unique_ptr<TPilot> Pilot;

    static constexpr int FirstX = 2;  // dialog column of the first list
    static constexpr int SecondX = 16;
    static constexpr int TopLine = 3;  // screen line of each list's first row

    explicit TTwoLists(int count, const std::function<void(TTwoLists&)>& setup = {}) {
        for (int i = 0; i < count; ++i) {
            Left.AtInsert(Left.Count(), "e" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        }
        Right.AtInsert(0, "r0");
        Right.AtInsert(1, "r1");
        Pilot = std::make_unique<TPilot>([this, setup](TScreen& screen) {
            TApplication app(screen);
            app.Init();
            auto dialog = std::make_unique<TListDialog>(TRect(0, 0, 40, 12), "Lists");
            auto bar1 = std::make_unique<TScrollBar>(TRect(12, 2, 13, 7));
            auto bar2 = std::make_unique<TScrollBar>(TRect(26, 2, 27, 7));
            auto list1 = std::make_unique<TPickList>(TRect(FirstX, 2, 12, 7), 1, bar1.get());
            auto list2 = std::make_unique<TPickList>(TRect(SecondX, 2, 26, 7), 1, bar2.get());
            list1->NewList(&Left);
            list2->NewList(&Right);
            FirstBar = dialog->Insert(std::move(bar1));
            dialog->Insert(std::move(bar2));
            Second = dialog->Insert(std::move(list2));
            First = dialog->Insert(std::move(list1));  // inserted last: focused
            Dialog = Desktop->Insert(std::move(dialog));
            if (setup) setup(*this);
            app.Run();
        });
    }
    // The first list's five lines with its bar, and both lists with theirs.
    TShot First5() const { return Pilot->Shot(TRect(FirstX, TopLine, 13, TopLine + 5)); }
    TShot Both() const { return Pilot->Shot(TRect(FirstX, TopLine, 27, TopLine + 5)); }
};

TEST(ListBoxTest, NewListMakesTheFirstEntryCurrentAndDrawsFromIt) {
    TTwoLists t(7);
    EXPECT_EQ(t.First->Focused, 0);
    EXPECT_EQ(t.First->Range, 7);
    EXPECT_EQ(t.First->TopItem, 0);
    EXPECT_EQ(t.First5().Text(),
              " e00      ▲\n"
              " e01      ■\n"
              " e02      ▒\n"
              " e03      ▒\n"
              " e04      ▼\n");
    EXPECT_EQ(t.First->GetText(3, 2), "e0");
}

TEST(ListBoxTest, KeysMoveTheCurrentEntryAndScroll) {
    // 20 entries, 5 lines: TopItem follows just far enough to show Focused.
    struct {
        int start;
        const char* keys;
        int focused;
        int top;
    } cases[] = {
        {0, "Down", 1, 0},
        {0, "Up", 0, 0},
        {4, "Down", 5, 1},
        {5, "Up Up Up Up Up", 0, 0},
        {0, "PgDn", 5, 1},
        {5, "PgDn", 10, 6},
        {17, "PgDn", 19, 15},
        {7, "PgUp", 2, 2},
        {3, "PgUp", 0, 0},
        {0, "End", 19, 15},
        {19, "Home", 0, 0},
        {19, "Down", 19, 15},
        // Letters and Left/Right are left for the dialog.
        {3, "a Left Right", 3, 0},
    };
    // The start entry is set with FocusItem, which scrolls too: start 5 gives TopItem 1. PgDn then
    // adds a page of 5, so Focused is 10 and TopItem 10 - 4 = 6. From 17 the sum 22 is cut to 19,
    // and TopItem stops at 20 - 5 = 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.keys);
        TTwoLists t(20, [&](TTwoLists& s) { s.First->FocusItem(c.start); });
        t.Pilot->Press(c.keys);
        EXPECT_EQ(t.First->Focused, c.focused);
        EXPECT_EQ(t.First->TopItem, c.top);
        EXPECT_EQ(t.FirstBar->Value, c.focused);
    }
    struct {
        uint16_t key;
        int focused;
    } ctrl[] = {{kbCtrlPgDn, 19}, {kbCtrlPgUp, 0}};
    // Both keys go to the same list in turn: from 7 to the last entry, then from there to the
    // first.
    TTwoLists t(20, [](TTwoLists& s) { s.First->FocusItem(7); });
    for (const auto& c : ctrl) {
        t.Pilot->Send(TEvent::Key(c.key));
        EXPECT_EQ(t.First->Focused, c.focused);
    }
}

TEST(ListBoxTest, TheScrollBarFollowsAndMovesTheCurrentEntry) {
    TTwoLists t(20);
    const int barX = 12;
    // The bar's arrows are its first and last line, the thumb in between.
    t.Pilot->Press("End");
    EXPECT_EQ(t.First5().Text(),
              " e15      ▲\n"
              " e16      ▒\n"
              " e17      ▒\n"
              " e18      ■\n"
              " e19      ▼\n");
    t.Pilot->Press("Home");
    EXPECT_EQ(t.First5().Text(),
              " e00      ▲\n"
              " e01      ■\n"
              " e02      ▒\n"
              " e03      ▒\n"
              " e04      ▼\n");
    // The down arrow steps one entry; the page area below the thumb a page.
    t.Pilot->Click(barX, TTwoLists::TopLine + 4);
    EXPECT_EQ(t.First->Focused, 1);
    t.Pilot->Click(barX, TTwoLists::TopLine + 3);
    EXPECT_EQ(t.First->Focused, 6);
    EXPECT_EQ(t.First->TopItem, 2);
    EXPECT_EQ(t.First5().Text(),
              " e02      ▲\n"
              " e03      ▒\n"
              " e04      ■\n"
              " e05      ▒\n"
              " e06      ▼\n");
    // The wheel over the bar moves by three entries.
    t.Pilot->Wheel(barX, TTwoLists::TopLine + 2, +1);
    EXPECT_EQ(t.First->Focused, 9);
}

TEST(ListBoxTest, ClickMakesTheEntryCurrentAndFocusesTheList) {
    TTwoLists t(20);
    // Row 2 with TopItem 0 is entry 2. A single click only moves the current entry and must not
    // broadcast a selection, hence the count of 0 throughout this test.
    t.Pilot->Click(TTwoLists::FirstX + 3, TTwoLists::TopLine + 2);
    EXPECT_EQ(t.First->Focused, 2);
    EXPECT_EQ(t.Dialog->SelectCount, 0);
    // A click on the other list moves the focus there, at the entry clicked.
    t.Pilot->Click(TTwoLists::SecondX + 1, TTwoLists::TopLine + 1);
    EXPECT_TRUE(t.Second->GetState(sfFocused));
    EXPECT_EQ(t.Second->Focused, 1);
    // The focus has left the first list, so its SetState has copied the entry chosen by the first
    // click.
    EXPECT_EQ(t.First->Copied, "e02");
    // Below the last entry: the last one becomes current.
    t.Pilot->Click(TTwoLists::SecondX + 1, TTwoLists::TopLine + 4);
    EXPECT_EQ(t.Second->Focused, 1);
    EXPECT_EQ(t.Dialog->SelectCount, 0);
    // Dragging carries the current entry along.
    t.Pilot->MouseDown(TTwoLists::FirstX + 1, TTwoLists::TopLine);
    t.Pilot->MouseMove(TTwoLists::FirstX + 1, TTwoLists::TopLine + 3);
    // Checked while the button is still down: the current entry has to follow the drag, not wait
    // for the release.
    EXPECT_EQ(t.First->Focused, 3);
    t.Pilot->MouseUp(TTwoLists::FirstX + 1, TTwoLists::TopLine + 3);
    EXPECT_EQ(t.First->Focused, 3);
    EXPECT_EQ(t.Dialog->SelectCount, 0);
}

TEST(ListBoxTest, DoubleClickOnAnEntryBroadcastsListItemSelected) {
    TTwoLists t(20);
    t.Pilot->DoubleClick(TTwoLists::FirstX + 1, TTwoLists::TopLine + 3);
    EXPECT_EQ(t.First->Focused, 3);
    EXPECT_EQ(t.Dialog->SelectCount, 1);
    // The broadcast carries the list itself, which is how a dialog with several lists tells them
    // apart.
    EXPECT_EQ(t.Dialog->Selected, t.First);
    // Not on the blank space below the entries.
    t.Pilot->DoubleClick(TTwoLists::SecondX + 1, TTwoLists::TopLine + 4);
    EXPECT_EQ(t.Dialog->SelectCount, 1);
}

TEST(ListBoxTest, WheelScrollsTheViewKeepingTheCurrentEntryInIt) {
    TTwoLists t(20);
    t.Pilot->Wheel(TTwoLists::FirstX + 1, TTwoLists::TopLine, +1);
    EXPECT_EQ(t.First->TopItem, 3);
    EXPECT_EQ(t.First->Focused, 3);
    EXPECT_EQ(t.FirstBar->Value, 3);
    for (int i = 0; i < 10; ++i) t.Pilot->Wheel(TTwoLists::FirstX + 1, TTwoLists::TopLine, +1);
    EXPECT_EQ(t.First->TopItem, 15);
    EXPECT_EQ(t.First5().Text(),
              " e15      ▲\n"
              " e16      ▒\n"
              " e17      ▒\n"
              " e18      ■\n"
              " e19      ▼\n");
    t.Pilot->Press("End");
    t.Pilot->Wheel(TTwoLists::FirstX + 1, TTwoLists::TopLine, -1);
    EXPECT_EQ(t.First->TopItem, 12);
    EXPECT_EQ(t.First->Focused, 16);
}

TEST(ListBoxTest, OnlyTheFocusedListShowsItsCurrentEntryWithTheReplacedPalette) {
    // Dialog colours 26 (text) and 27 (focused entry) in the colour palette.
    const uint8_t text = ApplicationPalette(ScreenMode::Color)[31 + 26 - 1];
    const uint8_t highlight = ApplicationPalette(ScreenMode::Color)[31 + 27 - 1];
    ASSERT_NE(text, highlight);
    const TLegend legend = {{text, 't'}, {highlight, 'h'}};
    TTwoLists t(20);
    EXPECT_EQ(t.Both().Attrs(legend),
              "hhhhhhhhhh....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n");
    t.Pilot->Press("Down Tab");
    EXPECT_EQ(t.First->Copied, "e01");
    EXPECT_EQ(t.Both().Attrs(legend),
              "tttttttttt....hhhhhhhhhh.\n"
              "tttttttttt....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n");
    // Back again: the first list offers the entry it kept.
    t.Pilot->Press("Tab");
    EXPECT_EQ(t.Second->Copied, "r0");
    EXPECT_EQ(t.Both().Attrs(legend),
              "tttttttttt....tttttttttt.\n"
              "hhhhhhhhhh....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n"
              "tttttttttt....tttttttttt.\n");
}

TEST(ListBoxTest, TheDefaultPaletteShowsTheUnfocusedCurrentEntryInItsOwnColour) {
    TStringList items;
    items.AtInsert(0, "a");
    items.AtInsert(1, "b");
    TPilot pilot([&items](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 10), "");
        auto first = std::make_unique<TListBox>(TRect(2, 2, 10, 6), 1, nullptr);
        auto second = std::make_unique<TListBox>(TRect(12, 2, 20, 6), 1, nullptr);
        first->NewList(&items);
        second->NewList(&items);
        dialog->Insert(std::move(first));
        dialog->Insert(std::move(second));
        Desktop->Insert(std::move(dialog));
        app.Run();
    });
    const TPalette& app = ApplicationPalette(ScreenMode::Color);
    // Text (t), the unfocused list's current entry (u), the focused list's (h).
    const TLegend legend = {
        {app[31 + 26 - 1], 't'}, {app[31 + 28 - 1], 'u'}, {app[31 + 27 - 1], 'h'}};
    EXPECT_EQ(pilot.Shot(TRect(2, 3, 20, 7)).Attrs(legend),
              "uuuuuuuu..hhhhhhhh\n"
              "tttttttt..tttttttt\n"
              "tttttttt..tttttttt\n"
              "tttttttt..tttttttt\n");
}

TEST(ListBoxTest, AnEmptyListDrawsBlankAndHasNoCurrentEntry) {
    TTwoLists t(0);
    EXPECT_EQ(t.First->Range, 0);
    EXPECT_EQ(t.First->Focused, -1);
    EXPECT_EQ(t.First5().Text(),
              "          ▲\n"
              "          ■\n"
              "          ▒\n"
              "          ▒\n"
              "          ▼\n");
    t.Pilot->Press("Down End PgDn Up");
    t.Pilot->Click(TTwoLists::FirstX + 1, TTwoLists::TopLine + 1);
    t.Pilot->DoubleClick(TTwoLists::FirstX + 1, TTwoLists::TopLine);
    t.Pilot->Wheel(TTwoLists::FirstX + 1, TTwoLists::TopLine, +1);
    EXPECT_EQ(t.First->Focused, -1);
    EXPECT_EQ(t.Dialog->SelectCount, 0);
    t.Pilot->Press("Tab");
    EXPECT_EQ(t.First->Copied, "(none)");
}

TEST(ListBoxTest, EntriesShowOneCharacterPerCellCutToTheWidth) {
    TTwoLists t(0, [](TTwoLists& s) {
        for (const char* text : {"", "Ürgen Ölm", "ABCDEFGHIJKLMN", "a\001b\177", "x\xFFy"}) {
            s.Left.AtInsert(s.Left.Count(), text);
        }
        s.First->NewList(&s.Left);
    });
    EXPECT_EQ(t.First5().Text(),
              "          ▲\n"
              " Ürgen Ölm■\n"
              " ABCDEFGHI▒\n"
              " a\uFFFDb\uFFFD     ▒\n"
              " x\uFFFDy      ▼\n");
    // The text itself keeps its bytes.
    EXPECT_EQ(t.First->GetText(4, 15), "x\xFFy");
}

TEST(ListBoxTest, TwoColumnsRunDownAndOnWithADividerBetween) {
    TStringList items;
    for (const char* s : {"a", "b", "c", "d", "e", "f", "g"}) items.AtInsert(items.Count(), s);
    TListBox* list = nullptr;
    TPilot pilot([&](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "");
        list = dialog->Insert(std::make_unique<TListBox>(TRect(2, 2, 22, 5), 2, nullptr));
        list->NewList(&items);
        Desktop->Insert(std::move(dialog));
        app.Run();
    });
    EXPECT_EQ(pilot.Shot(TRect(2, 3, 22, 6)).Text(),
              " a        │ d\n"
              " b        │ e\n"
              " c        │ f\n");
    pilot.Press("Right");
    EXPECT_EQ(list->Focused, 3);
    pilot.Press("Right");
    EXPECT_EQ(list->Focused, 6);
    EXPECT_EQ(list->TopItem, 3);  // scrolled by a whole column
    EXPECT_EQ(pilot.Shot(TRect(2, 3, 22, 6)).Text(),
              " d        │ g\n"
              " e        │\n"
              " f        │\n");
    pilot.Click(4, 4);  // first column, second line
    EXPECT_EQ(list->Focused, 4);
}

}  // namespace
}  // namespace tui
