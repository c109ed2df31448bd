#pragma once

// The keeper of the draft board: it opens the board window (the B key),
// keeps it up to date with the draft, and once the draft is over has its
// recap worked out on the background worker (simulated drafts of the league
// for each player's average pick), off the screen's path; the board window
// and the companion panel show the recap when it comes.

#include <functional>
#include <memory>
#include <optional>

#include "draft/draft_board.h"
#include "draft/opponents.h"
#include "sim/draft_recap.h"

namespace tui {
class TBackgroundWorker;
class TDeskTop;
}  // namespace tui

namespace shell {

class TBoardWindow;

class TBoardKeeper {
  public:
    // post hands a task to the loop's thread from the worker's (the
    // program's Post): a finished recap comes back in it and is shown.
    TBoardKeeper(tui::TDeskTop& desktop, std::function<void(std::function<void()>)> post);
    // Waits for a recap under way (a fraction of a second).
    ~TBoardKeeper();
    TBoardKeeper(const TBoardKeeper&) = delete;
    TBoardKeeper& operator=(const TBoardKeeper&) = delete;

    // Opens the board window over the desktop, or brings it to the front.
    void Open();
    // Takes the board from the live draft, asks for its recap once it is
    // over, takes a finished recap, and shows what changed. Cheap when
    // nothing did.
    void Refresh();
    // The opponent model the recap's simulated drafts pick by.
    void SetOpponents(draft::TOpponents opponents) { Opponents = std::move(opponents); }
    // Fits the window to the desktop's present size.
    void FollowDesktop();

    // The recap of the draft as it stands, once it is over: its values and
    // places at once, its steals and reaches when the simulation is done.
    const std::optional<sim::TDraftRecap>& Recap() const { return Current; }
    TBoardWindow* Window() const { return WindowView; }
    // Blocks until no recap is being worked out (for tests).
    void WaitForRecap();

  private:
    void Ask(const draft::TDraftBoard& board);

    tui::TDeskTop& Desktop;
    std::function<void(std::function<void()>)> Post;
    TBoardWindow* WindowView = nullptr;
    draft::TDraftBoard Board;
    std::optional<sim::TDraftRecap> Current;
    draft::TOpponents Opponents;
    // The board whose recap was asked for last.
    std::optional<draft::TDraftBoard> Asked;
    std::unique_ptr<tui::TBackgroundWorker> Worker;  // started at the first recap
};

}  // namespace shell
