/*
 * Keeps one choice object installed and refills it in place at each new draft, so the installed
 * pointer stays good.
 */
#include "draft/live_opponents.h"

namespace draft {

TLiveOpponents::TLiveOpponents(TOpponents opponents) : opponents_(std::move(opponents)) {
    // Until the first DraftStarted, choice_ is default-built and picks by the seed rule.
    if (opponents_.Model != TOpponentModel::Seed) InstallLiveChoice(&choice_);
}

TLiveOpponents::~TLiveOpponents() {
    if (InstalledLiveChoice() == &choice_) InstallLiveChoice(nullptr);
}

void TLiveOpponents::DraftStarted() {
    if (opponents_.Model == TOpponentModel::Seed) return;
    // The league's own ranks unless the command line gave some.
    TOpponents opponents = opponents_;
    if (opponents.Rank.empty()) opponents.Rank = ModelRanks(league::PlayerDetails);
    choice_ = TComputerChoice(opponents, SnapshotLeague());
    choice_.NewDraft(runtime::ProgramRandom());
}

}  // namespace draft
