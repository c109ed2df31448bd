/*
 * Makes distinct short names out of full ones. CleanFullName normalises a name, SplitName divides
 * it into surname and initial, and ShortNames builds on that, adding an initial and then a number
 * only where names collide. Its names are made by Fit, which shortens the surname so that the part
 * telling two players apart stays whole. Lengths count characters, not bytes, since names are
 * UTF-8.
 */
#include "cli/rankings_names.h"

#include <algorithm>
#include <map>
#include <set>

#include "league/league_state.h"
#include "unicode/compose.h"
#include "unicode/utf8.h"

namespace cli {

namespace {

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t pos = 0;
    while (pos < text.size()) {
        // At the last word find gives npos, which min turns into the text's end; pos then steps
        // past the end and the loop stops.
        const size_t end = std::min(text.find(' ', pos), text.size());
        if (end > pos) words.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

// Changes ASCII letters only, so the bytes of an accented letter pass through untouched.
std::string Lower(std::string_view text) {
    std::string lower;
    for (char c : text) lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// "Jr" and "Sr" match in any case, the numerals only in capitals.
bool IsSuffix(std::string_view word) {
    const std::string lower = Lower(word);
    return lower == "jr." || lower == "jr" || lower == "sr." || lower == "sr" || word == "II" ||
           word == "III" || word == "IV";
}

// Words that belong to the surname that follows them: "De La Cruz".
bool IsParticle(std::string_view word) {
    static const std::set<std::string, std::less<>> Particles = {
        "de", "del", "della", "la",  "las", "los", "da",  "das", "do",  "dos",
        "di", "du",  "van",   "von", "der", "den", "ter", "le",  "st.", "st"};
    return Particles.count(Lower(word)) > 0;
}

// The last word left is kept even if it looks like a suffix, so a name never becomes empty here.
void DropSuffixes(std::vector<std::string>& words) {
    while (words.size() > 1 && IsSuffix(words.back())) words.pop_back();
}

std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string joined;
    for (size_t i = from; i < to; ++i) {
        if (!joined.empty()) joined += ' ';
        joined += words[i];
    }
    return joined;
}

// The first letter or digit of a first name, as one character.
std::string InitialOf(std::string_view first) {
    // Skips ASCII punctuation, so "(Al)" gives "A". Any character outside ASCII counts as a letter
    // and is returned with all its bytes.
    for (size_t pos = 0; pos < first.size();) {
        const unicode::TDecoded decoded = unicode::Decode(first, pos);
        const char32_t c = decoded.CodePoint;
        const bool punctuation = c < 0x80 && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                               (c >= '0' && c <= '9'));
        if (!punctuation) return std::string(first.substr(pos, decoded.Length));
        pos += decoded.Length;
    }
    return {};
}

// A player line is "name,tier,position", so a comma within a name would shift its fields.
std::string WithoutCommas(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ',') out += c;
    }
    return out;
}

// The surname cut to leave room for suffix, then suffix: at most a name's
// characters, no blank before the suffix doubled or left at the end.
std::string Fit(const std::string& surname, const std::string& suffix) {
    // The min keeps the unsigned subtraction from wrapping. With " S1" (3 characters) there is
    // room for 7 of the 10, so "Strasburger" becomes "Strasbu S1".
    const size_t room =
        league::NameLength - std::min(league::NameLength, unicode::CountChars(suffix));
    std::string cut(unicode::CutChars(surname, room));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    // The cut may end on a blank: "Van Der Berg" with room for 8 gives "Van Der ", which must lose
    // it before " E" is added.
    std::string name = cut + suffix;
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// Applies make to every player whose name another one shares.
template <typename F>
void Separate(std::vector<std::string>& names, F make) {
    // Groups are complete before anything is renamed, so a new name cannot disturb them. Indices
    // are collected in ascending order, so k, from 1, follows the order of the players.
    std::map<std::string, std::vector<size_t>> groups;
    for (size_t i = 0; i < names.size(); ++i) groups[names[i]].push_back(i);
    for (const auto& [name, members] : groups) {
        if (members.size() < 2) continue;
        for (size_t k = 0; k < members.size(); ++k) names[members[k]] = make(members[k], k + 1);
    }
}

}  // namespace

std::string CleanFullName(std::string_view name) {
    std::string clean;
    for (size_t pos = 0; pos < name.size();) {
        const unicode::TDecoded decoded = unicode::Decode(name, pos);
        const char32_t c = decoded.CodePoint;
        if (unicode::IsControl(c) || c == ' ') {
            // A blank is added only after a visible character, which drops leading blanks and
            // shrinks a run to one.
            if (!clean.empty() && clean.back() != ' ') clean += ' ';
        } else {
            clean.append(name.substr(pos, decoded.Length));
        }
        pos += decoded.Length;
    }
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    // A letter followed by a combining accent becomes one character where a composed form exists,
    // so both spellings compare equal and take the same room in a short name.
    return unicode::ComposeNfc(clean);
}

TNameParts SplitName(std::string_view fullName) {
    const size_t comma = fullName.find(',');
    if (comma != std::string_view::npos) {
        std::vector<std::string> last = Words(WithoutCommas(fullName.substr(0, comma)));
        std::vector<std::string> first = Words(WithoutCommas(fullName.substr(comma + 1)));
        DropSuffixes(last);
        // Unlike DropSuffixes this removes suffixes anywhere and may leave nothing, which sends
        // "Ed Park, Jr." on to the "First Last" reading below: "Park" and "E".
        first.erase(std::remove_if(first.begin(), first.end(), IsSuffix), first.end());
        // "Ed Park, Jr.": only a suffix after the comma, so no "Last, First".
        if (!first.empty() && !last.empty()) {
            return {Join(last, 0, last.size()), InitialOf(first.front())};
        }
    }
    std::vector<std::string> words = Words(WithoutCommas(fullName));
    DropSuffixes(words);
    if (words.empty()) return {};
    if (words.size() == 1) return {words.front(), {}};
    // The surname grows leftwards over particles but never takes the first word. In "Elly De La
    // Cruz" start goes from 3 to 1, giving "De La Cruz" and "E"; in "Van Dyke" it stays at 1, so
    // "Van" is the first name.
    size_t start = words.size() - 1;
    while (start > 1 && IsParticle(words[start - 1])) --start;
    return {Join(words, start, words.size()), InitialOf(words.front())};
}

std::vector<std::string> ShortNames(const std::vector<std::string>& fullNames) {
    std::vector<TNameParts> parts;
    std::vector<std::string> names;
    for (const std::string& full : fullNames) {
        parts.push_back(SplitName(full));
        if (parts.back().Surname.empty()) parts.back().Surname = WithoutCommas(full);
        // Only for a name with nothing to show, which the import skips.
        if (Fit(parts.back().Surname, "").empty()) parts.back().Surname = "?";
        names.push_back(Fit(parts.back().Surname, ""));
    }
    const auto initial = [&](size_t i) {
        return parts[i].Initial.empty() ? std::string() : " " + parts[i].Initial;
    };
    // Builds from the surname again rather than from the current name, so an initial already added
    // is not repeated. Without an initial the number follows a blank: "Ohtani 1".
    const auto numbered = [&](size_t i, size_t k) {
        return Fit(parts[i].Surname,
                   (parts[i].Initial.empty() ? " " : initial(i)) + std::to_string(k));
    };
    // The two passes must run in this order: the first adds initials to shared surnames, the
    // second numbers only those still alike. A player without an initial comes out of the first
    // unchanged.
    Separate(names, [&](size_t i, size_t) { return Fit(parts[i].Surname, initial(i)); });
    Separate(names, numbered);
    // A made name can still meet another player's own: the later one moves on.
    std::set<std::string> taken;
    for (size_t i = 0; i < names.size(); ++i) {
        // Ends because each k gives a different name: Fit cuts the surname, not the number.
        for (size_t k = 2; taken.count(names[i]) > 0; ++k) names[i] = numbered(i, k);
        taken.insert(names[i]);
    }
    return names;
}

}  // namespace cli
