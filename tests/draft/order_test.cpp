/*
 * Checks the draft order from two sides: turns stepped one at a time with AdvanceOrder and
 * OrderBefore, and turns worked out directly from an overall pick number with OrderAt and
 * OverallPick. Whole drafts are walked to show that the two agree, and small tables pin single
 * turns, the corners of the snake among them. A default TOrder stands for the moment before the
 * first pick.
 */
#include "draft/order.h"

#include <gtest/gtest.h>

namespace draft {
namespace {

TEST(OrderTest, OrderBeforeStepsBackEveryStepOfAWholeDraft) {
    TOrder order;  // as every draft begins
    for (int pick = 1; pick <= league::TeamCount * league::LastRound; ++pick) {
        TOrder next = order;
        AdvanceOrder(next);
        ASSERT_EQ(OrderBefore(next), order) << "pick " << pick;
        order = next;
    }
    EXPECT_EQ(order.Round, league::LastRound);
    EXPECT_EQ(OrderBefore(TOrder{1, 1, league::Ascending, 1}), TOrder{});
}

TEST(OrderTest, TheSnakeRunsFromTeamOneInOddRoundsAndBackInEvenOnes) {
    struct {
        int16_t overall;
        int16_t round;
        int16_t place;
        int16_t team;
    } const cases[] = {
        {1, 1, 1, 1},  {8, 1, 8, 8},    {9, 2, 1, 8},    {16, 2, 8, 1},
        {19, 3, 3, 3}, {204, 26, 4, 5}, {201, 26, 1, 8}, {208, 26, 8, 1},
    };
    // Pick 204, for example: 203 / 8 gives 25 full rounds, so round 26; 203 % 8 is 3, so place 4;
    // the round is even, so the team is 8 + 1 - 4 = 5.
    for (const auto& c : cases) {
        const TOrder at = OrderAt(c.overall);
        EXPECT_EQ(at, (TOrder{c.round, c.place, RoundDirection(c.round), c.team})) << c.overall;
        EXPECT_EQ(at.Direction, c.round % 2 == 1 ? league::Ascending : league::Descending);
        // The same mapping gives a team's place in its round.
        EXPECT_EQ(TeamAtPlace(at.Direction, c.team), c.place) << c.overall;
        EXPECT_EQ(OverallPick(at), c.overall);
    }
}

TEST(OrderTest, OrderAtIsTheSnakeOrderAtEveryTurn) {
    TOrder order;
    for (int16_t pick = 1; pick <= league::TeamCount * league::LastRound; ++pick) {
        AdvanceOrder(order);
        ASSERT_EQ(OrderAt(pick), order) << "pick " << pick;
    }
}

TEST(OrderTest, ATeamsNextTurnFollowsTheSnake) {
    struct {
        int16_t team;
        int16_t after;  // overall pick; 0 before the draft
        // 0 when the team has no turn left: team 5 takes pick 204 in the last round, while team 4
        // still has 205.
        int16_t next;
    } const cases[] = {
        {1, 0, 1},   {8, 0, 8},   {3, 0, 3},     {3, 3, 14},    {8, 8, 9},
        {1, 16, 17}, {1, 1, 16},  {8, 24, 25},   {8, 200, 201}, {1, 201, 208},
        {1, 208, 0}, {5, 204, 0}, {4, 204, 205},
    };
    for (const auto& c : cases) {
        const TOrder after = c.after == 0 ? TOrder{} : OrderAt(c.after);
        EXPECT_EQ(NextTurnOf(c.team, after), c.next) << "team " << c.team << " after " << c.after;
    }
}

}  // namespace
}  // namespace draft
