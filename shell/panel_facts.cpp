#include "shell/panel_facts.h"

#include <algorithm>

#include "draft/clock.h"
#include "draft/picks.h"

namespace shell {

using namespace league;

namespace {

// In a perpetual league the rounds below this one are all picked by hand.
constexpr int16_t FirstStandardRound = 6;

struct TTurn {
    int16_t Round;
    int16_t PickInRound;
    int16_t Team() const {
        return Round % 2 == 1 ? PickInRound : static_cast<int16_t>(TeamCount + 1 - PickInRound);
    }
    int16_t Overall() const { return static_cast<int16_t>((Round - 1) * TeamCount + PickInRound); }
    TTurn Next() const {
        return PickInRound == TeamCount ? TTurn{static_cast<int16_t>(Round + 1), 1}
                                        : TTurn{Round, static_cast<int16_t>(PickInRound + 1)};
    }
};

bool Fits(int16_t team, int16_t player) {
    int16_t slot = 0;
    return !Players[player]->Drafted && draft::FindSlotFor(team, player, slot);
}

std::vector<TPanelPlayer> BestForHome() {
    std::vector<TPanelPlayer> best;
    for (int16_t i = 1; i <= PlayerCount && best.size() < BestShown; ++i) {
        if (!Fits(HomeTeam, i)) continue;
        const TPlayer& p = *Players[i];
        best.push_back({i, p.Name.Str(), p.Position, p.Tier});
    }
    // The best by value, listed as the Player Listings option lists them.
    if (!ListByValue) {
        std::stable_sort(
            best.begin(), best.end(),
            [](const TPanelPlayer& a, const TPanelPlayer& b) { return a.Name < b.Name; });
    }
    return best;
}

std::array<TGroupTier, GroupCount> TopTiers() {
    std::array<TGroupTier, GroupCount> tiers{};
    for (int16_t i = 1; i <= PlayerCount; ++i) {
        const TPlayer& p = *Players[i];
        if (p.Drafted) continue;
        for (int g = 1; g <= GroupCount; ++g) {
            if (GroupPosition[g] != p.Position) continue;
            TGroupTier& top = tiers[static_cast<size_t>(g - 1)];
            if (p.Tier > top.Tier) top = {p.Tier, 0};
            if (p.Tier == top.Tier) ++top.Count;
        }
    }
    return tiers;
}

}  // namespace

TPanelFacts GatherPanelFacts(bool pickInProgress, size_t latestCount) {
    (void)latestCount;
    TPanelFacts f;
    f.HomeTeam = HomeTeam;
    TTurn turn = pickInProgress ? TTurn{Round, PickInRound} : TTurn{Round, PickInRound}.Next();
    const bool over = draft::DraftOver() || turn.Round > LastRound;
    f.Phase = over                               ? TDraftPhase::Over
              : (DraftRunning || pickInProgress) ? TDraftPhase::Running
                                                 : TDraftPhase::Paused;
    f.Best = BestForHome();
    f.Tiers = TopTiers();
    if (over) return f;
    f.Round = turn.Round;
    f.PickInRound = turn.PickInRound;
    f.Overall = turn.Overall();
    f.Team = turn.Team();
    if (f.Best.empty()) return f;
    for (TTurn t = turn; t.Round <= LastRound; t = t.Next()) {
        if (t.Team() == HomeTeam) {
            f.HomeOverall = t.Overall();
            break;
        }
        if (PerpetualLeague && t.Round < FirstStandardRound) f.ByHandBetween = true;
    }
    return f;
}

std::string PositionLabel(int16_t position) {
    for (int s = 1; s <= SlotCount; ++s) {
        if (SlotPosition[s] == position) {
            std::string label(SlotLabel[s]);
            if (label.back() == ' ') label.pop_back();
            return label;
        }
    }
    return "";
}

}  // namespace shell
