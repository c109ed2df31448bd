/*
 * Advances an order through a whole draft and checks at each step that OrderBefore returns the
 * state it came from.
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
    // The first turn steps back to the default state.
    EXPECT_EQ(OrderBefore(TOrder{1, 1, league::Ascending, 1}), TOrder{});
}

}  // namespace
}  // namespace draft
