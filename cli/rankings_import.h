#pragma once

// Turns a rankings export into the players of a league.
//
// The header is the first of the first few records that names a player
// column (rankings_columns.h); lines above it (a title) are passed over. A
// record whose every field is empty is no player, whatever its width; any
// other record must be as wide as the header. A name cell may hold "Name POS
// | TEAM"; without a position column it must. Positions: rankings_positions.h.
//
// The best players are kept, at most the table's 454: by tier, then rank,
// then line; a blank tier or rank comes after every given one, in file
// order, and is never a reason to skip. Tiers: with a tier column (1 the
// best), its tiers as they stand become 10, 9, ... when there are at most
// ten of them; with more, they are spread evenly over 10 to 1 (the i-th of n
// becomes 10 - floor(10 i / n)). Without one, the ranking is cut into ten
// groups of equal size, 10 the best. Names: rankings_names.h.
//
// Memory stays bounded by the players kept, whatever the number of rows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/rankings_columns.h"
#include "cli/rankings_positions.h"
#include "cli/rankings_reader.h"
#include "league/player_details.h"

namespace cli {

// The tiers 10 to 1 for the tiers of an export, given best first.
std::vector<int16_t> MapTiers(const std::vector<double>& exportTiers);

// The tiers 10 to 1 for a ranking of n players cut into ten equal groups.
std::vector<int16_t> CutIntoTiers(size_t n);

struct TImportSkip {
    int Line = 0;
    std::string Name;  // the full name, cleaned
    std::string Reason;
};

struct TImportedPlayer {
    std::string Name;  // at most 10 characters, no two alike
    int16_t Tier = 0;
    int16_t Position = 0;
    league::TPlayerDetail Detail;
};

// Skips listed one by one; those past are only counted.
inline constexpr size_t MaxListedSkips = 100;

struct TImportResult {
    std::optional<TRankingsError> Error;   // set: nothing is to be written
    bool HeaderFound = false;              // a header was recognised (set with an error too)
    int Read = 0;                          // players' records read
    std::vector<TImportedPlayer> Players;  // tier 10 first, best first
    std::vector<std::string> Lines;        // their player-file lines, "name,tier,position"
    std::vector<TImportSkip> Skips;        // the first MaxListedSkips
    int Skipped = 0;
    int LeftOut = 0;         // good records past the 454 kept
    std::string TierColumn;  // the header of the tier column; empty for none
    int ExportTiers = 0;     // how many tiers it held among the players kept
    std::string RankColumn;  // the header of the ranking's column; empty for the file's order
    TRankSource RankBy = TRankSource::FileOrder;
    int Unranked = 0;          // kept players with a blank rank
    int UtilityOnly = 0;       // skipped: only DH, UT or UTIL
    int TakenAsSp = 0;         // kept players whose P became SP
    int SeveralPositions = 0;  // kept players eligible at more than one position
    char Delimiter = ',';
};

struct TImportSettings {
    std::string RankColumn;  // --rank NAME; empty: the usual columns
};

// Takes the records one by one (the header first, as a reader gives them).
class TRankingsImporter {
  public:
    explicit TRankingsImporter(TImportSettings settings = {});
    ~TRankingsImporter();
    TRankingsImporter(const TRankingsImporter&) = delete;
    TRankingsImporter& operator=(const TRankingsImporter&) = delete;

    void Add(const TRankingsRecord& record);
    // The reading's own outcome: its error, if any, comes first.
    TImportResult Finish(const TRankingsText& read);

  private:
    struct TState;
    std::unique_ptr<TState> State;
};

TImportResult ImportRankings(const TRankingsText& text, const TImportSettings& settings = {});

// Reads and imports the file at path in one pass.
TImportResult ImportRankingsFile(const std::string& path, const TImportSettings& settings = {});

}  // namespace cli
