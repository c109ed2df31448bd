#include "draft/pick_history.h"

#include <algorithm>

#include "draft/clock.h"
#include "draft/engine.h"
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
    if (!states_.back().ByKind.Table) {
        // A history that never began a draft over the league: its state is
        // taken from the league.
        states_.push_back(SnapshotLeague());
    } else {
        // The league has played the turn on the state before it: the state
        // after it is that one with the turn played on it by the engine's
        // own writer, the options as they are now.
        TDraftState after = states_.back();
        if (turn.Outcome == TOutcome::Pick) {
            CommitPickIn(after, turn.Team(), turn.Pick, turn.Overall);
        }
        after.Order = turn.Order;
        after.HomeTeam = league::HomeTeam;
        after.PerpetualLeague = league::PerpetualLeague;
        states_.push_back(std::move(after));
    }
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
