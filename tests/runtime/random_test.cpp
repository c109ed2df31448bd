#include "runtime/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

namespace runtime {
namespace {

TEST(Random, StaysWithinZeroToNMinusOne) {
    SeedRandom(1);
    for (int16_t n : std::initializer_list<int16_t>{1, 2, 8, 454}) {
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

// Values worked out apart from this code (xoshiro256** whose state is four
// splitmix64 outputs, the bounded draw by multiply and reject), so a seed
// gives the same numbers on every platform and standard library.
TEST(TRandom, GivesTheSequenceOfItsAlgorithm) {
    TRandom zero(0);
    EXPECT_EQ(zero.Next(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(zero.Next(), 0xbf6e1f784956452aULL);
    EXPECT_EQ(zero.Next(), 0x1a5f849d4933e6e0ULL);

    TRandom picks(20240601);
    std::vector<uint32_t> below454;
    for (int i = 0; i < 8; ++i) below454.push_back(picks.Below(454));
    EXPECT_EQ(below454, (std::vector<uint32_t>{158, 223, 409, 261, 314, 155, 30, 193}));

    // A bound above 2^31 rejects about half the draws: the retry path.
    TRandom wide(1);
    std::vector<uint32_t> belowWide;
    for (int i = 0; i < 4; ++i) belowWide.push_back(wide.Below(3'000'000'000U));
    EXPECT_EQ(belowWide, (std::vector<uint32_t>{2108765499, 1561309859, 1173985805, 430716109}));

    TRandom stream = TRandom::Stream(7, 3);
    EXPECT_EQ(stream.Next(), 0x738bc5fdfe02f3d0ULL);
    EXPECT_EQ(stream.Next(), 0x813bc28507153018ULL);
}

TEST(TRandom, ADrawBelowOneTakesNothingFromTheSequence) {
    TRandom a(99), b(99);
    EXPECT_EQ(a.Below(1), 0U);
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(TRandom, StreamsOfOneSeedAndOneNumberDiffer) {
    // First draws of streams 0 to 99 of two seeds, and of the plain seeds:
    // all distinct, and each stream repeatable.
    std::set<uint64_t> firsts;
    for (uint64_t seed : {uint64_t{0}, uint64_t{1}}) {
        firsts.insert(TRandom(seed).Next());
        for (uint64_t number = 0; number < 100; ++number) {
            TRandom again = TRandom::Stream(seed, number);
            const uint64_t first = TRandom::Stream(seed, number).Next();
            EXPECT_EQ(again.Next(), first);
            firsts.insert(first);
        }
    }
    EXPECT_EQ(firsts.size(), 202U);
}

TEST(Random, TheProgramGeneratorIsATRandomOfTheSeed) {
    for (uint64_t seed : {uint64_t{0}, uint64_t{42}, uint64_t{0xFFFF'FFFF'FFFF'FFFF}}) {
        SeedRandom(seed);
        EXPECT_EQ(RandomSeed(), seed);
        TRandom same(seed);
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(Random(454), static_cast<int16_t>(same.Below(454)));
        }
        EXPECT_EQ(ProgramRandom().Next(), same.Next());
    }

    const uint64_t drawn = Randomize();
    EXPECT_EQ(RandomSeed(), drawn);
    TRandom same(drawn);
    EXPECT_EQ(Random(1000), static_cast<int16_t>(same.Below(1000)));
}

// Runs given no seed draw seeds of their own: two draws, even at once, differ.
TEST(Random, DrawnSeedsDiffer) {
    EXPECT_NE(DrawSeed(), DrawSeed());
    EXPECT_NE(Randomize(), Randomize());
}

}  // namespace
}  // namespace runtime
