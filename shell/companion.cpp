#include "shell/companion.h"

#include "draft/draft_state.h"
#include "draft/pick_history.h"
#include "league/league_state.h"
#include "runtime/random.h"
#include "shell/companion_panel.h"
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

void TCompanion::Refresh() {
    if (!PanelView) return;
    draft::TDraftState state = draft::SnapshotLeague();
    TPanelFacts facts = GatherPanelFacts(state, PickInProgress, draft::InstalledPickHistory(),
                                         static_cast<size_t>(PanelView->InnerHeight()));
    if (!Simulated(facts)) {
        if (Asked && Worker) Worker->Cancel();
        Asked.reset();
        Survival.reset();
    } else if (const uint64_t seed = runtime::RandomSeed();
               !Asked || Asked->UntilPick != facts.HomeOverall || Asked->Seed != seed ||
               Asked->State != state) {
        Asked = TAsked{state, facts.HomeOverall, seed};
        Survival.reset();
        Submit();
    }
    const TPanelOdds odds = OddsFor(facts);
    // While the odds of a new state are worked out (a few milliseconds) the
    // panel keeps what it shows, so that a pick changes it once, facts and
    // odds together, instead of blanking the odds and writing them again.
    if (odds.Kind == TPanelOdds::TKind::Pending && !PanelView->Lines().empty()) return;
    PanelView->SetLines(
        LayOutPanel(facts, odds, PanelView->InnerWidth(), PanelView->InnerHeight()));
}

TPanelOdds TCompanion::OddsFor(const TPanelFacts& f) const {
    TPanelOdds odds;
    if (f.Phase != TDraftPhase::Over && f.HomeOverall != 0 && f.HomeOverall == f.Overall) {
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

void TCompanion::Submit() {
    if (!Worker) Worker = std::make_unique<tui::TBackgroundWorker>(Post);
    // The job owns its copy of the state; its streams come from the
    // program's seed. Its result comes back to the loop inside the task it
    // returns, and only the newest job's is shown.
    Worker->Submit([this, asked = *Asked, opponents = Opponents](
                       const std::function<bool()>& superseded) -> tui::TBackgroundWorker::TTask {
        std::optional<TSurvival> survival = SimulateSurvival(
            asked.State, asked.UntilPick, SurvivalRuns, asked.Seed, superseded, opponents);
        if (!survival) return {};
        return [this, survival = std::move(*survival)]() mutable {
            Survival = std::move(survival);
            Refresh();
        };
    });
}

}  // namespace shell
