#include "runtime/random.h"

#include <sys/random.h>
#include <sys/types.h>

#include <cassert>
#include <chrono>

namespace runtime {

namespace {

constexpr uint64_t GoldenGamma = 0x9E3779B97F4A7C15ULL;

// The output function of splitmix64: a bijection that scatters every bit.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

TRandom::TRandom(uint64_t seed) {
    // splitmix64 from the seed: four distinct outputs, never all zero.
    for (uint64_t& word : state_) {
        seed += GoldenGamma;
        word = Mix(seed);
    }
}

TRandom TRandom::Stream(uint64_t seed, uint64_t number) {
    return TRandom(Mix(seed ^ Mix(number + GoldenGamma)) ^ number);
}

uint64_t TRandom::Next() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

uint32_t TRandom::Below(uint32_t n) {
    assert(n >= 1);
    if (n <= 1) return 0;
    // The high half of a 32 x 32-bit product is uniform over 0 to n - 1 once
    // the low halves that would favour some results are drawn again.
    uint64_t product = (Next() >> 32) * n;
    auto low = static_cast<uint32_t>(product);
    if (low < n) {
        const uint32_t threshold = (0U - n) % n;
        while (low < threshold) {
            product = (Next() >> 32) * n;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

namespace {

uint64_t programSeed = 0;

}  // namespace

TRandom& ProgramRandom() {
    static TRandom generator(0);
    return generator;
}

int16_t Random(int16_t n) {
    assert(n >= 1);
    return static_cast<int16_t>(ProgramRandom().Below(static_cast<uint32_t>(n < 1 ? 1 : n)));
}

uint64_t DrawSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // The kernel's entropy in one call: std::random_device asks the
    // processor first which sources it has, an instruction that a virtual
    // machine traps. Without it, the clock alone.
    uint64_t entropy = 0;
    if (getrandom(&entropy, sizeof entropy, GRND_NONBLOCK) !=
        static_cast<ssize_t>(sizeof entropy)) {
        entropy = 0;
    }
    return Mix(static_cast<uint64_t>(ticks) ^ entropy);
}

uint64_t Randomize() {
    const uint64_t seed = DrawSeed();
    SeedRandom(seed);
    return seed;
}

void SeedRandom(uint64_t seed) {
    programSeed = seed;
    ProgramRandom() = TRandom(seed);
}

uint64_t RandomSeed() {
    return programSeed;
}

}  // namespace runtime
