/*
 * Checks that the draft board places cells by round and team as the order snakes, and that its
 * text fits the width given. Cells are added in order, looked up, and the latest taken off again;
 * LayOutBoard then turns a width into a layout that BoardCellText prints with.
 */
#include "draft/draft_board.h"

#include <gtest/gtest.h>

namespace draft {
namespace {

// Turn n of the draft lands in its round's row, in the column of the team
// that made it: odd rounds run from team 1, even rounds back from team 8.
TEST(DraftBoard, EachTurnInItsRoundAndTeam) {
    TDraftBoard board;
    for (int16_t n = 1; n <= 17; ++n) {
        TBoardCell cell;
        cell.Overall = n;
        board.Add(cell);
    }
    const struct {
        int16_t round, team, overall;
    } cases[] = {{1, 1, 1}, {1, 8, 8}, {2, 8, 9}, {2, 1, 16}, {3, 1, 17}};
    for (const auto& c : cases) {
        ASSERT_NE(board.At(c.round, c.team), nullptr) << c.round << " " << c.team;
        EXPECT_EQ(board.At(c.round, c.team)->Overall, c.overall) << c.round << " " << c.team;
    }
    EXPECT_EQ(board.At(3, 2), nullptr);
    EXPECT_EQ(board.At(26, 1), nullptr);
    EXPECT_EQ(board.LatestPick()->Overall, 17);
    ASSERT_TRUE(board.RemoveLast());
    EXPECT_EQ(board.At(3, 1), nullptr);
    EXPECT_EQ(board.LatestPick()->Overall, 16);
}

TEST(DraftBoard, TheLayoutTakesTheWidthItHas) {
    const struct {
        int width, cell, name;
        bool overall;
    } cases[] = {{0, 9, 5, false},    {78, 9, 5, false},    {83, 10, 6, false},
                 {107, 13, 9, false}, {115, 14, 10, false}, {150, 18, 10, true},
                 {158, 19, 10, true}, {510, 19, 10, true}};
    // Cells stay between 9 and 19 wide. The name gets four less than the cell, up to 10; at 18 the
    // four spare columns go to the pick number.
    for (const auto& c : cases) {
        const TBoardLayout layout = LayOutBoard(c.width);
        EXPECT_EQ(layout.CellWidth, c.cell) << c.width;
        EXPECT_EQ(layout.NameWidth, c.name) << c.width;
        EXPECT_EQ(layout.ShowOverall, c.overall) << c.width;
    }
    TBoardCell cell;
    cell.Name = "Dvořenčík";
    cell.Position = league::PosSS;
    cell.Overall = 123;
    // Names are cut by letters, not bytes, and the text is one shorter than the cell: 5 + 1 + 2 =
    // 8 of 9.
    EXPECT_EQ(BoardCellText(cell, LayOutBoard(78)), "Dvoře SS");
    EXPECT_EQ(BoardCellText(cell, LayOutBoard(158)), "123 Dvořenčík  SS ");
    cell.Passed = true;
    EXPECT_EQ(BoardCellText(cell, LayOutBoard(78)), "passed  ");
}

}  // namespace
}  // namespace draft
