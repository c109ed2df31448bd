#include "draft/pick_history.h"

#include <algorithm>

#include "draft/clock.h"
#include "draft/order.h"
#include "league/league_state.h"

namespace draft {

namespace {

TPickHistory* installedHistory = nullptr;

// The turn of league::CurrentTeam at the league's order state.
TTurnRecord CurrentTurn(TOutcome outcome) {
    TTurnRecord turn;
    turn.Order = LiveOrder();
    turn.Overall = OverallPick(turn.Order);
    turn.Outcome = outcome;
    turn.By = IsManualPick() ? TPicker::User : TPicker::Computer;
    return turn;
}

}  // namespace

std::optional<TTurnRecord> TPickHistory::LastPick() const {
    auto pick = std::find_if(turns_.rbegin(), turns_.rend(),
                             [](const TTurnRecord& t) { return t.Outcome == TOutcome::Pick; });
    if (pick == turns_.rend()) return std::nullopt;
    return *pick;
}

void TPickHistory::Clear() {
    turns_.clear();
    TDraftState start = SnapshotLeague(&states_.back());
    states_.clear();
    states_.push_back(std::move(start));
    for (THistoryListener* listener : listeners_) listener->DraftStarted();
}

void TPickHistory::TellOptionsChanged() {
    for (THistoryListener* listener : listeners_) listener->OptionsChanged();
}

void TPickHistory::Record(const TTurnRecord& turn) {
    turns_.push_back(turn);
    states_.push_back(SnapshotLeague(&states_.back()));
    for (THistoryListener* listener : listeners_) listener->TurnRecorded(turn);
}

std::optional<TTurnRecord> TPickHistory::PopLast() {
    if (turns_.empty()) return std::nullopt;
    const TTurnRecord turn = turns_.back();
    turns_.pop_back();
    states_.pop_back();
    for (THistoryListener* listener : listeners_) listener->TurnUndone(turn);
    return turn;
}

void TPickHistory::AddListener(THistoryListener* listener) {
    listeners_.push_back(listener);
}

void TPickHistory::RemoveListener(THistoryListener* listener) {
    std::erase(listeners_, listener);
}

void InstallPickHistory(TPickHistory* history) {
    installedHistory = history;
}

TPickHistory* InstalledPickHistory() {
    return installedHistory;
}

const TDraftState* LatestState() {
    return installedHistory ? &installedHistory->Latest() : nullptr;
}

void RecordPick(int16_t player, int16_t slot, int16_t tier) {
    if (!installedHistory) return;
    TTurnRecord turn = CurrentTurn(TOutcome::Pick);
    turn.Pick = {player, slot, tier};
    installedHistory->Record(turn);
}

void RecordPass() {
    if (installedHistory) installedHistory->Record(CurrentTurn(TOutcome::Pass));
}

void BeginDraft() {
    league::ResetDraft();
    if (installedHistory) installedHistory->Clear();
}

void OptionsChanged() {
    if (installedHistory) installedHistory->TellOptionsChanged();
}

}  // namespace draft
