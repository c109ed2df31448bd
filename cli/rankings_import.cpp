#include "cli/rankings_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "league/league_state.h"
#include "league/player_file.h"
#include "unicode/compose.h"
#include "unicode/utf8.h"

namespace cli {

namespace {

struct TColumns {
    int Name = -1;
    int Position = -1;
    int Tier = -1;
    int Rank = -1;
};

constexpr std::string_view NameHeaders[] = {"player", "name", "player name"};
constexpr std::string_view PositionHeaders[] = {"position", "pos", "eligible positions"};
constexpr std::string_view TierHeaders[] = {"tier", "tiers"};
constexpr std::string_view RankHeaders[] = {"rank", "rk", "overall", "ecr", "adp"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A header as compared: ASCII lower case, blanks at the ends dropped and
// runs of blanks inside made one space.
std::string HeaderKey(std::string_view header) {
    std::string key;
    for (char c : Trim(header)) {
        if (IsBlank(c)) {
            if (key.back() != ' ') key += ' ';
        } else {
            key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return key;
}

template <size_t N>
int FindColumn(const std::vector<std::string>& keys, const std::string_view (&names)[N]) {
    for (std::string_view name : names) {
        auto found = std::find(keys.begin(), keys.end(), name);
        if (found != keys.end()) return static_cast<int>(found - keys.begin());
    }
    return -1;
}

TColumns FindColumns(const std::vector<std::string>& header) {
    std::vector<std::string> keys;
    for (const std::string& field : header) keys.push_back(HeaderKey(field));
    return {FindColumn(keys, NameHeaders), FindColumn(keys, PositionHeaders),
            FindColumn(keys, TierHeaders), FindColumn(keys, RankHeaders)};
}

std::optional<double> ReadNumber(std::string_view field) {
    field = Trim(field);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The name as a player line holds it: commas (which end the name field)
// dropped, control characters and runs of blanks made one space.
std::string CleanName(std::string_view name) {
    std::string clean;
    for (size_t pos = 0; pos < name.size();) {
        const unicode::TDecoded decoded = unicode::Decode(name, pos);
        const char32_t c = decoded.CodePoint;
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (c == ',') {
            // dropped
        } else if (control || c == ' ') {
            if (!clean.empty() && clean.back() != ' ') clean += ' ';
        } else {
            clean.append(name.substr(pos, decoded.Length));
        }
        pos += decoded.Length;
    }
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    return unicode::ComposeNfc(clean);
}

struct TCandidate {
    int Line = 0;
    std::string Name;
    int16_t Position = 0;
    double Tier = 0;
    double Rank = 0;
};

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

TPositionText ReadPosition(std::string_view field) {
    field = Trim(field);
    const size_t end = field.find_first_of("/,;| ");
    std::string entry;
    for (char c : field.substr(0, end)) entry += AsciiUpper(c);
    // A positional rank after the position: SP12, 1B3.
    std::string_view bare = entry;
    while (bare.size() > 1 && bare.back() >= '0' && bare.back() <= '9') bare.remove_suffix(1);

    static constexpr std::pair<std::string_view, int16_t> Codes[] = {
        {"C", league::PosC},   {"1B", league::Pos1B}, {"2B", league::Pos2B}, {"3B", league::Pos3B},
        {"SS", league::PosSS}, {"OF", league::PosOF}, {"LF", league::PosOF}, {"CF", league::PosOF},
        {"RF", league::PosOF}, {"RP", league::PosRP}, {"SP", league::PosSP}, {"P", league::PosSP},
    };
    for (const auto& [text, code] : Codes) {
        if (bare == text) return {code, std::string(bare)};
    }
    return {0, std::string(bare)};
}

std::vector<int16_t> MapTiers(const std::vector<double>& exportTiers) {
    const std::set<double> distinct(exportTiers.begin(), exportTiers.end());
    const size_t n = distinct.size();
    const size_t groups = std::min<size_t>(n, league::TierTop);
    std::vector<int16_t> tiers;
    for (double tier : exportTiers) {
        const auto i = static_cast<size_t>(std::distance(distinct.begin(), distinct.find(tier)));
        tiers.push_back(static_cast<int16_t>(league::TierTop - i * groups / n));
    }
    return tiers;
}

std::vector<int16_t> CutIntoTiers(size_t n) {
    std::vector<int16_t> tiers;
    for (size_t i = 0; i < n; ++i) {
        tiers.push_back(static_cast<int16_t>(league::TierTop - i * league::TierTop / n));
    }
    return tiers;
}

std::string FitName(std::string_view name, int16_t tier, int16_t position) {
    const size_t numbers = std::to_string(tier).size() + std::to_string(position).size();
    std::string fitted(unicode::CutChars(name, league::MaxLineChars - 2 - numbers));
    while (!fitted.empty() && fitted.back() == ' ') fitted.pop_back();
    return fitted;
}

TImportResult ImportRankings(const TRankingsText& text) {
    TImportResult result;
    const auto fail = [&](int line, std::string message) {
        result.Error = TRankingsError{line, std::move(message)};
        return result;
    };
    if (text.Error) return fail(text.Error->Line, text.Error->Message);
    if (text.Records.empty()) return fail(0, "the file is empty: no header line");

    const TRankingsRecord& header = text.Records.front();
    const TColumns columns = FindColumns(header.Fields);
    if (columns.Name < 0 && columns.Position < 0 && columns.Tier < 0 && columns.Rank < 0) {
        return fail(header.Line,
                    "no header: it names none of the columns player, name, position, pos, "
                    "tier, rank, rk, overall, ecr or adp");
    }
    if (columns.Name < 0) {
        return fail(header.Line, "the header names no player column (player, name or player name)");
    }
    if (columns.Position < 0) {
        return fail(header.Line,
                    "the header names no position column (position, pos or eligible positions)");
    }
    for (size_t r = 1; r < text.Records.size(); ++r) {
        const TRankingsRecord& record = text.Records[r];
        if (record.Fields.size() != header.Fields.size()) {
            return fail(record.Line, std::to_string(record.Fields.size()) +
                                         " fields where the header has " +
                                         std::to_string(header.Fields.size()));
        }
    }

    std::vector<TCandidate> candidates;
    for (size_t r = 1; r < text.Records.size(); ++r) {
        const TRankingsRecord& record = text.Records[r];
        ++result.Read;
        const std::string& name = record.Fields[columns.Name];
        TCandidate candidate{record.Line, CleanName(name)};
        const auto skip = [&](std::string reason) {
            result.Skips.push_back({record.Line, candidate.Name, std::move(reason)});
        };
        if (candidate.Name.empty()) {
            skip("no name");
            continue;
        }
        const TPositionText position = ReadPosition(record.Fields[columns.Position]);
        if (position.Entry.empty()) {
            skip("no position");
            continue;
        }
        if (position.Code == 0) {
            skip("position " + position.Entry + " has no slot");
            continue;
        }
        candidate.Position = position.Code;
        if (columns.Tier >= 0) {
            auto tier = ReadNumber(record.Fields[columns.Tier]);
            if (!tier) {
                skip("tier " + Quoted(Trim(record.Fields[columns.Tier])) + " is no number");
                continue;
            }
            candidate.Tier = *tier;
        }
        if (columns.Rank >= 0) {
            auto rank = ReadNumber(record.Fields[columns.Rank]);
            if (!rank) {
                skip("rank " + Quoted(Trim(record.Fields[columns.Rank])) + " is no number");
                continue;
            }
            candidate.Rank = *rank;
        }
        candidates.push_back(std::move(candidate));
    }
    if (candidates.empty()) return fail(0, "no player could be read");

    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TCandidate& a, const TCandidate& b) {
                         if (a.Tier != b.Tier) return a.Tier < b.Tier;
                         return a.Rank < b.Rank;
                     });
    if (candidates.size() > static_cast<size_t>(league::MaxPlayers)) {
        result.LeftOut = static_cast<int>(candidates.size()) - league::MaxPlayers;
        candidates.resize(league::MaxPlayers);
    }

    std::vector<int16_t> tiers;
    if (columns.Tier >= 0) {
        std::vector<double> exportTiers;
        for (const TCandidate& c : candidates) exportTiers.push_back(c.Tier);
        tiers = MapTiers(exportTiers);
        result.TierColumn = std::string(Trim(header.Fields[columns.Tier]));
        result.ExportTiers =
            static_cast<int>(std::set<double>(exportTiers.begin(), exportTiers.end()).size());
    } else {
        tiers = CutIntoTiers(candidates.size());
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        const TCandidate& c = candidates[i];
        result.Lines.push_back(FitName(c.Name, tiers[i], c.Position) + "," +
                               std::to_string(tiers[i]) + "," + std::to_string(c.Position));
    }
    return result;
}

}  // namespace cli
