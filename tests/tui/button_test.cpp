#include "tui/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "option_dialog.h"

namespace tui {
namespace {

using namespace testing;

TEST(ButtonTest, KeysEndTheOptionDialogAsTheUserExpects) {
    struct {
        const char* keys;
        uint16_t result;
    } cases[] = {
        // The radio buttons have the focus, so Enter presses the default OK.
        {"Enter", cmOK},
        {"Tab Enter", cmOK},
        // A focused Cancel takes over the default role.
        {"Tab Tab Enter", cmCancel},
        {"Shift+Tab Enter", cmCancel},
        // ... and gives it back when it loses the focus.
        {"Tab Tab Tab Enter", cmOK},
        {"Shift+Tab Shift+Tab Enter", cmOK},
        {"Alt+O", cmOK},
        {"Alt+o", cmOK},
        // The radio buttons take no letters, so the bare hot letter reaches OK.
        {"O", cmOK},
        {"o", cmOK},
        {"Tab Tab o", cmOK},
        {"Tab Space", cmOK},
        {"Tab Tab Space", cmCancel},
        {"Esc", cmCancel},
        // "Cancel" has no hot key.
        {"c Alt+C Enter", cmOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TOptionRuns runs{SpeedItems, 3};
        TPilot pilot = RunOptionDialog(runs);
        pilot.Press(c.keys);
        ASSERT_EQ(runs.Results.size(), 1u);
        EXPECT_EQ(runs.Results[0], c.result);
        EXPECT_EQ(runs.Data[0], 3);
    }
}

TEST(ButtonTest, FaceTitleShadowAndDefaultRoleShowOnScreen) {
    TOptionRuns runs{SpeedItems, 0};
    TPilot pilot = RunOptionDialog(runs);
    // Both buttons with their shadows on the dialog (-): the face is normal
    // (n), default (d) or focused (f), its hot letter (k) stands out.
    const TRect buttons(OkX, ButtonY, CancelX + 10, ButtonY + 2);
    const TLegend legend = {{DialogInside, '-'},  {ButtonNormal, 'n'},   {ButtonDefault, 'd'},
                            {ButtonFocused, 'f'}, {ButtonShortcut, 'k'}, {ButtonShadow, 's'}};
    EXPECT_EQ(pilot.Shot(buttons).Text(),
              "   Ok    ▄   Cancel  ▄\n"
              " ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀\n");
    EXPECT_EQ(pilot.Shot(buttons).Attrs(legend),
              "dddkddddds--nnnnnnnnns\n"
              "ssssssssss--ssssssssss\n");

    pilot.Press("Tab Tab");  // Cancel takes the focus and the default role
    EXPECT_EQ(pilot.Shot(buttons).Attrs(legend),
              "nnnknnnnns--fffffffffs\n"
              "ssssssssss--ssssssssss\n");
    pilot.Press("Tab");  // back on the radio buttons: OK is the default again
    EXPECT_EQ(pilot.Shot(buttons).Attrs(legend),
              "dddkddddds--nnnnnnnnns\n"
              "ssssssssss--ssssssssss\n");
    pilot.Press("Tab");
    EXPECT_EQ(pilot.Shot(buttons).Attrs(legend),
              "fffkfffffs--nnnnnnnnns\n"
              "ssssssssss--ssssssssss\n");
    EXPECT_TRUE(runs.Results.empty());
}

TEST(ButtonTest, MousePressesOnlyWhenReleasedOnTheFace) {
    TOptionRuns runs{SpeedItems, 0};
    TPilot pilot = RunOptionDialog(runs);

    // Down on Cancel, dragged off and released elsewhere: nothing pressed,
    // but the button was pushed in while the mouse held it.
    pilot.MouseDown(CancelX + 4, ButtonY);
    EXPECT_EQ(pilot.Text(CancelX, ButtonY, 10), "  Cancel  ");
    pilot.MouseMove(CancelX + 4, ButtonY + 4);
    EXPECT_EQ(pilot.Text(CancelX, ButtonY, 10), " Cancel  ▄");
    pilot.MouseUp(CancelX + 4, ButtonY + 4);
    EXPECT_TRUE(runs.Results.empty());

    // Dragged off and back on again before the release: pressed.
    pilot.MouseDown(CancelX + 1, ButtonY);
    pilot.MouseMove(CancelX + 30, ButtonY);
    pilot.MouseMove(CancelX + 2, ButtonY);
    pilot.MouseUp(CancelX + 2, ButtonY);
    ASSERT_EQ(runs.Results.size(), 1u);
    EXPECT_EQ(runs.Results[0], cmCancel);

    pilot.Click(OkX + 1, ButtonY);
    ASSERT_EQ(runs.Results.size(), 2u);
    EXPECT_EQ(runs.Results[1], cmOK);

    // The shadow is no part of the face.
    pilot.Click(OkX + 9, ButtonY);
    pilot.Click(OkX + 5, ButtonY + 1);
    EXPECT_EQ(runs.Results.size(), 2u);
}

// A button in a plain group: Press issues the command, or broadcasts it.
class TRecorder : public TView {
  public:
    explicit TRecorder(std::vector<uint16_t>& seen) : TView(TRect(0, 0, 1, 1)), Seen(seen) {
        EventMask |= evBroadcast;
    }
    void HandleEvent(TEvent& event) override {
        if (event.What == evBroadcast && event.Message.Command >= 100) {
            Seen.push_back(event.Message.Command);
        }
    }
    std::vector<uint16_t>& Seen;
};

TEST(ButtonTest, BroadcastFlagSendsTheCommandToTheOwner) {
    std::vector<uint16_t> seen;
    TGroup group(TRect(0, 0, 20, 5));
    group.Insert(std::make_unique<TRecorder>(seen));
    auto* button = group.Insert(
        std::make_unique<TButton>(TRect(0, 0, 10, 2), "~G~o", 150, bfNormal | bfBroadcast));
    button->Press();
    EXPECT_EQ(seen, std::vector<uint16_t>{150});
}

}  // namespace
}  // namespace tui
