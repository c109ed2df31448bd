/*
 * Turns a header row into column numbers. FindColumns reduces each header cell with HeaderKey,
 * looks the results up in the lists of accepted names, and then settles which column gives the
 * ranking and in which direction it runs. A column that is not found stays -1.
 */
#include "cli/rankings_columns.h"

#include <algorithm>
#include <span>

namespace cli {

namespace {

using TNames = std::span<const std::string_view>;

// These lists are compared with what HeaderKey returns, so an entry must be lower-case letters and
// digits only; one with a blank or a capital would never match.
constexpr std::string_view NameKeys[] = {"player", "name", "playername", "fullname"};
constexpr std::string_view PositionKeys[] = {"position", "positions", "pos", "eligiblepositions",
                                             "eligibility"};
constexpr std::string_view TeamKeys[] = {"team", "tm", "mlbteam"};
constexpr std::string_view TierKeys[] = {"tier", "tiers"};
constexpr std::string_view RankKeys[] = {"rank", "rk", "overall", "ecr"};
constexpr std::string_view AdpKeys[] = {"adp", "averagedraftposition"};
constexpr std::string_view ValueKeys[] = {"dollars", "value", "auctionvalue"};

// The names are the outer loop, so the list's order beats the file's: with Pos in column 0 and
// Position in column 3 the answer is 3.
int Find(const std::vector<std::string>& keys, TNames names) {
    for (std::string_view name : names) {
        auto found = std::find(keys.begin(), keys.end(), name);
        if (found != keys.end()) return static_cast<int>(found - keys.begin());
    }
    return -1;
}

}  // namespace

std::string HeaderKey(std::string_view header) {
    std::string key;
    for (char c : header) {
        if (c >= 'A' && c <= 'Z') {
            key += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            key += c;
        }
    }
    // Applies when no letter or digit was found, so "$" becomes dollars but "$ Value" stays value.
    if (key.empty() && header.find('$') != std::string_view::npos) key = "dollars";
    return key;
}

TColumns FindColumns(const std::vector<std::string>& header, std::string_view rankName) {
    std::vector<std::string> keys;
    keys.reserve(header.size());
    for (const std::string& field : header) keys.push_back(HeaderKey(field));
    TColumns columns;
    columns.Name = Find(keys, NameKeys);
    columns.Position = Find(keys, PositionKeys);
    columns.Team = Find(keys, TeamKeys);
    columns.Tier = Find(keys, TierKeys);
    columns.Adp = Find(keys, AdpKeys);
    const int value = Find(keys, ValueKeys);
    if (!rankName.empty()) {
        const std::string key = HeaderKey(rankName);
        columns.RankBy = TRankSource::Named;
        const std::string_view named[] = {key};
        columns.RankColumn = Find(keys, named);
        // A column named by the user still runs highest first when its key is one of the value
        // names, as with --rank Dollars.
        columns.HighestFirst =
            std::find(std::begin(ValueKeys), std::end(ValueKeys), key) != std::end(ValueKeys);
    } else if (const int rank = Find(keys, RankKeys); rank >= 0) {
        columns.RankBy = TRankSource::Rank;
        columns.RankColumn = rank;
    } else if (columns.Adp >= 0) {
        columns.RankBy = TRankSource::Adp;
        columns.RankColumn = columns.Adp;
    } else if (value >= 0) {
        columns.RankBy = TRankSource::Value;
        columns.RankColumn = value;
        columns.HighestFirst = true;
    }
    return columns;
}

}  // namespace cli
