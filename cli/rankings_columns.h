#pragma once

// The columns of a rankings export, found by their header: case and
// punctuation aside (only letters and digits are compared, so "PLAYER NAME",
// "Player_Name" and "playername" are one; a header "$" is "dollars"). Where
// a name appears twice, its first column counts; where several names mean
// one thing, the first in the lists below.
//
//   name      player, name, player name, full name
//   position  position, positions, pos, eligible positions, eligibility
//   team      team, tm, mlb team
//   tier      tier, tiers
//   rank      rank, rk, overall, ecr
//   ADP       adp, average draft position
//   value     dollars, value, auction value
//
// The ranking is the rank column, else ADP, else value (highest first), or
// the column the user names.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

std::string HeaderKey(std::string_view header);

enum class TRankSource { FileOrder, Rank, Adp, Value, Named };

struct TColumns {
    int Name = -1;
    int Position = -1;
    int Team = -1;
    int Tier = -1;
    int Adp = -1;
    int RankColumn = -1;  // the column the ranking comes from; -1 for the file's order
    TRankSource RankBy = TRankSource::FileOrder;
    bool HighestFirst = false;  // a value: the higher the better

    bool AnyKnown() const { return Name >= 0 || Position >= 0 || Tier >= 0 || RankColumn >= 0; }
};

// rankName: the column the user named for the ranking; empty for none. When
// it names no column, RankColumn is -1 and RankBy is Named.
TColumns FindColumns(const std::vector<std::string>& header, std::string_view rankName = {});

}  // namespace cli
