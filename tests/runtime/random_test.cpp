#include "runtime/random.h"

#include <gtest/gtest.h>

#include <array>

namespace runtime {
namespace {

TEST(Random, StaysWithinZeroToNMinusOne) {
    SeedRandom(1);
    for (int16_t n : {1, 2, 8, 454}) {
        for (int i = 0; i < 2000; ++i) {
            const int16_t r = Random(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
        }
    }
}

TEST(Random, IsRepeatableFromASeed) {
    SeedRandom(42);
    std::array<int16_t, 20> first{};
    for (auto& r : first) r = Random(1000);
    SeedRandom(42);
    for (auto r : first) EXPECT_EQ(Random(1000), r);
}

TEST(Random, IsRoughlyUniform) {
    SeedRandom(7);
    constexpr int Draws = 80000;
    std::array<int, 8> seen{};
    for (int i = 0; i < Draws; ++i) ++seen[static_cast<size_t>(Random(8))];
    // Each count is 10000 on average with a standard deviation near 94.
    for (int count : seen) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(Random, RandomizeGivesUsableNumbers) {
    Randomize();
    const int16_t r = Random(8);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 8);
}

}  // namespace
}  // namespace runtime
