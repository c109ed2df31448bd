/*
 * Keeps the detail entries, numbered from 1 like the player table, and derives ranks for a league
 * whose file gives none.
 */
#include "league/player_details.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace league {

TPlayerDetails PlayerDetails;

const TPlayerDetail& TPlayerDetails::operator[](int i) const {
    assert(i >= 1 && i <= Count());
    return entries_[static_cast<size_t>(i - 1)];
}

TPlayerDetail& TPlayerDetails::operator[](int i) {
    assert(i >= 1 && i <= Count());
    return entries_[static_cast<size_t>(i - 1)];
}

TPlayerDetails FileOrderDetails(const TPlayerTable& players) {
    std::vector<int> order(static_cast<size_t>(players.Count()));
    std::iota(order.begin(), order.end(), 1);
    // Stability keeps file order within a tier: players of tiers 9, 10, 9 sort as 2, 1, 3 and so
    // get ranks 2, 1, 3.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return players[a]->Tier > players[b]->Tier; });
    TPlayerDetails details;
    details.Reserve(players.Count());
    for (int i = 1; i <= players.Count(); ++i) details.Append({});
    for (size_t place = 0; place < order.size(); ++place) {
        details[order[place]].Rank = static_cast<int16_t>(place + 1);
    }
    return details;
}

}  // namespace league
