#pragma once

// The names an imported league's players go by: what a drafter calls them,
// at most the 10 characters a name holds. The surname comes first ("Elly De
// La Cruz" is "De La Cruz", "Tatis Jr., Fernando" is "Tatis"), without "Jr.",
// "Sr.", "II", "III" or "IV"; where two players would share a name, each gets
// his first name's initial ("Peña F", "Peña J"); where they still would, a
// digit ("Ohtani S1", "Ohtani S2"). No two players share a name. A name is
// cut at a character boundary, never inside one, and ends in no blank.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A full name as the import keeps it: control characters and runs of blanks
// made one blank, no blank at the ends, accents composed (NFC).
std::string CleanFullName(std::string_view name);

struct TNameParts {
    std::string Surname;
    std::string Initial;  // one character; empty when there is no first name
};

// The surname and initial of a clean full name, "First Last" or "Last, First".
TNameParts SplitName(std::string_view fullName);

// The short names of players given best first (the order the digits follow).
std::vector<std::string> ShortNames(const std::vector<std::string>& fullNames);

}  // namespace cli
