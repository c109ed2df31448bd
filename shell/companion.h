#pragma once

// The companion panel's keeper: it puts the panel on the desktop while the
// desktop is wide enough and takes it off when it is not, gathers what the
// panel shows after every change, hands the odds to the worker thread and
// shows them when they come back.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "draft/draft_state.h"
#include "draft/opponents.h"
#include "shell/panel_facts.h"
#include "shell/panel_layout.h"
#include "shell/survival_odds.h"
#include "tui/background_worker.h"

namespace tui {
class TDeskTop;
}

namespace shell {

class TCompanionPanel;

class TCompanion {
  public:
    // post hands a task to the event loop from the worker's thread (the
    // program's Post): a finished result comes back in it and is shown.
    TCompanion(tui::TDeskTop& desktop, std::function<void(std::function<void()>)> post);
    // Stops and joins the worker.
    ~TCompanion();
    TCompanion(const TCompanion&) = delete;
    TCompanion& operator=(const TCompanion&) = delete;

    // Puts the panel on or takes it off for the desktop's present width.
    void FollowDesktop();

    // Gathers the facts, hands a changed state to the worker and shows the
    // panel's lines. Cheap when
    // nothing changed; does nothing while the panel is off.
    void Refresh();

    // The model the computer picks by, for the odds and, with coach, the
    // coach's advice for the home team's next pick.
    void SetOpponents(draft::TOpponents opponents, bool coach = false) {
        Opponents = std::move(opponents);
        CoachOn = coach;
    }

    // Once the draft is over the panel shows the lines this gives for the
    // room it has (the recap), when it gives any.
    void SetOverLines(std::function<TPanelLines(int width, int height)> overLines) {
        OverLines = std::move(overLines);
    }

    // A pick is being made by hand: the order state names the turn on the
    // clock itself (set while the pick dialog runs).
    void SetPickInProgress(bool inProgress);

    TCompanionPanel* Panel() const { return PanelView; }
    // Blocks until the worker has nothing left to do (for tests).
    void WaitForOdds();

  private:
    void Submit();
    TPanelOdds OddsFor(const TPanelFacts& facts) const;
    TPanelCoach CoachFor(const TPanelFacts& facts) const;
    std::function<TPanelLines(int width, int height)> OverLines;

    tui::TDeskTop& Desktop;
    std::function<void(std::function<void()>)> Post;
    TCompanionPanel* PanelView = nullptr;
    bool PickInProgress = false;
    draft::TOpponents Opponents;
    bool CoachOn = false;

    // The state whose odds were asked for last, and its result once it came.
    struct TAsked {
        draft::TDraftState State;
        int16_t UntilPick = 0;  // 0: no odds to work out
        uint64_t Seed = 0;
        // The draft before the home team's next turn, for the coach.
        std::optional<draft::TDraftState> CoachState;
        friend bool operator==(const TAsked&, const TAsked&) = default;
    };
    // What to ask the worker for the facts of state; nothing when there is
    // nothing to work out.
    std::optional<TAsked> AskFor(const draft::TDraftState& state, const TPanelFacts& facts) const;
    std::optional<TAsked> Asked;
    std::optional<TSurvival> Survival;
    std::unique_ptr<tui::TBackgroundWorker> Worker;  // started at the first job
};

}  // namespace shell
