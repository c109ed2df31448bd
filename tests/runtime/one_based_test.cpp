/*
 * Checks arrays indexed from a chosen low bound: where an index lands in Cells, how many cells the
 * bounds make, and use in constant expressions.
 */
#include "runtime/one_based.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(BoundedArray, IndexesFromItsLowBound) {
    TOneBased<int, 3> table{{7, 8, 9}};
    EXPECT_EQ(table[1], 7);
    EXPECT_EQ(table[3], 9);
    table[2] = 5;
    // Index 2 with low bound 1 lands in cell 2 - 1 = 1.
    EXPECT_EQ(table.Cells[1], 5);

    TBoundedArray<int, 0, 11> counters{};
    counters[11] = 4;
    EXPECT_EQ(counters.Cells.size(), 12u);
    EXPECT_EQ(counters.Cells.back(), 4);
    counters.Fill(1);
    EXPECT_EQ(counters[0], 1);
}

TEST(BoundedArray, WorksInConstantExpressions) {
    constexpr TOneBased<int, 2> table{{3, 4}};
    static_assert(table[2] == 4);
    EXPECT_EQ(table[1], 3);
}

#ifndef NDEBUG
// Built only without NDEBUG, where an index one past either end must stop the program.
TEST(BoundedArrayDeathTest, CatchesAnIndexOutsideItsBounds) {
    TOneBased<int, 3> table{};
    EXPECT_DEATH(table[0] = 1, "");
    EXPECT_DEATH(table[4] = 1, "");
}
#endif

}  // namespace
}  // namespace runtime
