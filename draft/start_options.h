#pragma once

// What the command line asks of the draft program. With none given the
// program behaves exactly as it does without a command line.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "draft/opponents.h"
#include "league/player_file.h"

namespace draft {

struct TStartOptions {
    std::optional<uint64_t> Seed;  // --seed N: every random draw from one generator seeded with N
    std::string LogFile;           // --log FILE: the pick log; empty for none
    TOpponents Opponents{};        // --opponents M, --spread S: how the computer picks
    // --rankings FILE: the league, read before start-up in place of the one
    // pellmora.ini names (the command line gives only its path, LeagueFile);
    // such a run never writes pellmora.ini.
    std::shared_ptr<const league::TPlayerFileContents> League = nullptr;
    std::string LeagueFile = {};  // its path
    // --opponents given: the wide panel adds the coach, and at the home
    // team's turn its odds look to the following pick.
    bool Coach = false;
};

}  // namespace draft
