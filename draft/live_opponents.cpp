#include "draft/live_opponents.h"

namespace draft {

TLiveOpponents::TLiveOpponents(TOpponents opponents) : opponents_(std::move(opponents)) {
    if (opponents_.Model != TOpponentModel::Seed) InstallLiveChoice(&choice_);
}

TLiveOpponents::~TLiveOpponents() {
    if (InstalledLiveChoice() == &choice_) InstallLiveChoice(nullptr);
}

void TLiveOpponents::DraftStarted() {
    if (opponents_.Model == TOpponentModel::Seed) return;
    choice_ = TComputerChoice(opponents_, SnapshotLeague());
    choice_.NewDraft(runtime::ProgramRandom());
}

}  // namespace draft
