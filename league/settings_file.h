#pragma once

// The settings file, pellmora.ini in the directory current at start-up: one
// line naming the player data file, read at start-up and rewritten by every
// Load command whose file read cleanly. The line is the file's bare name when
// it lies in that directory, else its absolute path.

#include <optional>
#include <string>

namespace league {

inline constexpr const char* IniBareName = "pellmora.ini";

// Sets CurrentDir (the real current directory) and IniFileName (CurrentDir/
// pellmora.ini). When the settings file can be opened, reads its first line:
// an absolute path is taken as it stands, anything else is joined to
// CurrentDir; DataFileName := that path and IniFound := True. Otherwise
// (there is none, or it is no regular file) only IniFound := False. A
// byte-order mark and any line end are understood; an empty line gives
// CurrentDir + "/", which names no file that can be read. A read that fails
// once the file is open ends the program with the run-time error report.
void ReadSettings();

// The player file that the settings file in dir names, by the same rules,
// without touching the league: nothing when there is no settings file that
// can be opened.
std::optional<std::string> SettingsDataFile(const std::string& dir);

// Rewrites the settings file at IniFileName to name chosenPath, followed by
// CR LF. The new file is written beside it and renamed over it, so the old
// content stays whole until the new one is complete; a settings file that is
// a symlink is written through the link, beside and over its target. False
// when the write failed (a read-only directory, a full disk, a settings file
// that is no regular file) or when one line cannot hold the name (it has a
// CR, an LF or a Ctrl-Z in it); the program carries on.
bool WriteSettings(const std::string& chosenPath);

// The line WriteSettings writes for chosenPath: its bare name when it lies in
// CurrentDir, else its absolute path.
std::string SettingsLineFor(const std::string& chosenPath);

}  // namespace league
