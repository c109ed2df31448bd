#pragma once

// A draft as a pick log recorded it: the latest draft in the log (after its
// last draft line) or one chosen by its number, up to the next draft line or
// the log's end, the turns taken back by its undo lines left out. simulate
// --from starts from it; board shows it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draft/draft_state.h"
#include "league/player_file.h"

namespace cli {

struct TLoggedTurn {
    int Line = 0;  // where the log has it
    int16_t Overall = 0, Round = 0, PickInRound = 0, Team = 0;
    bool Pick = false;  // else a passed turn
    int16_t Slot = 0, Player = 0, Tier = 0;
    bool ByUser = false;  // the pick dialog made it
    std::string Name;     // as the log has it
    int16_t Position = 0;
};

struct TLoggedDraft {
    std::string League;  // the player file (or export) its draft line names
    uint64_t Seed = 0;
    int16_t HomeTeam = 1;  // as the latest options say
    bool Perpetual = false;
    std::vector<TLoggedTurn> Turns;
};

struct TLogReading {
    std::optional<TLoggedDraft> Draft;  // none: Problem says why
    std::string Problem;                // with the line, when one is at fault
    int DraftNumber = 0;                // the draft read, counted from the log's top
    int DraftCount = 0;                 // the drafts the log holds
};

// The log's draft number draft, counted from 1 at the top of the log, or
// its latest with 0.
TLogReading ReadLoggedDraft(const std::string& path, int draft = 0);

struct TLoggedState {
    std::optional<draft::TDraftState> State;  // none: Problem says why
    std::string Problem;
};

// The league's draft after the logged turns, played into a new draft of
// league: a turn that does not fit it (a player it does not have, a slot
// not open) is refused with its line.
TLoggedState StateAfter(const TLoggedDraft& logged, const league::TPlayerFileContents& league);

}  // namespace cli
