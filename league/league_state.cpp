/*
 * Holds the league's global state and takes it from cleared to initialised to ready for a draft.
 * InitLeague must run before ResetDraft, which writes through the slot records made there.
 * ResetDraft also takes its counts from TierCount, so it has to follow a load too.
 */
#include "league/league_state.h"

#include <cassert>

#include "league/player_details.h"
#include "runtime/random.h"

namespace league {

TPlayerTable Players;
int16_t PlayerCount = 0;
TRosterTable Rosters;
TTierCounts TierCount{};
TTierLeft TierLeft{};

int16_t CurrentTeam = 0;
int16_t LastSlot = 0;
TText<LastNameLength> LastPlayerName;
bool HighlightPick = false;
int16_t Direction = 0;
int16_t Round = 0;
int16_t PickInRound = 0;
bool FirstPick = false;
bool DraftRunning = false;
int32_t LastPickTime = 0;

int16_t PickSeconds = 0;
int16_t HomeTeam = 0;
int16_t DraftPosition = 0;
bool ListByValue = false;
bool PerpetualLeague = false;

int16_t NewTeamNumber = 0;

std::string CurrentDir;
std::string IniFileName;
std::string DataFileName;
bool IniFound = false;

void TPlayerTable::Append(const TPlayer& player) {
    // The constructor reserves MaxPlayers cells, so appending within that limit moves no record
    // and pointers to earlier ones stay good.
    assert(!Full());
    records_.push_back(player);
}

uint64_t InitLeague(std::optional<uint64_t> seed) {
    if (seed) {
        runtime::SeedRandom(*seed);
    } else {
        seed = runtime::Randomize();
    }
    DraftPosition = RandomDraftPosition;
    // Drawn after the seeding, so a given seed yields the same team again.
    HomeTeam = static_cast<int16_t>(runtime::Random(TeamCount) + 1);
    // The records are made once; a second call finds them and empties them.
    for (auto& slot : Rosters.slots_) {
        if (slot) {
            *slot = TRosterSlot{};
        } else {
            slot = std::make_unique<TRosterSlot>();
        }
    }
    HighlightPick = false;
    ListByValue = true;
    LastPlayerName = NoPickName;
    DraftRunning = false;
    PickSeconds = 2;
    PerpetualLeague = false;
    return *seed;
}

void ResetDraft() {
    int16_t count = 0;
    for (int tier = 1; tier <= TierTop; ++tier)
        count = static_cast<int16_t>(count + TierCount[tier]);
    // A start-up load leaves PlayerCount at 0; the sum over the tiers sets it again and must equal
    // the number of records, as the loop over Players below relies on it.
    PlayerCount = count;
    assert(PlayerCount == Players.Count());
    for (int tier = 1; tier <= TierTop; ++tier) TierLeft[tier] = TierCount[tier];
    for (int i = 1; i <= PlayerCount; ++i) Players[i]->Drafted = false;
    Direction = Ascending;
    Round = 1;
    PickInRound = 0;
    for (int team = 1; team <= TeamCount; ++team) {
        for (int slot = 1; slot <= SlotCount; ++slot) {
            const PRosterSlot record = Rosters[team][slot];
            // Emptied through the pointer rather than replaced, because views may keep the
            // record's address.
            record->Name.Clear();
            record->Filled = false;
        }
    }
    CurrentTeam = 1;
    LastSlot = 1;
    LastPlayerName = NoPickName;
    FirstPick = true;
}

void ClearLeagueForTests() {
    Players.Clear();
    PlayerDetails = {};
    PlayerCount = 0;
    // Frees the records, so pointers kept to them dangle and Rosters cannot be indexed until
    // InitLeague runs again.
    for (auto& slot : Rosters.slots_) slot.reset();
    TierCount.Fill(0);
    TierLeft.Fill(0);
    CurrentTeam = LastSlot = 0;
    LastPlayerName.Clear();
    HighlightPick = false;
    Direction = Round = PickInRound = 0;
    FirstPick = DraftRunning = false;
    LastPickTime = 0;
    PickSeconds = HomeTeam = DraftPosition = 0;
    ListByValue = PerpetualLeague = false;
    NewTeamNumber = 0;
    CurrentDir.clear();
    IniFileName.clear();
    DataFileName.clear();
    IniFound = false;
}

std::string PositionLabel(int16_t code) {
    // The first slot with the code decides: code 2 matches slot 5, whose "C " is trimmed to "C",
    // while code 9 matches none and gives "9".
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (SlotPosition[slot] != code) continue;
        std::string label(SlotLabel[slot]);
        while (!label.empty() && label.back() == ' ') label.pop_back();
        return label;
    }
    return std::to_string(code);
}

}  // namespace league
