#pragma once

#include <memory>

#include "draft/pick_history.h"
#include "draft/start_options.h"
#include "tui/program.h"
#include "tui/wakeup.h"

namespace draft {
class TLiveOpponents;
class TPickHooks;
class TPickLog;
}  // namespace draft

namespace shell {

using draft::TStartOptions;

class TBoardKeeper;
class TCompanion;

// The draft program: the menu bar, the status line, the eight team windows
// and the league. Its GetEvent polls the draft clock before every event
// fetch, in every modal loop, so the draft goes on behind menus and dialogs.
class TDraftApp : public tui::TApplication {
  public:
    // Builds the screen and loads the league named by the settings file.
    // options holds what the command line asked for; by default nothing.
    explicit TDraftApp(tui::TScreen& screen, const TStartOptions& options = {});
    ~TDraftApp() override;

    void GetEvent(tui::TEvent& event) override;
    void HandleEvent(tui::TEvent& event) override;
    bool Valid(uint16_t command) override;
    int IdleWaitMs() override;
    void Idle() override;
    void ChangeBounds(const tui::TRect& bounds) override;
    // The framework's palette and the draft board's colours past it.
    const tui::TPalette* GetPalette() const override;
    std::unique_ptr<tui::TMenuBar> InitMenuBar(const tui::TRect& bounds) override;
    std::unique_ptr<tui::TStatusLine> InitStatusLine(const tui::TRect& bounds) override;

  private:
    void CreateTeamWindows();
    // Reads the league and starts its draft; the message of a failure, or
    // nullptr.
    const char* LoadLeague();
    void ReportLogFailure();

    std::unique_ptr<draft::TPickHooks> Hooks;
    TStartOptions StartOptions;
    draft::TPickHistory History;
    std::unique_ptr<draft::TPickLog> Log;                   // with --log only
    std::unique_ptr<draft::THistoryListener> RosterRedraw;  // at a new draft
    std::unique_ptr<draft::TLiveOpponents> Opponents;
    // The panel beside the team windows on a wide terminal; its worker
    // hands its results back through Post.
    std::unique_ptr<TCompanion> Companion;
    // The draft board (the B key) and its recap.
    std::unique_ptr<TBoardKeeper> Board;

  public:
    TCompanion* CompanionForTests() const { return Companion.get(); }
    TBoardKeeper* BoardForTests() const { return Board.get(); }
};

}  // namespace shell
