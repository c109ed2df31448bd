#pragma once

// The live draft's opponent model: it installs its choice for the live
// draft's computer picks and, told by the pick history that a new draft
// began, draws that draft's boards from the program's generator over the
// league as it now stands. Under the seed model it installs nothing and
// draws nothing, so the draft is the computer's rule exactly.

#include "draft/opponents.h"
#include "draft/pick_history.h"

namespace draft {

class TLiveOpponents : public THistoryListener {
  public:
    explicit TLiveOpponents(TOpponents opponents);
    ~TLiveOpponents() override;
    TLiveOpponents(const TLiveOpponents&) = delete;
    TLiveOpponents& operator=(const TLiveOpponents&) = delete;

    void DraftStarted() override;
    void TurnRecorded(const TTurnRecord&) override {}
    void TurnUndone(const TTurnRecord&) override {}

    const TOpponents& Opponents() const { return opponents_; }

  private:
    TOpponents opponents_;
    TComputerChoice choice_;
};

}  // namespace draft
