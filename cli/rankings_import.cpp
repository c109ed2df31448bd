/*
 * Turns the records of a rankings export into the lines of a player file. Records reach Add one at
 * a time: the first few are searched for the header, and once it is found the rows go to
 * AddPlayer, which skips a player with a reason or offers him to a bounded heap of the best.
 * Finish must come after the last record, as tiers, ranking places and short names depend on the
 * whole set kept; Complete works them out there. The two import functions at the end run this
 * sequence over records in memory or a file.
 */
#include "cli/rankings_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <utility>

#include "cli/rankings_names.h"
#include "league/league_state.h"
#include "unicode/utf8.h"

namespace cli {

namespace {

// The header is looked for among this many records at the file's start.
constexpr int HeaderSearch = 5;

// Stands for a missing tier or rank. Infinity sorts behind all finite numbers, and ReadNumber
// refuses inf, so no cell can pass for it.
constexpr double Blank = std::numeric_limits<double>::infinity();

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// A field that holds no value: empty, dashes, or n/a, na, nr.
bool NoValue(std::string_view field) {
    field = Trim(field);
    if (field.find_first_not_of('-') == std::string_view::npos) return true;
    std::string lower;
    for (char c : field) lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower == "n/a" || lower == "na" || lower == "nr";
}

// A number as exports write it: a sign, a dollar sign, decimals.
std::optional<double> ReadNumber(std::string_view field) {
    field = Trim(field);
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (!field.empty() && field.front() == '$') field.remove_prefix(1);
    // A sign is taken once and before the dollar sign: -$3 is -3, while $-3 and --3 are refused
    // here, since from_chars would accept the second minus.
    if (field.empty() || field.front() == '-' || field.front() == '+') return std::nullopt;
    double value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // The number has to fill the field, so 1,200 and 12th are refused. from_chars also reads inf
    // and nan, which would upset the ordering of keys.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// Something a name keeps: no blank, control character or comma.
bool HasVisibleCharacter(std::string_view name) {
    for (size_t pos = 0; pos < name.size();) {
        const unicode::TDecoded decoded = unicode::Decode(name, pos);
        const char32_t c = decoded.CodePoint;
        if (c != ' ' && c != ',' && !unicode::IsControl(c)) return true;
        pos += decoded.Length;
    }
    return false;
}

// Lower is better: tier, then rank, then line.
struct TKey {
    double Tier = 0;
    double Rank = 0;
    int Line = 0;

    // The line number settles ties, so players from different lines never compare equal and the
    // result does not hang on how the sort treats equals. Two Blank ranks are equal and fall
    // through to it.
    friend bool operator<(const TKey& a, const TKey& b) {
        if (a.Tier != b.Tier) return a.Tier < b.Tier;
        if (a.Rank != b.Rank) return a.Rank < b.Rank;
        return a.Line < b.Line;
    }
};

struct TCandidate {
    TKey Key;
    std::string FullName;  // as the row gives it, uncleaned
    std::string Team;
    TPositionText Position;
    std::optional<double> Adp;
};

// True when a ranks ahead of b. As the heap's comparator this brings the largest key, the weakest
// player, to the front, and std::sort with it puts the best first.
bool Worse(const TCandidate& a, const TCandidate& b) {
    return a.Key < b.Key;
}

}  // namespace

struct TRankingsImporter::TState {
    TImportSettings Settings;
    TImportResult Result;
    int RecordsSeen = 0;
    std::optional<TRankingsRecord> Header;
    TColumns Columns;
    std::optional<TRankingsRecord> FirstRecord;   // for the message when no header is found
    std::optional<TRankingsRecord> FirstColumns;  // the first record naming any column
    bool NameCells = false;                       // some name cell held "Name POS | TEAM"
    bool Failed = false;
    std::vector<TCandidate> Kept;  // a heap, the worst on top

    void Fail(int line, std::string message) {
        if (!Failed) Result.Error = TRankingsError{line, std::move(message)};
        Failed = true;
    }

    // Counts every skip but lists only the first MaxListedSkips, so the list stays short however
    // many rows are skipped.
    void Skip(int line, std::string_view name, std::string reason) {
        ++Result.Skipped;
        if (Result.Skips.size() < MaxListedSkips) {
            Result.Skips.push_back({line, CleanFullName(name), std::move(reason)});
        }
    }

    // A record is the header once it names a player column. Others are passed over until
    // HeaderSearch non-empty records have been seen, and the two kept copies let NoHeader say what
    // came closest.
    void LookForHeader(const TRankingsRecord& record) {
        const TColumns columns = FindColumns(record.Fields, Settings.RankColumn);
        if (columns.Name >= 0) {
            Columns = columns;
            Header = record;
            return;
        }
        if (!FirstRecord) FirstRecord = record;
        if (!FirstColumns && columns.AnyKnown()) FirstColumns = record;
        if (RecordsSeen == HeaderSearch) NoHeader();
    }

    void NoHeader() {
        if (FirstColumns) {
            Fail(FirstColumns->Line,
                 "the header names no player column (player, name or player name)");
        } else if (FirstRecord) {
            Fail(FirstRecord->Line,
                 "no header: it names none of the columns player, name, position, pos, "
                 "tier, rank, rk, overall, ecr or adp");
        } else {
            Fail(0, "the file is empty: no header line");
        }
    }

    // Holds the best MaxPlayers candidates without storing the rest. Once the heap is full, each
    // offer leaves one player out, either the newcomer or the worst kept one, so LeftOut goes up
    // by one in both cases.
    void Offer(TCandidate&& candidate) {
        if (Kept.size() < static_cast<size_t>(league::MaxPlayers)) {
            Kept.push_back(std::move(candidate));
            std::push_heap(Kept.begin(), Kept.end(), Worse);
            return;
        }
        ++Result.LeftOut;
        if (!(candidate.Key < Kept.front().Key)) return;
        std::pop_heap(Kept.begin(), Kept.end(), Worse);
        Kept.back() = std::move(candidate);
        std::push_heap(Kept.begin(), Kept.end(), Worse);
    }

    void AddPlayer(const TRankingsRecord& record);
    void Complete();
};

void TRankingsImporter::TState::AddPlayer(const TRankingsRecord& record) {
    ++Result.Read;
    // A column of -1 gives an empty text. Any other is in range, because Add has already checked
    // that the record has as many fields as the header.
    const auto field = [&](int column) -> std::string_view {
        return column >= 0 ? std::string_view(record.Fields[static_cast<size_t>(column)])
                           : std::string_view();
    };
    std::string_view name = field(Columns.Name);
    std::string_view positions = field(Columns.Position);
    std::string_view team = Trim(field(Columns.Team));
    std::optional<TNameCell> cell;
    if (name.find('|') != std::string_view::npos) cell = SplitNameCell(name);
    if (cell) {
        NameCells = true;
        name = cell->Name;
        // What the cell holds fills in only for a column the header lacks; a position or team
        // column of its own wins.
        if (Columns.Position < 0) positions = cell->Positions;
        if (Columns.Team < 0) team = cell->Team;
    }
    const TRole role = TakeRole(name);
    if (!HasVisibleCharacter(name)) return Skip(record.Line, name, "no name");

    TPositionText position = ReadPosition(positions, role);
    if (position.Entry.empty()) return Skip(record.Line, name, "no position");
    if (position.Code == 0) {
        if (position.OnlyUtility) ++Result.UtilityOnly;
        return Skip(record.Line, name, "position " + position.Entry + " has no slot");
    }
    TKey key;
    key.Line = record.Line;
    // Three cases: without a tier column all keys keep 0 and the rank decides; a blank cell sorts
    // last; a cell with text that is no number skips the player.
    if (Columns.Tier >= 0 && !NoValue(field(Columns.Tier))) {
        const auto tier = ReadNumber(field(Columns.Tier));
        if (!tier) {
            return Skip(record.Line, name,
                        "tier " + Quoted(Trim(field(Columns.Tier))) + " is no number");
        }
        key.Tier = *tier;
    } else if (Columns.Tier >= 0) {
        key.Tier = Blank;
    }
    if (Columns.RankColumn >= 0 && !NoValue(field(Columns.RankColumn))) {
        const auto rank = ReadNumber(field(Columns.RankColumn));
        if (!rank) {
            return Skip(record.Line, name,
                        "rank " + Quoted(Trim(field(Columns.RankColumn))) + " is no number");
        }
        // Negated so that lower stays better: $42 becomes -42 and sorts before $7 at -7.
        key.Rank = Columns.HighestFirst ? -*rank : *rank;
    } else if (Columns.RankColumn >= 0) {
        key.Rank = Blank;
    }
    // One that would not be kept costs no more.
    if (Kept.size() == static_cast<size_t>(league::MaxPlayers) && !(key < Kept.front().Key)) {
        ++Result.LeftOut;
        return;
    }
    TCandidate candidate;
    candidate.Key = key;
    candidate.Position = std::move(position);
    if (Columns.Adp >= 0) candidate.Adp = ReadNumber(field(Columns.Adp));
    candidate.FullName = std::string(name);
    candidate.Team = std::string(team);
    Offer(std::move(candidate));
}

void TRankingsImporter::TState::Complete() {
    const TRankingsRecord& header = *Header;
    // The check waits until the rows are read, since name cells can stand in for the column and
    // only the rows show whether any does.
    if (Columns.Position < 0 && !NameCells) {
        return Fail(header.Line,
                    "the header names no position column (position, positions, pos or eligible "
                    "positions), nor do the names hold 'Name POS | TEAM'");
    }
    if (Columns.RankBy == TRankSource::Named && Columns.RankColumn < 0) {
        return Fail(header.Line,
                    "the header names no column " + Quoted(Settings.RankColumn) + " to rank by");
    }
    if (Kept.empty()) return Fail(0, "no player could be read");

    std::sort(Kept.begin(), Kept.end(), Worse);
    const auto headerText = [&](int column) {
        return std::string(Trim(header.Fields[static_cast<size_t>(column)]));
    };
    std::vector<int16_t> tiers;
    if (Columns.Tier >= 0) {
        // Only players kept are counted, so a tier whose players were all left out takes no
        // number. Blank counts as a tier of its own, the last.
        std::vector<double> exportTiers;
        for (const TCandidate& c : Kept) exportTiers.push_back(c.Key.Tier);
        tiers = MapTiers(exportTiers);
        Result.TierColumn = headerText(Columns.Tier);
        Result.ExportTiers =
            static_cast<int>(std::set<double>(exportTiers.begin(), exportTiers.end()).size());
    } else {
        tiers = CutIntoTiers(Kept.size());
    }
    Result.RankBy = Columns.RankBy;
    if (Columns.RankColumn >= 0) Result.RankColumn = headerText(Columns.RankColumn);

    // The league's ranking is the export's, whatever the tiers say.
    std::vector<size_t> byRank(Kept.size());
    std::iota(byRank.begin(), byRank.end(), 0);
    std::sort(byRank.begin(), byRank.end(), [&](size_t a, size_t b) {
        const TKey& x = Kept[a].Key;
        const TKey& y = Kept[b].Key;
        return x.Rank != y.Rank ? x.Rank < y.Rank : x.Line < y.Line;
    });
    std::vector<int16_t> places(Kept.size());
    // Inverts the sorted list: byRank {2, 0, 1} gives places {2, 3, 1}, so places[i] is the
    // ranking place, from 1, of Kept[i].
    for (size_t place = 0; place < byRank.size(); ++place) {
        places[byRank[place]] = static_cast<int16_t>(place + 1);
    }

    std::vector<std::string> fullNames;
    for (const TCandidate& c : Kept) fullNames.push_back(CleanFullName(c.FullName));
    // All names go in at once, because a short name depends on which others it must differ from.
    // The loop below moves the full names away, so this has to come first.
    const std::vector<std::string> names = ShortNames(fullNames);
    for (size_t i = 0; i < Kept.size(); ++i) {
        TCandidate& c = Kept[i];
        TImportedPlayer player;
        player.Name = names[i];
        player.Tier = tiers[i];
        player.Position = c.Position.Code;
        player.Detail.Rank = places[i];
        player.Detail.Adp = c.Adp;
        player.Detail.FullName = std::move(fullNames[i]);
        player.Detail.Team = CleanFullName(c.Team);
        player.Detail.Positions = std::move(c.Position.Eligible);
        if (c.Key.Rank == Blank) ++Result.Unranked;
        if (c.Position.TakenAsSp) ++Result.TakenAsSp;
        if (player.Detail.Positions.size() > 1) ++Result.SeveralPositions;
        Result.Lines.push_back(player.Name + "," + std::to_string(player.Tier) + "," +
                               std::to_string(player.Position));
        Result.Players.push_back(std::move(player));
    }
}

// Numbers the distinct tiers i = 0 to n - 1 in ascending order, as std::set holds them, and steps
// down from TierTop. With TierTop 10, tiers 1, 2 and 4 become 10, 9 and 8, the gap closing up.
// With 12 tiers, i * 10 / 12 gives 0, 0 and 1 for the first three and 9 for the last, so they
// become 10, 10, 9 and 1. An empty list returns empty and never divides by n.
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

// Gives tiers to places 0 to n - 1, best first, which is why Complete sorts before it pairs them
// with players. With TierTop 10 and n = 25, places 0 to 2 get 10 and places 3 and 4 get 9; with n
// = 4 the tiers are 10, 8, 5 and 3.
std::vector<int16_t> CutIntoTiers(size_t n) {
    std::vector<int16_t> tiers;
    for (size_t i = 0; i < n; ++i) {
        tiers.push_back(static_cast<int16_t>(league::TierTop - i * league::TierTop / n));
    }
    return tiers;
}

TRankingsImporter::TRankingsImporter(TImportSettings settings) : State(std::make_unique<TState>()) {
    State->Settings = std::move(settings);
}

TRankingsImporter::~TRankingsImporter() = default;

void TRankingsImporter::Add(const TRankingsRecord& record) {
    TState& s = *State;
    if (s.Failed) return;
    const bool empty = std::all_of(record.Fields.begin(), record.Fields.end(),
                                   [](const std::string& f) { return Trim(f).empty(); });
    if (empty) return;
    ++s.RecordsSeen;
    if (!s.Header) return s.LookForHeader(record);
    // A wrong field count fails the whole import instead of skipping the row, as its fields can no
    // longer be matched to the columns.
    if (record.Fields.size() != s.Header->Fields.size()) {
        return s.Fail(record.Line, std::to_string(record.Fields.size()) +
                                       " fields where the header has " +
                                       std::to_string(s.Header->Fields.size()));
    }
    s.AddPlayer(record);
}

TImportResult TRankingsImporter::Finish(const TRankingsText& read) {
    TState& s = *State;
    if (read.Error) {
        // A read error replaces an earlier failure: clearing the flag lets Fail store the new one.
        s.Failed = false;
        s.Fail(read.Error->Line, read.Error->Message);
    }
    if (!s.Failed && !s.Header) s.NoHeader();
    if (!s.Failed) s.Complete();
    s.Result.Delimiter = read.Delimiter;
    s.Result.HeaderFound = s.Header.has_value();
    if (s.Failed) {
        TImportResult failed;
        failed.Error = s.Result.Error;
        failed.HeaderFound = s.Header.has_value();
        return failed;
    }
    // Moves the result out, so Finish is good for one call per importer.
    return std::move(s.Result);
}

TImportResult ImportRankings(const TRankingsText& text, const TImportSettings& settings) {
    TRankingsImporter importer(settings);
    for (const TRankingsRecord& record : text.Records) importer.Add(record);
    return importer.Finish(text);
}

TImportResult ImportRankingsFile(const std::string& path, const TImportSettings& settings) {
    TRankingsImporter importer(settings);
    const TRankingsText read = ReadRankingsFile(
        path, [&importer](const TRankingsRecord& record) { importer.Add(record); });
    return importer.Finish(read);
}

}  // namespace cli
