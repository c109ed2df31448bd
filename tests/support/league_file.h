#pragma once

// A player file for program tests: n players in each of the eight position
// groups, in the order of the pick dialog's lists.

#include <algorithm>
#include <string>
#include <utility>

namespace support {

// Players "SP1", "RP1", "1B1", "2B1", "3B1", "SS1", "C1", "OF1", then "SP2"
// and so on: player i of each group in tier 11 - i (1 at the least), one
// line each, LF line ends.
inline std::string League(int n) {
    const std::pair<const char*, int> groups[] = {{"SP", 12}, {"RP", 11}, {"1B", 3}, {"2B", 4},
                                                  {"3B", 5},  {"SS", 6},  {"C", 2},  {"OF", 7}};
    std::string out;
    for (int i = 1; i <= n; ++i) {
        for (auto [name, code] : groups) {
            out += name + std::to_string(i) + "," + std::to_string(std::max(1, 11 - i)) + "," +
                   std::to_string(code) + "\n";
        }
    }
    return out;
}

}  // namespace support
