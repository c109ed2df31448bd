#include "runtime/random.h"

#include <cassert>
#include <chrono>
#include <random>

namespace runtime {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

}  // namespace

int16_t Random(int16_t n) {
    assert(n >= 1);
    if (n <= 1) return 0;
    std::uniform_int_distribution<int> draw(0, n - 1);
    return static_cast<int16_t>(draw(Generator()));
}

void Randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto wide = static_cast<uint64_t>(ticks);
    SeedRandom(static_cast<uint32_t>(wide ^ (wide >> 32)));
}

void SeedRandom(uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace runtime
