/*
 * Reads positions, the batter or pitcher mark after a name, and cells that hold name, positions
 * and team together. Position text is split at the same separators throughout, each entry is
 * reduced by Bare to a plain code, and CodeOf looks it up. ReadPosition takes the role as a
 * filter, so one position list can give a two-way player different positions as batter and as
 * pitcher. TakeRole and SplitNameCell work on the name's text before that.
 */
#include "cli/rankings_positions.h"

#include <algorithm>
#include <utility>

#include "league/league_state.h"

namespace cli {

namespace {

constexpr std::string_view Separators = ",/;| \t";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text and lives no longer than it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Upper(std::string_view text) {
    std::string upper;
    for (char c : text) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

// An entry without its positional rank: SP12, 1B3.
std::string Bare(std::string_view entry) {
    // Digits go only from the end and one character always stays: "1B3" becomes "1B", where the
    // letter protects the leading 1.
    std::string bare = Upper(entry);
    while (bare.size() > 1 && bare.back() >= '0' && bare.back() <= '9') bare.pop_back();
    return bare;
}

// The three outfield spots share one code, and a plain P counts as a starter.
constexpr std::pair<std::string_view, int16_t> Codes[] = {
    {"C", league::PosC},   {"1B", league::Pos1B}, {"2B", league::Pos2B}, {"3B", league::Pos3B},
    {"SS", league::PosSS}, {"OF", league::PosOF}, {"LF", league::PosOF}, {"CF", league::PosOF},
    {"RF", league::PosOF}, {"RP", league::PosRP}, {"SP", league::PosSP}, {"P", league::PosSP},
};

// 0 means no playable position; ReadPosition also uses it for "none found yet".
int16_t CodeOf(std::string_view bare) {
    for (const auto& [text, code] : Codes) {
        if (bare == text) return code;
    }
    return 0;
}

bool IsUtility(std::string_view bare) {
    return bare == "DH" || bare == "UT" || bare == "UTIL";
}

bool IsPitching(int16_t code) {
    return code == league::PosSP || code == league::PosRP;
}

std::vector<std::string> Entries(std::string_view field) {
    std::vector<std::string> entries;
    size_t pos = 0;
    while (pos < field.size()) {
        const size_t end = std::min(field.find_first_of(Separators, pos), field.size());
        if (end > pos) entries.push_back(Bare(field.substr(pos, end - pos)));
        pos = end + 1;
    }
    return entries;
}

}  // namespace

TPositionText ReadPosition(std::string_view field, TRole role) {
    TPositionText result;
    std::string first;  // the first entry, for a list without a slot
    // allUtility starts true and so holds for an empty field too; any tells that case apart.
    bool any = false, allUtility = true;
    for (size_t pos = 0; pos < field.size();) {
        const size_t end = std::min(field.find_first_of(Separators, pos), field.size());
        if (end == pos) {
            ++pos;
            continue;
        }
        const std::string entry = Bare(field.substr(pos, end - pos));
        pos = end + 1;
        if (!any) first = entry;
        any = true;
        const int16_t code = CodeOf(entry);
        allUtility = allUtility && IsUtility(entry);
        // An unknown or utility entry does not end the search: "DH/OF" gives OF.
        if (code == 0) continue;
        if (role == TRole::Batter && IsPitching(code)) continue;
        if (role == TRole::Pitcher && !IsPitching(code)) continue;
        // The first entry that passes the role filter sets the position; later ones only add to
        // Eligible.
        if (result.Code == 0) {
            result.Code = code;
            result.Entry = entry;
            result.TakenAsSp = entry == "P";
        }
        // Different entries can share a code: "LF/CF" makes the player eligible at OF once.
        if (std::find(result.Eligible.begin(), result.Eligible.end(), code) ==
            result.Eligible.end()) {
            result.Eligible.push_back(code);
        }
    }
    // A player marked as pitcher is never left without a position: "DH" alone becomes SP, with
    // TakenAsSp still false.
    if (result.Code == 0 && role == TRole::Pitcher) {
        result.Code = league::PosSP;
        result.Entry = "SP";
        result.Eligible = {league::PosSP};
    }
    if (result.Code == 0) {
        result.Entry = first;
        // For a batter, "SP,DH" ends here as well: SP was filtered out and DH has no code.
        result.OnlyUtility = any && (allUtility || role == TRole::Batter);
    }
    return result;
}

TRole TakeRole(std::string_view& name) {
    std::string_view text = Trim(name);
    if (text.empty() || text.back() != ')') return TRole::Any;
    const size_t open = text.rfind('(');
    if (open == std::string_view::npos) return TRole::Any;
    // Leaves out both brackets: "Al Bo (Batter)" has 14 characters with the bracket at 6, so 14 -
    // 6 - 2 = 6 are taken. The closing bracket comes after open, so the length cannot go below 0.
    const std::string word = Upper(Trim(text.substr(open + 1, text.size() - open - 2)));
    TRole role = TRole::Any;
    if (word == "BATTER" || word == "HITTER") role = TRole::Batter;
    if (word == "PITCHER") role = TRole::Pitcher;
    // The caller's name is shortened only for a known role; other bracketed text stays part of it.
    if (role != TRole::Any) name = Trim(text.substr(0, open));
    return role;
}

std::optional<TNameCell> SplitNameCell(std::string_view cell) {
    const size_t bar = cell.rfind('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view team = Trim(cell.substr(bar + 1));
    std::string_view left = Trim(cell.substr(0, bar));
    // The positions are the words at the end that are position lists.
    size_t cut = left.size();
    // Walks back word by word. For "Jo Ray SP RP | NYM" it passes RP and SP and stops at "Ray", so
    // cut lies just after "Jo Ray".
    while (cut > 0) {
        const size_t blank = left.find_last_of(" \t", cut - 1);
        const size_t begin = blank == std::string_view::npos ? 0 : blank + 1;
        const std::string_view word = left.substr(begin, cut - begin);
        const std::vector<std::string> entries = Entries(word);
        // all_of is true for an empty list, so a word made only of separators, such as "/", has to
        // be ruled out first.
        const bool positions =
            !entries.empty() && std::all_of(entries.begin(), entries.end(), [](const auto& e) {
                return CodeOf(e) != 0 || IsUtility(e);
            });
        // The first word is always left as the name, even when it reads as a position.
        if (!positions || begin == 0) break;
        cut = blank;
        while (cut > 0 && IsBlank(left[cut - 1])) --cut;
    }
    // An unmoved cut means no position was found. That, or a team that is empty or holds a space,
    // means the cell is not in this form.
    if (cut == left.size() || team.empty() || team.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    return TNameCell{std::string(Trim(left.substr(0, cut))), std::string(Trim(left.substr(cut))),
                     std::string(team)};
}

}  // namespace cli
