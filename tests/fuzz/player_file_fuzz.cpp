// Feeds random bytes to the player-file reader: the bytes become a file,
// which the check, the table reader and the league's load all read; they
// must agree, and what they store must hold to the table's rules.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "draft/clock.h"
#include "draft/pick_history.h"
#include "draft/picks.h"
#include "league/league_state.h"
#include "league/player_file.h"
#include "unicode/utf8.h"

namespace {

using namespace league;

// The process id in the name keeps fuzz processes running side by side from overwriting each
// other's file; within one process the same path is reused for each input.
const std::string& FuzzFile() {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("pellmora-fuzz-" + std::to_string(::getpid()) + ".csv"))
                                        .string();
    return path;
}

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Serves both the reader's own table and the league's globals. Tiers index the counters directly,
// so cells 0 and TierTop + 1 lie outside the valid range and have to stay zero.
void CheckTable(const TTierCounts& counts, const TPlayerTable& players) {
    Require(players.Count() <= MaxPlayers, "at most 454 records");
    Require(counts[0] == 0 && counts[TierTop + 1] == 0, "no tier 0 or 11");
    int total = 0;
    for (int tier = 1; tier <= TierTop; ++tier) total += counts[tier];
    Require(total == players.Count(), "the counters count the records");
    for (int i = 1; i <= players.Count(); ++i) {
        const TPlayer& player = *players[i];
        Require(player.Tier >= 1 && player.Tier <= TierTop, "tiers from 1 to 10");
        Require(player.Name.Length() <= NameLength, "names of at most 10 characters");
        Require(unicode::CountChars(player.Name.Str()) == player.Name.Length(), "name length");
        Require(!player.Drafted, "nobody drafted");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs on the first input alone, so league state carries over from one
    // input to the next.
    static const bool ready = [] {
        InitLeague();
        return true;
    }();
    (void)ready;

    const std::string& path = FuzzFile();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    // One line on its own.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TPlayerLine line = ParsePlayerLine(bytes);
    // Parsing opens no file, so LoadCannotOpen can't come from a line.
    Require(line.Code >= LoadClean && line.Code <= LoadBadPosition && line.Code != LoadCannotOpen,
            "a line's code");
    Require(!line.Stored || (line.Tier >= 1 && line.Tier <= TierTop), "a stored line's tier");

    // The whole file, three ways.
    const TPlayerFileContents contents = ReadPlayerFile(path);
    Require(contents.Code != LoadCannotOpen && contents.Code <= LoadBadPosition, "a file's code");
    CheckTable(contents.TierCount, contents.Players);
    Require(CheckPlayerFile(path) == contents.Code, "the check agrees with the reader");

    // Emptied by hand so that records left by the preceding input can't pass for what this load
    // stored.
    Players.Clear();
    TierCount.Fill(0);
    DataFileName = path;
    const int16_t code = LoadPlayers();
    Require(code == contents.Code, "the load agrees with the reader");
    CheckTable(TierCount, Players);
    Require(Players.Count() == contents.Players.Count(), "the load keeps what the reader read");
    // An earlier input may have left a draft behind, so this also shows that a load puts the count
    // back to 0.
    Require(PlayerCount == 0, "no draft covers the records before ResetDraft");

    // A draft can start on whatever was loaded.
    draft::BeginDraft();
    // The computer picks for team 1 whatever turn BeginDraft left. Nothing is checked afterwards:
    // the pick just has to return, even with an empty table or positions outside the groups.
    CurrentTeam = 1;
    draft::ComputerPick();

    std::remove(path.c_str());
    return 0;
}
