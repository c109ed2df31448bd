#pragma once

#include "league/player_file.h"

namespace shell {

// File, Load: the user chooses a player file; a file that reads cleanly
// replaces the league, is remembered in the settings file, and the draft
// starts afresh (a running clock keeps running). A file that does not read
// cleanly changes nothing and says so. With TSettingsFile::Leave nothing is
// remembered.
void LoadDataFile(league::TSettingsFile settings = league::TSettingsFile::Write);

}  // namespace shell
