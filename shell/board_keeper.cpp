/*
 * Builds a fresh board from the live draft on each Refresh and compares it with the one kept; a
 * difference discards the old recap. Once the draft is over, a recap without average picks is made
 * at once, and a worker job later replaces it with one based on simulated drafts. Asked remembers
 * the board last submitted, so repeated Refresh calls don't submit it again. The desktop owns the
 * window, and WindowView is cleared through its Closed callback.
 */
#include "shell/board_keeper.h"

#include "draft/clock.h"
#include "draft/draft_state.h"
#include "draft/engine.h"
#include "draft/pick_history.h"
#include "league/league_state.h"
#include "league/player_file.h"
#include "runtime/random.h"
#include "shell/board_window.h"
#include "tui/background_worker.h"
#include "tui/desktop.h"

namespace shell {

namespace {

// No turn will come: the order has passed the last round, or nobody left
// fits any team.
bool Over(const draft::TDraftState& state) {
    const draft::TOrder next = draft::NextOrder(state);
    return draft::OrderOver(next) ||
           draft::TurnOutcomeFor(state, next.CurrentTeam) == draft::TOutcome::Over;
}

draft::TDraftBoard LiveBoard() {
    const draft::TPickHistory* history = draft::InstalledPickHistory();
    static const std::vector<draft::TTurnRecord> none;
    return draft::BoardOfTurns(history ? history->Turns() : none, league::Players, league::HomeTeam,
                               Over(draft::SnapshotLeague()));
}

}  // namespace

TBoardKeeper::TBoardKeeper(tui::TDeskTop& desktop, std::function<void(std::function<void()>)> post)
    : Desktop(desktop), Post(std::move(post)) {}

TBoardKeeper::~TBoardKeeper() {
    // The window can outlive the keeper, and its destructor would then call Open's lambda on a
    // keeper that is gone.
    if (WindowView) WindowView->Closed = nullptr;
}

void TBoardKeeper::Open() {
    if (!WindowView) {
        auto window = std::make_unique<TBoardWindow>(BoardWindowBounds(Desktop.Size));
        window->Closed = [this] { WindowView = nullptr; };
        WindowView = Desktop.Insert(std::move(window));
    } else {
        WindowView->Select();
    }
    WindowView->Show(Board, Current);
    Refresh();
}

void TBoardKeeper::FollowDesktop() {
    if (WindowView) WindowView->Locate(BoardWindowBounds(Desktop.Size));
}

void TBoardKeeper::WaitForRecap() {
    if (Worker) Worker->WaitIdle();
}

void TBoardKeeper::Refresh() {
    draft::TDraftBoard board = LiveBoard();
    if (board != Board) {
        Board = std::move(board);
        Current.reset();
    }
    if (!Board.Over) {
        if (Asked && Worker) Worker->Cancel();
        Asked.reset();
    } else {
        if (!Current) Current = sim::MakeRecap(Board, {}, 0);
        // An empty Asked differs from every board, so a draft that was undone, refreshed and
        // finished again gets a new job.
        if (Asked != Board) Ask(Board);
    }
    if (WindowView) WindowView->Show(Board, Current);
}

void TBoardKeeper::Ask(const draft::TDraftBoard& board) {
    Asked = board;
    // The job owns copies of the league it simulates and of the board; the
    // program's seed makes the figures those of the headless command for
    // the logged draft.
    league::TPlayerFileContents league;
    league.Players = league::Players;
    league.TierCount = league::TierCount;
    sim::TRecapPlan plan;
    plan.Seed = runtime::RandomSeed();
    plan.HomeTeam = board.HomeTeam;
    plan.Opponents = Opponents;
    if (!Worker) Worker = std::make_unique<tui::TBackgroundWorker>(Post);
    // The simulation itself touches no member: this is only passed on to the returned task, which
    // runs on the loop's thread, where Board and Current need no lock.
    Worker->Submit([this, board, league = std::move(league),
                    plan](const std::function<bool()>&) -> tui::TBackgroundWorker::TTask {
        const std::vector<double> average = sim::SimulatedAveragePicks(league, plan);
        return [this, board, recap = sim::MakeRecap(board, average, plan.Drafts)] {
            // The draft may have been undone or restarted during the simulation; a recap of
            // another board is dropped.
            if (board != Board) return;
            Current = recap;
            if (WindowView) WindowView->Show(Board, Current);
        };
    });
}

}  // namespace shell
