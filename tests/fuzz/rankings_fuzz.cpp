// Feeds random bytes to the rankings reader and the import behind it: the
// bytes read in pieces must read as they do whole, a refused text keeps no
// records, and every player line made must pass the player-file reader.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cli/rankings_import.h"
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
    int16_t tier = league::TierTop;
    for (const std::string& text : result.Lines) {
        Require(unicode::CountChars(text) <= league::MaxLineChars, "16 characters a line");
        const league::TPlayerLine parsed = league::ParsePlayerLine(text);
        Require(parsed.Code == league::LoadClean, "a line the player file takes");
        Require(parsed.Tier <= tier, "tiers from 10 down");
        tier = parsed.Tier;
    }
    return 0;
}
