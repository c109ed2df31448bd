#include "shell/application.h"

#include <algorithm>

#include "dialogs/option_dialogs.h"
#include "dialogs/pick_dialog.h"
#include "draft/clock.h"
#include "draft/live_opponents.h"
#include "draft/pick_history.h"
#include "draft/pick_hooks.h"
#include "draft/pick_log.h"
#include "league/league_state.h"
#include "league/player_file.h"
#include "league/settings_file.h"
#include "shell/board_colors.h"
#include "shell/board_keeper.h"
#include "shell/board_window.h"
#include "shell/commands.h"
#include "shell/companion.h"
#include "shell/load_command.h"
#include "shell/team_window.h"
#include "shell/undo_command.h"
#include "tui/desktop.h"
#include "tui/frame.h"
#include "tui/menu_bar.h"
#include "tui/message_box.h"
#include "tui/status_line.h"

namespace shell {

using namespace tui;

namespace {

// The draft engine calls up through these: the pick dialog for a manual
// pick, the team windows for a redraw.
class TShellHooks : public draft::TPickHooks {
  public:
    explicit TShellHooks(TCompanion& companion) : Companion(companion) {}
    void ManualPick() override {
        Companion.SetPickInProgress(true);
        dialogs::ManualPick();
        Companion.SetPickInProgress(false);
    }
    void RedrawRoster(int16_t team) override { shell::RedrawRoster(team); }

  private:
    TCompanion& Companion;
};

// A new draft (start-up, Restart, Load) empties every roster: all eight
// are drawn again.
class TRosterRedraw : public draft::THistoryListener {
  public:
    void DraftStarted() override { RedrawAllRosters(); }
    void TurnRecorded(const draft::TTurnRecord&) override {}
    void TurnUndone(const draft::TTurnRecord&) override {}
};

// After a new draft position only the titles change: each frame is redrawn,
// the rosters are not, and the windows keep their places on the desktop.
void RenameTeamWindows() {
    NameTeams();
    for (int16_t t = 1; t <= league::TeamCount; ++t) {
        if (TeamWindows[t]) TeamWindows[t]->Frame->DrawView();
    }
}

}  // namespace

TDraftApp::TDraftApp(TScreen& screen, const TStartOptions& options)
    : TApplication(screen), StartOptions(options) {
    // The first screen is drawn once, with everything on it in place.
    HoldDraws();
    Init();
    const uint64_t seed = league::InitLeague(StartOptions.Seed);
    CreateTeamWindows();
    league::LastSlot = 1;
    Companion = std::make_unique<TCompanion>(
        *Desktop, [this](std::function<void()> task) { Post(std::move(task)); });
    Companion->SetOpponents(StartOptions.Opponents, StartOptions.Coach);
    Companion->FollowDesktop();
    Board = std::make_unique<TBoardKeeper>(
        *Desktop, [this](std::function<void()> task) { Post(std::move(task)); });
    Board->SetOpponents(StartOptions.Opponents);
    Companion->SetOverLines([this](int width, int height) {
        return Board->Recap() ? PanelRecapLines(*Board->Recap(), width, height) : TPanelLines{};
    });
    Hooks = std::make_unique<TShellHooks>(*Companion);
    draft::InstallPickHooks(Hooks.get());
    draft::InstallPickHistory(&History);
    RosterRedraw = std::make_unique<TRosterRedraw>();
    History.AddListener(RosterRedraw.get());
    Opponents = std::make_unique<draft::TLiveOpponents>(StartOptions.Opponents);
    History.AddListener(Opponents.get());
    if (!StartOptions.LogFile.empty()) {
        Log = std::make_unique<draft::TPickLog>(StartOptions.LogFile, seed);
        History.AddListener(Log.get());
    }
    const char* loadProblem = LoadLeague();
    ReleaseDraws();
    if (loadProblem) MessageBox(loadProblem, mfError | mfOKButton);
    ReportLogFailure();
}

TDraftApp::~TDraftApp() {
    if (Log) History.RemoveListener(Log.get());
    History.RemoveListener(RosterRedraw.get());
    History.RemoveListener(Opponents.get());
    draft::InstallPickHooks(nullptr);
    draft::InstallPickHistory(nullptr);
    Board.reset();
    Companion.reset();
    for (int16_t t = 1; t <= league::TeamCount; ++t) TeamWindows[t] = nullptr;
}

void TDraftApp::CreateTeamWindows() {
    // Column by column: the top window, then the one below it.
    std::unique_ptr<TTeamWindow> made[league::TeamCount + 1];
    for (int16_t c = 0; c < 4; ++c) {
        for (int16_t team : {int16_t(c + 1), int16_t(c + 5)}) {
            made[team] = std::make_unique<TTeamWindow>(TeamWindowBounds(team), "", team + 10);
            TeamWindows[team] = made[team].get();
        }
    }
    NameTeams();
    // The teams after the home team first, then 1 to the home team, so the
    // home team's window ends in front and selected.
    for (auto t = static_cast<int16_t>(league::HomeTeam + 1); t <= league::TeamCount; ++t) {
        Desktop->Insert(std::move(made[t]));
    }
    for (int16_t t = 1; t <= league::HomeTeam; ++t) Desktop->Insert(std::move(made[t]));
}

const char* TDraftApp::LoadLeague() {
    if (StartOptions.League) {
        league::DataFileName = StartOptions.LeagueFile;
        league::AdoptPlayerTable(league::TPlayerFileContents(*StartOptions.League));
        draft::BeginDraft();
        return nullptr;
    }
    league::ReadSettings();
    const int16_t code = league::IniFound ? league::LoadPlayers() : league::LoadClean;
    // After a bad file there is no reset: PlayerCount stays 0, so Run picks
    // nobody until Restart or a Load starts a draft over what was read.
    if (code == league::LoadClean) {
        draft::BeginDraft();
        return nullptr;
    }
    return code == league::LoadCannotOpen ? "Cannot Open Data File " : "Error Reading Data File";
}

std::unique_ptr<TMenuBar> TDraftApp::InitMenuBar(const TRect& bounds) {
    TRect r = bounds;
    r.B.Y = r.A.Y + 1;
    return std::make_unique<TMenuBar>(
        r,
        NewMenu(NewSubMenu("~F~ile", hcNoContext,
                           NewMenu(NewItem("~L~oad", "", kbNoKey, cmLoad, hcLoad),
                                   NewItem("E~x~it", "", kbNoKey, cmExitApp, hcExit))),
                NewSubMenu("~R~un", hcNoContext,
                           NewMenu(NewItem("~R~un", "F8", kbF8, cmRun, hcRun),
                                   NewItem("~P~ause", "F9", kbF9, cmPause, hcPause),
                                   NewItem("~R~estart", "", kbNoKey, cmRestart, hcRestart))),
                NewSubMenu("~O~ptions", hcNoContext,
                           NewMenu(NewItem("~H~ome Team ...", "", kbNoKey, cmHomeTeam, hcHomeTeam),
                                   NewItem("~P~layer Listings ...", "", kbNoKey, cmPlayerListings,
                                           hcPlayerListings),
                                   NewItem("~S~peed ...", "", kbNoKey, cmSpeed, hcSpeed),
                                   NewItem("~L~eague Type ...", "", kbNoKey, cmLeagueType,
                                           hcLeagueType)))));
}

std::unique_ptr<TStatusLine> TDraftApp::InitStatusLine(const TRect& bounds) {
    TRect r = bounds;
    r.A.Y = r.B.Y - 1;
    auto hint = [](uint16_t ctx, const char* text) {
        return NewStatusDef(ctx, ctx, {NewStatusKey(text, kbNoKey, cmHint)});
    };
    return std::make_unique<TStatusLine>(
        r, std::vector<TStatusDef>{
               NewStatusDef(0, 0,
                            {NewStatusKey("~F6~ Next Window", kbF6, cmNext),
                             NewStatusKey("~F8~ Run", kbF8, cmRun),
                             NewStatusKey("~F9~ Pause", kbF9, cmPause),
                             NewStatusKey("~F10~ Menu", kbF10, cmMenu)}),
               hint(hcLoad, "Load new data file"),
               hint(hcPlayerListings, "Change the way undrafted players are listed"),
               hint(hcRun, "Begin or continue draft"),
               hint(hcPause, "Pause draft temporarily"),
               hint(hcRestart, "Restart draft"),
               hint(hcSpeed, "Change the speed at which the draft progresses"),
               hint(hcHomeTeam, "Change the team which you control"),
               hint(hcLeagueType, "Choose between Standard or Perennial league drafts"),
               hint(hcExit, "Quit Pellmora and return to DOS"),
           });
}

void TDraftApp::ReportLogFailure() {
    // Once, the first time a line could not be written; the draft goes on
    // without the log.
    if (Log && Log->TakeFailure()) MessageBox("Cannot Write Pick Log", mfError | mfOKButton);
}

void TDraftApp::GetEvent(TEvent& event) {
    draft::PollClock();
    ReportLogFailure();
    TApplication::GetEvent(event);
}

void TDraftApp::HandleEvent(TEvent& event) {
    TApplication::HandleEvent(event);
    // Backspace, which nothing else on the desktop takes, undoes a pick.
    // Menus and dialogs run modal loops of their own and never pass it here.
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kbBack) {
        UndoCommand();
        ClearEvent(event);
        return;
    }
    // B, which nothing else on the desktop takes, opens the draft board.
    if (event.What == evKeyDown &&
        (event.KeyDown.CharCode == U'b' || event.KeyDown.CharCode == U'B')) {
        Board->Open();
        ClearEvent(event);
        return;
    }
    if (event.What != evCommand) return;
    switch (event.Message.Command) {
        case cmLoad:
            LoadDataFile(StartOptions.League ? league::TSettingsFile::Leave
                                             : league::TSettingsFile::Write);
            break;
        case cmExitApp:
            EndModal(cmQuit);
            break;
        case cmRun:
            draft::StartClock();
            break;
        case cmPause:
            league::DraftRunning = false;
            break;
        case cmRestart:
            league::DraftRunning = false;
            draft::BeginDraft();
            break;
        // After each option dialog the pick log notes what a replay needs.
        case cmHomeTeam:
            if (dialogs::DraftPositionDialog()) RenameTeamWindows();
            draft::OptionsChanged();
            break;
        case cmPlayerListings:
            dialogs::ListingsDialog();
            draft::OptionsChanged();
            break;
        case cmSpeed:
            dialogs::SpeedDialog();
            draft::OptionsChanged();
            break;
        case cmLeagueType:
            dialogs::LeagueTypeDialog();
            draft::OptionsChanged();
            break;
        default:
            break;
    }
    ClearEvent(event);
}

bool TDraftApp::Valid(uint16_t) {
    return true;
}

void TDraftApp::Idle() {
    TApplication::Idle();
    if (Board) Board->Refresh();
    if (Companion) Companion->Refresh();
}

void TDraftApp::ChangeBounds(const TRect& bounds) {
    TApplication::ChangeBounds(bounds);
    if (Companion) Companion->FollowDesktop();
    if (Board) Board->FollowDesktop();
}

const TPalette* TDraftApp::GetPalette() const {
    return &ProgramPalette(Mode());
}

int TDraftApp::IdleWaitMs() {
    // While the clock runs, wake when the next pick falls due, so that it is
    // made on time without the loop turning in between; with the clock
    // stopped (also while the home team's dialog waits) nothing is timed.
    if (!league::DraftRunning) return WaitMs;
    int toPick = static_cast<int>(draft::CentisecondsToPick()) * 10;
    return WaitMs == NoTimeLimit ? toPick : std::min(WaitMs, toPick);
}

}  // namespace shell
