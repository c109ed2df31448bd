#pragma once

// Seeded pseudo-random numbers with a fixed algorithm, so a seed gives the
// same sequence on every platform and with every standard library: xoshiro256**
// with its state filled by splitmix64, and an exact bounded draw (Lemire's
// multiply-and-reject). TRandom is a plain value; the program's one generator
// behind Random, Randomize and SeedRandom is such a value too.

#include <cstdint>

namespace runtime {

class TRandom {
  public:
    explicit TRandom(uint64_t seed = 0);

    // The generator of stream number of seed: streams of one seed, and the
    // same number under different seeds, are unrelated sequences. A
    // simulation gives each of its drafts the stream of its number.
    static TRandom Stream(uint64_t seed, uint64_t number);

    // The next 64 random bits.
    uint64_t Next();

    // A whole number from 0 to n - 1, each exactly equally likely; n must be
    // at least 1. A draw for n = 1 takes nothing from the sequence.
    uint32_t Below(uint32_t n);

  private:
    uint64_t state_[4];
};

// A whole number from 0 to n - 1 from the program's generator; n must be at
// least 1.
int16_t Random(int16_t n);

// The program's generator, for code that takes a TRandom (the draft engine).
TRandom& ProgramRandom();

// A seed for a run given none: the clock and the system's entropy, mixed.
uint64_t DrawSeed();

// Seeds the program's generator with DrawSeed and returns the seed drawn;
// the program does this once at start-up.
uint64_t Randomize();

// Seeds the program's generator with a fixed value, so a draft can be
// replayed and a test sees a repeatable sequence.
void SeedRandom(uint64_t seed);

// The seed last given to the program's generator (0 before any).
uint64_t RandomSeed();

}  // namespace runtime
