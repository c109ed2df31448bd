#pragma once

// What the command line asks of the draft program. With none given the
// program behaves exactly as it does without a command line.

#include <cstdint>
#include <optional>
#include <string>

#include "draft/opponents.h"

namespace shell {

struct TStartOptions {
    std::optional<uint64_t> Seed;   // --seed N: every random draw from one generator seeded with N
    std::string LogFile;            // --log FILE: the pick log; empty for none
    draft::TOpponents Opponents{};  // --opponents M, --spread S: how the computer picks
};

}  // namespace shell
