#include "shell/panel_facts.h"

#include <algorithm>

#include "draft/clock.h"
#include "draft/engine.h"
#include "draft/order.h"
#include "league/player_details.h"

namespace shell {

using namespace league;

namespace {

std::vector<TPanelPlayer> BestFor(const draft::TDraftState& state, int16_t team) {
    std::vector<TPanelPlayer> best;
    for (int16_t i = 1; i <= state.PlayerCount && best.size() < BestShown; ++i) {
        int16_t slot = 0;
        if (state.Drafted(i) || !draft::FindSlotIn(state, team, i, slot)) continue;
        const TPlayer& p = *Players[i];
        const bool ranked = i <= PlayerDetails.Count() && !PlayerDetails[i].FullName.empty();
        best.push_back(
            {i, p.Name.Str(), p.Position, p.Tier, ranked ? PlayerDetails[i].Rank : int16_t{0}});
    }
    // The best by value, listed as the Player Listings option lists them.
    if (!ListByValue) {
        std::stable_sort(
            best.begin(), best.end(),
            [](const TPanelPlayer& a, const TPanelPlayer& b) { return a.Name < b.Name; });
    }
    return best;
}

std::array<TGroupTier, GroupCount> TopTiers(const draft::TDraftState& state) {
    std::array<TGroupTier, GroupCount> tiers{};
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        const uint8_t kind = state.Kind[i];
        if (kind == 0 || state.Drafted(i)) continue;
        const int16_t tier = Players[i]->Tier;
        TGroupTier& top = tiers[static_cast<size_t>(kind - 1)];
        if (tier > top.Tier) top = {tier, 0};
        if (tier == top.Tier) ++top.Count;
    }
    return tiers;
}

std::vector<TPanelTurn> LatestTurns(const draft::TPickHistory& history, size_t count) {
    std::vector<TPanelTurn> latest;
    const std::vector<draft::TTurnRecord>& turns = history.Turns();
    for (auto t = turns.rbegin(); t != turns.rend() && latest.size() < count; ++t) {
        TPanelTurn turn{t->Overall, t->Team(), "", 0, t->Outcome == draft::TOutcome::Pass};
        const int16_t player = t->Pick.Player;
        if (!turn.Passed && player >= 1 && player <= Players.Count()) {
            turn.Name = Players[player]->Name.Str();
            turn.Position = Players[player]->Position;
        }
        latest.push_back(std::move(turn));
    }
    return latest;
}

}  // namespace

TPanelFacts GatherPanelFacts(const draft::TDraftState& state, bool pickInProgress,
                             const draft::TPickHistory* history, size_t latestCount) {
    TPanelFacts f;
    if (history) f.Latest = LatestTurns(*history, latestCount);
    f.HomeTeam = state.HomeTeam;
    f.NoPlayers = Players.Count() == 0;
    // The turn on the clock: the one being made by hand, or the next. Before
    // any draft is set up (a bad player file at start-up leaves it so until
    // Restart or a Load) the order's fields are zero: show where every draft
    // begins.
    draft::TOrder clock = state.Order.Round < 1 ? draft::TOrder{} : state.Order;
    if (!pickInProgress) draft::AdvanceOrder(clock);
    const bool over = draft::OrderOver(state.Order) || draft::OrderOver(clock);
    f.Phase = over                               ? TDraftPhase::Over
              : (DraftRunning || pickInProgress) ? TDraftPhase::Running
                                                 : TDraftPhase::Paused;
    f.Best = BestFor(state, state.HomeTeam);
    f.Tiers = TopTiers(state);
    if (over) return f;
    f.Round = clock.Round;
    f.PickInRound = clock.PickInRound;
    f.Overall = draft::OverallPick(clock);
    f.Team = clock.CurrentTeam;
    if (f.Best.empty()) return f;
    // The home team's turn, the one on the clock or a later one, noting any
    // turn before it made by hand.
    f.HomeOverall = draft::NextTurnOf(state.HomeTeam, draft::OrderBefore(clock));
    for (int16_t o = f.Overall; f.HomeOverall != 0 && o < f.HomeOverall; ++o) {
        const draft::TOrder t = draft::OrderAt(o);
        f.ByHandBetween |=
            draft::IsManualTurn(t.Round, t.CurrentTeam, state.HomeTeam, state.PerpetualLeague);
    }
    return f;
}

}  // namespace shell
