#pragma once

// The player data file: one player a line, "name,tier,position", at most 16
// characters a line, the lines grouped by tier from 10 down to 1. One reader
// serves the start-up load, the check of a chosen file and the Load command.
//
// A line's checks run in the order of the load codes, each failing check
// setting its code over an earlier one (a line with no comma thus ends as
// LoadBadTier, its tier field being empty). Numbers are any number of leading
// blanks, an optional + or -, then decimal digits or $ and hexadecimal digits,
// and nothing after; the value must fit 16 bits. A tier must lie from 1 to 10.
//
// A file is read into a fresh table. The Load command swaps it in only when
// the whole file read cleanly; the start-up load keeps what a bad file gave.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/league_state.h"
#include "league/player_details.h"

namespace league {

// Load codes: 0 clean, 1 the file cannot be opened, 2 to 5 the first bad line.
inline constexpr int16_t LoadClean = 0;
inline constexpr int16_t LoadCannotOpen = 1;
inline constexpr int16_t LoadLineTooLong = 2;   // more than 16 characters
inline constexpr int16_t LoadMissingComma = 3;  // no first or no second comma
inline constexpr int16_t LoadBadTier = 4;       // no number, or outside 1 to 10
inline constexpr int16_t LoadBadPosition = 5;   // no 16-bit number
// A 455th line that would be accepted: the table has no room for it, so the
// file is refused with the code of an over-long line.
inline constexpr int16_t LoadTooManyPlayers = LoadLineTooLong;
// A read that fails with an I/O error: the file is as bad as one with a bad
// line, never a reason to end the program. The line under way is not taken.
inline constexpr int16_t LoadReadFailed = LoadLineTooLong;

inline constexpr size_t MaxLineChars = 16;

// One line taken apart.
struct TPlayerLine {
    int16_t Code = LoadClean;
    TName Name;            // cut to 10 characters
    int16_t Tier = 0;      // set when the tier field was accepted
    int16_t Position = 0;  // 0 when the position field is no number
    bool Counted = false;  // the tier was accepted: the line is counted in TierCount
    bool Stored = false;   // the line makes a record (clean, or a bad position)
};

TPlayerLine ParsePlayerLine(std::string_view line);

// What one reading of a file gives. On a bad line the table and the counters
// hold the lines before it, and for a bad position that line too, with
// Position 0 (no record past the 454th is ever made).
struct TPlayerFileContents {
    int16_t Code = LoadClean;
    bool ReadFailed = false;  // Code is LoadReadFailed for an I/O error, not a long line
    TTierCounts TierCount{};
    TPlayerTable Players;
    TPlayerDetails Details;  // one entry a record
};

TPlayerFileContents ReadPlayerFile(const std::string& path);

// Reads the file at path under the same rules and stores nothing.
int16_t CheckPlayerFile(const std::string& path);

// The start-up load: reads DataFileName. When it cannot be opened, nothing
// changes. Otherwise the table and TierCount become what the reading gave,
// on a bad line the lines before it (and a bad position's line, with
// Position 0). PlayerCount is left at 0: no draft covers those records until
// ResetDraft, which a clean load's caller calls at once and a bad one's only
// on Restart or a Load.
int16_t LoadPlayers();

// Makes contents the league's player table, details and counters, with
// PlayerCount to match; the old records are released.
void AdoptPlayerTable(TPlayerFileContents&& contents);

enum class TReloadResult {
    Loaded,                  // the new league is in; the settings name it
    LoadedSettingsNotSaved,  // the new league is in; the settings could not be written
    BadFile,                 // the file did not read cleanly; nothing changed
};

// The screen-free core of the Load command for the file the user chose.
// A bad file changes nothing. A good one is named in the settings file,
// becomes DataFileName (as an absolute path) and replaces the league; the
// caller then begins a draft over it (draft::BeginDraft). DraftRunning is
// left as it was. The check and the load are
// one reading, so a file that changes in between cannot be half taken. With
// TSettingsFile::Leave the settings file is not written (a run that was
// given its league on the command line).
enum class TSettingsFile { Write, Leave };
TReloadResult ReloadLeague(const std::string& chosenPath,
                           TSettingsFile settings = TSettingsFile::Write);

}  // namespace league
