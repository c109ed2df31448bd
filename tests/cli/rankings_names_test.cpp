/*
 * Checks how full names become the short names that drafters read, and how full names are cleaned
 * for display. ShortNames takes the whole list at once, best player first, because a name is
 * lengthened only when another one clashes with it; the result keeps the order and size of the
 * input. Fixed cases pin down the exact forms, and a crowded list checks the rules that hold for
 * any input: unique, at most ten characters, never empty.
 */
#include "cli/rankings_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "unicode/utf8.h"

namespace cli {
namespace {

using TNames = std::vector<std::string>;

// An initial takes its two columns from the surname: "Castellano" is cut to eight characters and "
// N" is added. "van der Berg" cut to eight already ends in a blank, so only the initial follows.
// Players who still clash are numbered in list order, so Kim H1 is ranked above Kim H2. Length is
// counted in characters: "Øyvaldsenæ" has ten in twelve bytes and stays whole.
TEST(RankingsNamesTest, ADrafterReadsTheSurnameUniqueInTenCharacters) {
    struct {
        const char* Why;
        TNames Full;
        TNames Short;
    } cases[] = {
        {"the surname", {"Owen Bautista"}, {"Bautista"}},
        {"particles belong to it", {"Elly De La Cruz"}, {"De La Cruz"}},
        {"a hyphen joins it", {"Tom Soto-Ramos"}, {"Soto-Ramos"}},
        {"suffixes dropped", {"Fernando Tatis Jr.", "Ken Griffey III"}, {"Tatis", "Griffey"}},
        {"Last, First", {"Tatis Jr., Fernando", "Peña, José"}, {"Tatis", "Peña"}},
        {"a comma before a suffix only", {"Ed Park, Jr."}, {"Park"}},
        {"one word", {"Ichiro"}, {"Ichiro"}},
        {"a shared surname gets initials", {"José Peña", "Felix Peña"}, {"Peña J", "Peña F"}},
        {"only the ones who share",
         {"José Peña", "Ann Lee", "Felix Peña"},
         {"Peña J", "Lee", "Peña F"}},
        {"same initial: digits, best first",
         {"Ha-Seong Kim", "Hyun Kim", "Ann Kim"},
         {"Kim H1", "Kim H2", "Kim A"}},
        {"the same name twice", {"Shohei Ohtani", "Shohei Ohtani"}, {"Ohtani S1", "Ohtani S2"}},
        {"no first name to tell apart", {"Ichiro", "Ichiro"}, {"Ichiro 1", "Ichiro 2"}},
        {"cut to ten characters", {"Nick Castellanos"}, {"Castellano"}},
        {"a cut that makes two alike",
         {"Nick Castellanos", "Ann Castellano"},
         {"Castella N", "Castella A"}},
        {"no blank before the initial is doubled",
         {"Ann van der Berg", "Bob van der Berg"},
         {"van der A", "van der B"}},
        {"characters, not bytes",
         {"Zoë Øyvaldsenæ", "Ñúñezøyvaldsenæ"},
         {"Øyvaldsenæ", "Ñúñezøyval"}},
        {"an initial of several bytes", {"Ömer Çelik", "Åsa Çelik"}, {"Çelik Ö", "Çelik Å"}},
        {"an initial past punctuation",
         {"J.D. Martinez", "\"Big\" Martinez"},
         {"Martinez J", "Martinez B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(ShortNames(c.Full), c.Short);
    }
}

// Whatever the names, the league's are unique, short and end in no blank.
TEST(RankingsNamesTest, NoTwoPlayersShareAName) {
    // Four of the five first names start with J, so initials alone cannot separate them and
    // numbers of several digits are needed. "Smith 1" and the "Smith J1" added below look like
    // names the numbering could produce itself.
    const char* first[] = {"Jo", "José", "Juan", "J.", "Ana"};
    const char* last[] = {"Peña", "Smith", "Smith 1", "Castellanosmith", "De La Vega-Ibáñez"};
    TNames full;
    for (int round = 0; round < 20; ++round) {
        for (const char* f : first) {
            for (const char* l : last) full.push_back(std::string(f) + " " + l);
        }
    }
    full.push_back("Smith J1");
    const TNames names = ShortNames(full);
    ASSERT_EQ(names.size(), full.size());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        EXPECT_LE(unicode::CountChars(name), 10u) << name;
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name.back(), ' ') << name;
        // The comma separates the fields of a player line, so a name must not hold one.
        EXPECT_EQ(name.find(','), std::string::npos) << name;
    }
}

TEST(RankingsNamesTest, FullNamesAreCleanedAndComposed) {
    // A run of blanks, tabs and line ends shrinks to one blank, and the outer ones go.
    EXPECT_EQ(CleanFullName("  Ibe\u0301n\u0303ez \t\r\n Jr. "), "Ib\u00E9\u00F1ez Jr.");
    EXPECT_EQ(CleanFullName("Tatis Jr., Fernando"), "Tatis Jr., Fernando");
}

}  // namespace
}  // namespace cli
