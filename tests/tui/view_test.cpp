#include <gtest/gtest.h>

#include <vector>

#include "tui/group.h"
#include "tui/picture.h"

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
    TPicture picture(12, 8);
    auto group = std::make_unique<TGroup>(TRect(2, 2, 10, 6));
    group->Insert(std::make_unique<TLetterView>(TRect(0, 0, 20, 2), U'a'));
    picture.Insert(std::move(group));
    auto front = std::make_unique<TLetterView>(TRect(5, 2, 7, 8), U'b');
    front->State |= sfShadow;
    picture.Insert(std::move(front));
    picture.Redraw();
    // 'a' from x 2 to 9, cut by its owner, with 'b' over 5 and 6.
    EXPECT_EQ(picture.Text(),
              "\n"
              "\n"
              "  aaabbaaa\n"
              "  aaabbaaa\n"
              "     bb\n"
              "     bb\n"
              "     bb\n"
              "     bb\n");
    // The shadow of 'b' falls two columns to its right, from its second
    // line, darkening what is there without changing it.
    EXPECT_EQ(picture.Attrs({{0x08, 's'}}),
              "............\n"
              "............\n"
              "............\n"
              ".......ss...\n"
              ".......ss...\n"
              ".......ss...\n"
              ".......ss...\n"
              ".......ss...\n");
    EXPECT_EQ(picture.CharAt(7, 3), U'a');
}

TEST(ViewTest, ClipsAtEveryLevelOfTheOwnerChainAndAtTheEdges) {
    TPicture picture(10, 4);
    // The group begins two columns left of the picture and ends at column 8.
    auto group = std::make_unique<TGroup>(TRect(-2, 0, 8, 3));
    group->Insert(std::make_unique<TLetterView>(TRect(0, 0, 10, 3), U'a'));
    group->Insert(std::make_unique<TLetterView>(TRect(4, 1, 6, 2), U'c'));  // in the group
    picture.Insert(std::move(group));
    picture.Insert(std::make_unique<TLetterView>(TRect(5, 0, 7, 2), U'b'));  // in front of it
    picture.Redraw();
    EXPECT_EQ(picture.Text(),
              "aaaaabba\n"
              "aaccabba\n"
              "aaaaaaaa\n"
              "\n");
}

TEST(ViewTest, AHiddenOwnerShowsNothingOfItsViews) {
    TPicture picture(4, 2);
    auto group = std::make_unique<TGroup>(TRect(0, 0, 4, 2));
    group->Hide();
    TGroup* hidden = picture.Insert(std::move(group));
    hidden->Insert(std::make_unique<TLetterView>(TRect(0, 0, 4, 2), U'a'));
    picture.Redraw();
    EXPECT_EQ(picture.Text(), "\n\n");
    hidden->Show();
    EXPECT_EQ(picture.Text(), "aaaa\naaaa\n");
}

// Counts its draws.
class TCountingView : public TLetterView {
  public:
    using TLetterView::TLetterView;
    void Draw() override {
        ++Draws;
        TLetterView::Draw();
    }
    int Draws = 0;
};

TEST(ViewTest, HeldDrawsDrawTheWholeTreeOnceAtTheLastRelease) {
    TPicture picture(6, 2);
    picture.HoldDraws();
    picture.HoldDraws();
    std::vector<TCountingView*> views;
    for (int i = 0; i < 3; ++i) {
        auto view = std::make_unique<TCountingView>(TRect(i, 0, i + 3, 2), U'a' + i);
        view->Options |= ofSelectable;
        views.push_back(static_cast<TCountingView*>(picture.Insert(std::move(view))));
    }
    picture.Redraw();
    picture.ReleaseDraws();
    EXPECT_EQ(picture.Text(), "\n\n");
    EXPECT_EQ(views[0]->Draws + views[1]->Draws + views[2]->Draws, 0);
    // The selection moved as each went in, but each is drawn once, as the
    // tree stands.
    picture.ReleaseDraws();
    EXPECT_EQ(picture.Current, views[2]);
    for (TCountingView* v : views) EXPECT_EQ(v->Draws, 1);
    EXPECT_EQ(picture.Text(), "abccc\nabccc\n");
    // A release without a hold changes nothing, and views draw as they go
    // in again.
    picture.ReleaseDraws();
    EXPECT_EQ(views[2]->Draws, 1);
    picture.Insert(std::make_unique<TLetterView>(TRect(5, 1, 6, 2), U'z'));
    EXPECT_EQ(picture.Text(), "abccc\nabcccz\n");
}

TEST(ViewTest, AViewInsertedBehindStaysBehindAndLeavesTheCurrentViewAlone) {
    TPicture picture(11, 3);
    TView* back = picture.Insert(std::make_unique<TLetterView>(TRect(0, 0, 11, 3), U'.'));
    auto window = std::make_unique<TLetterView>(TRect(0, 0, 6, 2), U'w');
    window->Options |= ofSelectable;
    TView* w = picture.Insert(std::move(window));
    // A selectable view put behind another does not take the current place.
    auto behind = std::make_unique<TLetterView>(TRect(4, 0, 10, 1), U'b');
    behind->Options |= ofSelectable;
    TView* b = picture.InsertBefore(std::move(behind), w);
    EXPECT_EQ(picture.Current, w);
    EXPECT_EQ(picture.IndexOf(b), picture.IndexOf(back) + 1);
    EXPECT_EQ(picture.IndexOf(b) + 1, picture.IndexOf(w));
    // A target that is no child puts the view at the very back, where here
    // nothing of it shows.
    picture.InsertBefore(std::make_unique<TLetterView>(TRect(0, 2, 10, 3), U'x'), nullptr);
    picture.Redraw();
    EXPECT_EQ(picture.Text(),
              "wwwwwwbbbb.\n"
              "wwwwww.....\n"
              "...........\n");
}

TEST(ViewTest, AShotReadsARectangleAndKeepsNoBreakBlanks) {
    TPicture picture(6, 2);
    picture.Insert(std::make_unique<TLetterView>(TRect(0, 0, 2, 1), U'a'));
    picture.Insert(std::make_unique<TLetterView>(TRect(3, 0, 4, 1), U'\u00A0'));
    picture.Redraw();
    // Ordinary blanks end a row's text, a no-break blank stays; cells
    // outside the picture read as blanks of attribute 0.
    TShot shot = picture.Shot(TRect(1, 0, 8, 3));
    EXPECT_EQ(shot.Text(), "a \u00A0\n\n\n");
    EXPECT_EQ(shot.Attrs({{0x00, '0'}}, '*'), "*****00\n*****00\n0000000\n");
}

}  // namespace
}  // namespace tui
