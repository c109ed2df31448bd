#include "shell/companion.h"

#include "draft/draft_state.h"
#include "draft/pick_history.h"
#include "league/league_state.h"
#include "league/player_details.h"
#include "runtime/random.h"
#include "shell/companion_panel.h"
#include "sim/coach.h"
#include "tui/desktop.h"

namespace shell {

using namespace league;

namespace {

// The odds can be simulated: the draft goes on, the home team has a turn
// to come, some turn lies before it, and none of those is made by hand.
bool Simulated(const TPanelFacts& f) {
    return f.Phase != TDraftPhase::Over && f.HomeOverall != 0 && f.HomeOverall != f.Overall &&
           !f.ByHandBetween;
}

}  // namespace

TCompanion::TCompanion(tui::TDeskTop& desktop, std::function<void(std::function<void()>)> post)
    : Desktop(desktop), Post(std::move(post)) {}

// The desktop owns the panel and lets go of it with everything else.
TCompanion::~TCompanion() = default;

void TCompanion::FollowDesktop() {
    const std::optional<tui::TRect> bounds = CompanionPanelBounds(Desktop.Size);
    if (!bounds && PanelView) {
        Desktop.Remove(PanelView);
        PanelView = nullptr;
    } else if (bounds && !PanelView) {
        // Right in front of the background, behind every window.
        const int back = Desktop.IndexOf(Desktop.Background) + 1;
        auto panel = std::make_unique<TCompanionPanel>(*bounds);
        PanelView = static_cast<size_t>(back) < Desktop.Count()
                        ? static_cast<TCompanionPanel*>(Desktop.InsertBefore(
                              std::move(panel), Desktop.At(static_cast<size_t>(back))))
                        : Desktop.Insert(std::move(panel));
    } else if (bounds && PanelView && PanelView->GetBounds() != *bounds) {
        PanelView->Locate(*bounds);
    }
    Refresh();
}

void TCompanion::SetPickInProgress(bool inProgress) {
    PickInProgress = inProgress;
    Refresh();
}

void TCompanion::WaitForOdds() {
    if (Worker) Worker->WaitIdle();
}

namespace {

// The home team is on the clock, or its dialog is open.
bool HomeTurnNow(const TPanelFacts& f) {
    return f.Phase != TDraftPhase::Over && f.HomeOverall != 0 && f.HomeOverall == f.Overall;
}

// The home roster's value as the history has it: what the coach adds to.
double HomeRosterValue(int16_t home) {
    double value = 0;
    if (const draft::TPickHistory* history = draft::InstalledPickHistory()) {
        for (const draft::TTurnRecord& turn : history->Turns()) {
            if (turn.Team() != home || turn.Outcome != draft::TOutcome::Pick) continue;
            if (turn.Pick.Player < 1 || turn.Pick.Player > Players.Count()) continue;
            value += sim::SlotValue(turn.Pick.Slot, Players[turn.Pick.Player]->Tier);
        }
    }
    return value;
}

}  // namespace

std::optional<TCompanion::TAsked> TCompanion::AskFor(const draft::TDraftState& state,
                                                     const TPanelFacts& facts) const {
    TAsked asked{state, 0, runtime::RandomSeed(), std::nullopt};
    if (Simulated(facts)) asked.UntilPick = facts.HomeOverall;
    if (CoachOn && facts.Phase != TDraftPhase::Over && facts.HomeOverall != 0) {
        // The draft as it stood before the home team's turn, its dialog open
        // or not.
        draft::TDraftState before = state;
        if (PickInProgress) before.Order = draft::OrderBefore(state.Order);
        asked.CoachState = before;
        if (HomeTurnNow(facts) && !facts.ByHandBetween) {
            // Who lasts past this pick to the next: the home team takes
            // someone else now.
            asked.State = before;
            asked.State.Order = draft::NextOrder(before);
            asked.UntilPick = draft::NextPickOf(asked.State, state.HomeTeam);
        }
    }
    if (asked.UntilPick == 0 && !asked.CoachState) return std::nullopt;
    return asked;
}

void TCompanion::Refresh() {
    if (!PanelView) return;
    draft::TDraftState state = draft::SnapshotLeague(draft::LatestState());
    TPanelFacts facts = GatherPanelFacts(state, PickInProgress, draft::InstalledPickHistory(),
                                         static_cast<size_t>(PanelView->InnerHeight()));
    if (std::optional<TAsked> asked = AskFor(state, facts); !asked) {
        if (Asked && Worker) Worker->Cancel();
        Asked.reset();
        Survival.reset();
    } else if (!Asked || *Asked != *asked) {
        Asked = std::move(asked);
        Survival.reset();
        Submit();
    }
    // Below the heading and a blank line.
    constexpr int OverTop = 2;
    if (TPanelLines over =
            facts.Phase == TDraftPhase::Over && OverLines
                ? OverLines(PanelView->InnerWidth(), PanelView->InnerHeight() - OverTop)
                : TPanelLines{};
        !over.empty()) {
        over.insert(over.begin(), {{"Draft over", true}, {"", false}});
        over.resize(std::min(over.size(), static_cast<size_t>(PanelView->InnerHeight())));
        PanelView->SetLines(std::move(over));
        return;
    }
    const TPanelOdds odds = OddsFor(facts);
    const TPanelCoach coach = CoachFor(facts);
    // While the odds of a new state are worked out (a few milliseconds) the
    // panel keeps what it shows, so that a pick changes it once, facts and
    // odds together, instead of blanking the odds and writing them again.
    if ((odds.Kind == TPanelOdds::TKind::Pending || coach.Kind == TPanelCoach::TKind::Pending) &&
        !PanelView->Lines().empty()) {
        return;
    }
    PanelView->SetLines(
        LayOutPanel(facts, odds, PanelView->InnerWidth(), PanelView->InnerHeight(), coach));
}

TPanelOdds TCompanion::OddsFor(const TPanelFacts& f) const {
    TPanelOdds odds;
    if (CoachOn && HomeTurnNow(f)) {
        // The chance to last to the home team's following pick.
        if (!Asked || Asked->UntilPick == 0) {
            odds.Kind = TPanelOdds::TKind::None;
        } else if (!Survival || Survival->Runs == 0) {
            odds.Kind = TPanelOdds::TKind::Pending;
        } else {
            odds.Kind = TPanelOdds::TKind::Known;
            for (const TPanelPlayer& p : f.Best) {
                const auto i = static_cast<size_t>(p.Player);
                const int32_t still = i < Survival->Still.size() ? Survival->Still[i] : 0;
                odds.Percent.push_back(ShownPercent(still, Survival->Runs));
            }
        }
    } else if (HomeTurnNow(f)) {
        odds.Kind = TPanelOdds::TKind::Known;
        odds.Percent.assign(f.Best.size(), 100);
    } else if (!Simulated(f)) {
        odds.Kind = TPanelOdds::TKind::None;
    } else if (!Survival || Survival->Runs == 0) {
        odds.Kind = TPanelOdds::TKind::Pending;
    } else {
        odds.Kind = TPanelOdds::TKind::Known;
        for (const TPanelPlayer& p : f.Best) {
            const size_t i = static_cast<size_t>(p.Player);
            const int32_t still = i < Survival->Still.size() ? Survival->Still[i] : 0;
            odds.Percent.push_back(ShownPercent(still, Survival->Runs));
        }
    }
    return odds;
}

TPanelCoach TCompanion::CoachFor(const TPanelFacts& f) const {
    TPanelCoach coach;
    if (!CoachOn) return coach;
    coach.Kind = TPanelCoach::TKind::None;
    if (!Asked || !Asked->CoachState) return coach;
    if (!Survival) {
        coach.Kind = TPanelCoach::TKind::Pending;
        coach.Overall = f.HomeOverall;
        return coach;
    }
    if (!Survival->Coach) return coach;
    coach.Kind = TPanelCoach::TKind::Known;
    coach.Overall = Survival->Coach->Overall;
    // Only those likely there: the others' values are mostly the model's
    // pick in their place.
    const sim::TCoachAdvice& advice = *Survival->Coach;
    for (size_t i = 0; i < advice.Likely && i < advice.Candidates.size(); ++i) {
        const sim::TCandidate& c = advice.Candidates[i];
        if (c.Player < 1 || c.Player > Players.Count()) continue;
        const TPlayer& p = *Players[c.Player];
        coach.Candidates.push_back({p.Name.Str(), p.Position, p.Tier, c.Difference,
                                    c.DifferenceError, ShownPercent(c.There, advice.Runs)});
    }
    return coach;
}

void TCompanion::Submit() {
    if (!Worker) Worker = std::make_unique<tui::TBackgroundWorker>(Post);
    // The job owns its copies of the state and of what the coach needs; its
    // streams come from the program's seed. Its result comes back to the
    // loop inside the task it returns, and only the newest job's is shown.
    draft::TOpponents opponents = Opponents;
    if (opponents.Rank.empty()) opponents.Rank = draft::ModelRanks(PlayerDetails);
    sim::TCoachPlan coach;
    if (Asked->CoachState) {
        coach.Runs =
            opponents.Model == draft::TOpponentModel::Rank ? PanelCoachRunsRank : PanelCoachRuns;
        coach.Threads = PanelCoachThreads;
        coach.Seed = Asked->Seed;
        coach.Opponents = opponents;
        coach.Tier.push_back(0);
        for (int16_t i = 1; i <= Players.Count(); ++i) coach.Tier.push_back(Players[i]->Tier);
        coach.BaseValue = HomeRosterValue(Asked->CoachState->HomeTeam);
    }
    Worker->Submit([this, asked = *Asked, opponents = std::move(opponents),
                    coach = std::move(coach)](
                       const std::function<bool()>& superseded) -> tui::TBackgroundWorker::TTask {
        std::optional<TSurvival> survival = TSurvival{};
        if (asked.UntilPick != 0) {
            const int32_t runs =
                opponents.Model == draft::TOpponentModel::Rank ? SurvivalRunsRank : SurvivalRuns;
            survival = SimulateSurvival(asked.State, asked.UntilPick, runs, asked.Seed, superseded,
                                        opponents);
        }
        if (!survival) return {};
        if (asked.CoachState) {
            survival->Coach = sim::Coach(*asked.CoachState, coach, superseded);
            if (superseded()) return {};
        }
        return [this, survival = std::move(*survival)]() mutable {
            Survival = std::move(survival);
            Refresh();
        };
    });
}

}  // namespace shell
