// Feeds random bytes to the rankings reader and the import behind it: the
// bytes read in pieces must read as they do whole (the delimiter chosen
// alike), a refused text keeps no records, every player line made must pass
// the player-file reader with its name whole, and no two players share a name.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "cli/rankings_import.h"
#include "cli/rankings_league.h"
#include "cli/rankings_reader.h"
#include "league/player_file.h"
#include "unicode/utf8.h"

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

bool SameText(const cli::TRankingsText& a, const cli::TRankingsText& b) {
    if (a.Error.has_value() != b.Error.has_value()) return false;
    if (a.Delimiter != b.Delimiter) return false;
    if (a.Error) return a.Error->Line == b.Error->Line && a.Error->Message == b.Error->Message;
    if (a.Records.size() != b.Records.size()) return false;
    for (size_t i = 0; i < a.Records.size(); ++i) {
        if (a.Records[i].Line != b.Records[i].Line || a.Records[i].Fields != b.Records[i].Fields) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the pieces the rest is fed in.
    const size_t piece = 1 + data[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const cli::TRankingsText whole = cli::ParseRankings(bytes);
    cli::TRankingsParser parser;
    for (size_t pos = 0; pos < bytes.size(); pos += piece) parser.Feed(bytes.substr(pos, piece));
    Require(SameText(whole, parser.Finish()), "pieces read as the whole");

    if (whole.Error) {
        Require(whole.Records.empty(), "a refused text keeps no records");
        Require(!whole.Error->Message.empty(), "a refusal says why");
    }
    int line = 0;
    for (const cli::TRankingsRecord& record : whole.Records) {
        Require(record.Line > line, "records in the order of their lines");
        line = record.Line;
        // Its fields and the separators between them.
        size_t bytesInRecord = record.Fields.empty() ? 0 : record.Fields.size() - 1;
        for (const std::string& field : record.Fields) bytesInRecord += field.size();
        Require(bytesInRecord <= cli::MaxRecordBytes, "records within their bound");
    }

    const cli::TImportResult result = cli::ImportRankings(whole);
    Require(result.Error.has_value() == result.Lines.empty(), "lines exactly when no error");
    Require(result.Lines.size() <= static_cast<size_t>(league::MaxPlayers), "at most 454 lines");
    Require(result.Players.size() == result.Lines.size(), "a line for every player");
    int16_t tier = league::TierTop;
    std::set<std::string> names;
    std::set<int16_t> ranks;
    for (size_t i = 0; i < result.Lines.size(); ++i) {
        const std::string& text = result.Lines[i];
        const cli::TImportedPlayer& player = result.Players[i];
        Require(unicode::CountChars(text) <= league::MaxLineChars, "16 characters a line");
        const league::TPlayerLine parsed = league::ParsePlayerLine(text);
        Require(parsed.Code == league::LoadClean, "a line the player file takes");
        Require(parsed.Tier <= tier, "tiers from 10 down");
        tier = parsed.Tier;
        Require(parsed.Name == player.Name, "the name read back whole");
        Require(!player.Name.empty() && player.Name.back() != ' ',
                "a name, with no blank at its end");
        Require(names.insert(player.Name).second, "no two players share a name");
        Require(ranks.insert(player.Detail.Rank).second, "no two players share a rank");
        Require(
            !player.Detail.Positions.empty() && player.Detail.Positions.front() == player.Position,
            "his own position first among the eligible");
    }
    Require(ranks.empty() ||
                (*ranks.begin() == 1 && *ranks.rbegin() == static_cast<int16_t>(ranks.size())),
            "ranks from 1 on");

    // The league made in memory is the one the player file would give.
    const league::TPlayerFileContents league = cli::LeagueFromImport(result);
    Require(league.Players.Count() == static_cast<int>(result.Lines.size()) &&
                league.Details.Count() == league.Players.Count(),
            "a record and details for every line");
    for (int i = 1; i <= league.Players.Count(); ++i) {
        const league::TPlayerLine parsed = league::ParsePlayerLine(result.Lines[i - 1]);
        Require(league.Players[i]->Name == parsed.Name && league.Players[i]->Tier == parsed.Tier &&
                    league.Players[i]->Position == parsed.Position,
                "the league in memory as the player file reads it");
    }
    return 0;
}
