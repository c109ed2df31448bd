#include <gtest/gtest.h>

#include "tui/desktop.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

// A plain view that fills itself with one letter in colour 1 of its owner.
class TLetterView : public TView {
public:
    TLetterView(const TRect& r, char32_t c) : TView(r), Letter(c) {}
    void Draw() override {
        TDrawBuffer b;
        b.MoveChar(0, Letter, MapColor(1), Size.X);
        WriteLine(0, 0, Size.X, Size.Y, b);
    }
    char32_t Letter;
};

TEST(ViewTest, ChildrenClipToOwnerAndViewsInFront) {
    TPilot pilot([](TScreen& screen) {
        TApplication app(screen);
        app.Init();
        auto group = std::make_unique<TGroup>(TRect(2, 2, 10, 6));
        group->Insert(std::make_unique<TLetterView>(TRect(0, 0, 20, 2), U'a'));
        Desktop->Insert(std::move(group));
        auto front = std::make_unique<TLetterView>(TRect(5, 2, 7, 8), U'b');
        front->State |= sfShadow;
        Desktop->Insert(std::move(front));
        app.Run();
    });
    // Desktop line 2 is screen line 3: 'a' from x 2 to 9, with 'b' over 5 and 6.
    EXPECT_EQ(pilot.Text(0, 3, 12), "\u2591\u2591aaabbaaa\u2591\u2591");
    // The shadow of 'b' falls two columns to its right, from its second line.
    EXPECT_EQ(pilot.AttrAt(7, 4), 0x08);
    EXPECT_EQ(pilot.CharAt(7, 4), U'a');
    EXPECT_NE(pilot.AttrAt(7, 3), 0x08);
}

}  // namespace
}  // namespace tui
