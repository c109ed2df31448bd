/*
 * Turns an opponent model into picks: ranks become an order, the order becomes boards drawn for
 * each draft, and Choose walks those boards or hands over to the engine's seed rule. A single
 * pointer, not owned, holds the choice for live picks.
 */
#include "draft/opponents.h"

namespace draft {

std::vector<double> ModelRanks(const league::TPlayerDetails& details) {
    std::vector<double> ranks(static_cast<size_t>(details.Count()) + 1, 0);
    for (int16_t i = 1; i <= details.Count(); ++i) {
        const league::TPlayerDetail& d = details[i];
        ranks[static_cast<size_t>(i)] = d.Adp ? *d.Adp : d.Rank;
    }
    return ranks;
}

std::string_view OpponentModelName(TOpponentModel model) {
    return model == TOpponentModel::Rank ? "rank" : "seed";
}

TComputerChoice::TComputerChoice(const TOpponents& opponents, const TDraftState& league)
    : model_(opponents.Model) {
    if (model_ == TOpponentModel::Rank)
        order_ = MakeRankOrder(league, opponents.Rank, opponents.Spread);
}

void TComputerChoice::NewDraft(runtime::TRandom& random) {
    if (model_ == TOpponentModel::Rank) boards_.Draw(order_, random);
}

TChoice TComputerChoice::Choose(const TDraftState& state, int16_t team, runtime::TRandom& random) {
    if (model_ == TOpponentModel::Seed) return ChooseComputerPick(state, team, random);
    // Boards never drawn are drawn here, so under rank only such a first call uses random.
    if (!boards_.Drawn()) NewDraft(random);
    const TChoice choice = boards_.Choose(state, team);
    if (choice.Player != 0) boards_.Taken(choice.Player);
    return choice;
}

namespace {

TComputerChoice* liveChoice = nullptr;

}  // namespace

void InstallLiveChoice(TComputerChoice* choice) {
    liveChoice = choice;
}

// Unlike LiveChoice, leaves the boards' walks where they stand.
TComputerChoice* InstalledLiveChoice() {
    return liveChoice;
}

TComputerChoice* LiveChoice() {
    if (liveChoice) liveChoice->Rewind();
    return liveChoice;
}

}  // namespace draft
