#pragma once

// The program's one pseudo-random generator.

#include <cstdint>

namespace runtime {

// A whole number from 0 to n - 1, each equally likely; n must be at least 1.
int16_t Random(int16_t n);

// Seeds the generator from the clock; the program does this once at start-up.
void Randomize();

// Seeds the generator with a fixed value, so a test sees a repeatable sequence.
void SeedRandom(uint32_t seed);

}  // namespace runtime
