#pragma once

// What the league knows of each player beyond name, tier and position: entry
// i belongs to player i of the table. A league read from a rankings export
// fills every field; a player file gives only the rank, its own order (tier
// 10 first, then line order).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "league/league_state.h"

namespace league {

struct TPlayerDetail {
    int16_t Rank = 0;                // place in the league's ranking, 1 the best, no two alike
    std::optional<double> Adp;       // the export's average draft position
    std::string FullName;            // as the export writes it; empty for a player file
    std::string Team;                // empty when unknown
    std::vector<int16_t> Positions;  // every eligible position with a slot, his own first
};

class TPlayerDetails {
  public:
    // Entry i, 1 to Count().
    const TPlayerDetail& operator[](int i) const;
    TPlayerDetail& operator[](int i);
    int16_t Count() const { return static_cast<int16_t>(entries_.size()); }
    void Append(TPlayerDetail detail) { entries_.push_back(std::move(detail)); }
    // Room for count entries, so that appending them moves none.
    void Reserve(int16_t count) { entries_.reserve(count > 0 ? static_cast<size_t>(count) : 0); }

  private:
    std::vector<TPlayerDetail> entries_;
};

// The details of a player file's table: ranks in file order, tier 10 first.
TPlayerDetails FileOrderDetails(const TPlayerTable& players);

// The live league's details, set with the player table by every load.
extern TPlayerDetails PlayerDetails;

}  // namespace league
