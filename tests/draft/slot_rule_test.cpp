#include "draft/slot_rule.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace draft {
namespace {

// A position's kind is its group in the pick dialog (Starters 1 ... OF 8);
// every code no slot takes, however large or small, is kind 0.
TEST(SlotRuleTest, APositionsKindIsItsGroupAndNoneWithoutASlot) {
    struct {
        int16_t position;
        uint8_t kind;
    } const cases[] = {
        {12, 1}, {11, 2}, {3, 3},  {4, 4},   {5, 5},     {6, 6},      {2, 7},
        {7, 8},  {0, 0},  {1, 0},  {8, 0},   {9, 0},     {10, 0},     {13, 0},
        {15, 0}, {16, 0}, {-1, 0}, {-16, 0}, {32767, 0}, {-32768, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOf(c.position), c.kind) << c.position;
        if (c.kind != 0) {
            EXPECT_EQ(league::GroupPosition[c.kind], c.position);
        }
        // A kind has a slot exactly when it is one of the eight.
        EXPECT_EQ(KindSlots[KindOf(c.position)] != 0, c.kind != 0) << c.position;
    }
}

}  // namespace
}  // namespace draft
