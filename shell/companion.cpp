#include "shell/companion.h"

#include "league/league_state.h"
#include "shell/companion_panel.h"
#include "tui/desktop.h"

namespace shell {

using namespace league;

namespace {

// What the odds depend on: the turn on the clock, the home team's next
// turn, the player table with who is drafted, and the rosters.
std::vector<int16_t> OddsKey(const TPanelFacts& f) {
    std::vector<int16_t> key = {f.Overall, f.HomeOverall, f.HomeTeam, PlayerCount};
    key.reserve(key.size() + 3 * static_cast<size_t>(PlayerCount) + TeamCount * SlotCount);
    for (int16_t i = 1; i <= PlayerCount; ++i) {
        const TPlayer& p = *Players[i];
        key.insert(key.end(), {p.Tier, p.Position, static_cast<int16_t>(p.Drafted)});
    }
    for (int16_t t = 1; t <= TeamCount; ++t) {
        for (int s = 1; s <= SlotCount; ++s) key.push_back(Rosters[t][s]->Filled);
    }
    return key;
}

// The odds can be simulated: the draft goes on, the home team has a turn
// to come, some turn lies before it, and none of those is made by hand.
bool Simulated(const TPanelFacts& f) {
    return f.Phase != TDraftPhase::Over && f.HomeOverall != 0 && f.HomeOverall != f.Overall &&
           !f.ByHandBetween;
}

}  // namespace

TCompanion::TCompanion(tui::TDeskTop& desktop, uint64_t seed, std::function<void()> wake)
    : Desktop(desktop), Seed(seed), Wake(std::move(wake)) {}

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
                        ? static_cast<TCompanionPanel*>(
                              Desktop.InsertBefore(std::move(panel), Desktop.At(static_cast<size_t>(back))))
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
    if (Worker) {
        if (std::optional<TOddsWorker::TResult> done = Worker->Take()) {
            // A result for an older state is dropped.
            if (done->Generation == Generation) Survival = std::move(done->Survival);
        }
    }
    TPanelFacts facts = GatherPanelFacts(PickInProgress, static_cast<size_t>(PanelView->InnerHeight()));
    if (Simulated(facts)) {
        std::vector<int16_t> key = OddsKey(facts);
        if (key != AskedKey) {
            AskedKey = std::move(key);
            Survival.reset();
            Submit(facts);
        }
    } else {
        AskedKey.clear();
        Survival.reset();
    }
    PanelView->SetLines(LayOutPanel(facts, OddsFor(facts), PanelView->InnerHeight()));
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

void TCompanion::Submit(const TPanelFacts& facts) {
    if (!Worker) Worker = std::make_unique<TOddsWorker>(Wake);
    ++Generation;
    (void)facts;
    Worker->Submit(Generation, [](const std::function<bool()>&) -> std::optional<TSurvival> {
        return TSurvival{};
    });
}

}  // namespace shell
