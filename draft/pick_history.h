#pragma once

// The history of the draft under way: the record of every turn, in order,
// a pick or a passed turn (TTurnRecord, Outcome Pick or Pass). The engine records into the
// installed history as each turn ends; undo takes turns back off its end; the pick log listens to
// it. Start-up, Restart and Load begin a new one (BeginDraft).

#include <cstdint>
#include <optional>
#include <vector>

#include "draft/draft_state.h"
#include "draft/turn.h"

namespace draft {

// Told of every change to the history, as it happens.
class THistoryListener {
  public:
    virtual ~THistoryListener() = default;
    virtual void DraftStarted() = 0;                         // a new, empty history
    virtual void TurnRecorded(const TTurnRecord& turn) = 0;  // appended
    virtual void TurnUndone(const TTurnRecord& turn) = 0;    // taken off the end
    // An option may have changed (Options menu); nothing about the turns.
    virtual void OptionsChanged() {}
};

class TPickHistory {
  public:
    // Every turn of the draft so far, the latest last.
    const std::vector<TTurnRecord>& Turns() const { return turns_; }
    // The latest turn that was a pick, if any.
    std::optional<TTurnRecord> LastPick() const;

    // The draft as the league stood after the latest turn, or at the start
    // before any: what undo puts back once it has taken turns off the end.
    const TDraftState& Latest() const { return states_.back(); }

    // The history keeps the league's state after every turn (about 2 KB
    // each): the state it begins with is taken from the league, each later
    // one is the one before it with the turn played on it (CommitPickIn), as
    // the league has just played it.
    void Clear();                          // tells DraftStarted
    void TellOptionsChanged();             // tells OptionsChanged
    void Record(const TTurnRecord& turn);  // tells TurnRecorded
    std::optional<TTurnRecord> PopLast();  // tells TurnUndone; nothing when empty

    // Listeners are not owned; each must be removed before it goes.
    void AddListener(THistoryListener* listener);
    void RemoveListener(THistoryListener* listener);

  private:
    std::vector<TTurnRecord> turns_;
    std::vector<TDraftState> states_{TDraftState{}};  // the start, then after each turn
    std::vector<THistoryListener*> listeners_;
};

// The history the engine records into (not owned; nullptr removes it). With
// none installed nothing is recorded and there is nothing to undo.
void InstallPickHistory(TPickHistory* history);
TPickHistory* InstalledPickHistory();

// The league's state after the installed history's latest turn, nullptr
// with none: an earlier state for SnapshotLeague to share the table of.
const TDraftState* LatestState();

// Records the pick just committed for league::CurrentTeam, at the order
// state of the league.
void RecordPick(int16_t player, int16_t slot, int16_t tier);
// Records that league::CurrentTeam's turn was passed.
void RecordPass();

// A new draft over the players loaded: ResetDraft, and a new history, whose
// listeners hear DraftStarted (the shell redraws the rosters, the log counts
// the draft). Start-up, Restart and Load each begin a draft this one way.
void BeginDraft();

// Tells the installed history's listeners that an option may have changed.
void OptionsChanged();

}  // namespace draft
