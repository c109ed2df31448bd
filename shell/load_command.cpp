/*
 * Asks for a player file in a modal dialog, passes the chosen name to the league reload, and lets
 * its result decide whether the draft restarts and which error box appears.
 */
#include "shell/load_command.h"

#include <memory>

#include "draft/pick_history.h"
#include "league/player_file.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/file_dialog.h"
#include "tui/message_box.h"
#include "tui/program.h"

namespace shell {

using namespace tui;

void LoadDataFile(league::TSettingsFile settings) {
    auto dialog =
        std::make_unique<TFileDialog>("*.csv", "Open a File", "~N~ame", fdOpenButton, 100);
    if (Desktop->ExecView(*dialog) == cmCancel) return;
    switch (league::ReloadLeague(dialog->GetFileName(), settings)) {
        case league::TReloadResult::BadFile:
            MessageBox("Error Reading Data File", mfError | mfOKButton);
            break;
        // Only the settings write failed: the new league is already in place, so the draft must
        // restart here too, before the message box waits for an answer.
        case league::TReloadResult::LoadedSettingsNotSaved:
            draft::BeginDraft();
            MessageBox("Cannot Write Settings File", mfError | mfOKButton);
            break;
        case league::TReloadResult::Loaded:
            draft::BeginDraft();
            break;
    }
}

}  // namespace shell
