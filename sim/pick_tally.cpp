/*
 * Counts how often each participant went at each pick and turns the counts into player statistics.
 * The counters lie in one flat array, a row for each participant in table order, and the
 * constructor fixes that layout for good. Simulate gives each worker a copy of an empty tally,
 * merges the copies, adds the standing picks once, and only then calls PlayerStats.
 */
#include "sim/pick_tally.h"

#include <algorithm>

namespace sim {

TPickTally::TPickTally(const draft::TDraftState& state) {
    // A player no slot takes is never picked; his row is never asked for.
    rowOf_.assign(static_cast<size_t>(state.PlayerCount) + 1, 0);
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        if (state.Kind[i] == 0) continue;
        // The row number is taken before the push, which keeps rowOf_ and participants_ in step.
        rowOf_[static_cast<size_t>(i)] = static_cast<int32_t>(participants_.size());
        participants_.push_back(i);
    }
    counts_.assign(participants_.size() * RowLength, 0);
}

// Reads the whole final state, so picks made before the drafts began are counted here too;
// AddStandingPicks on top of it would count them twice.
void TPickTally::Add(const draft::TDraftState& state) {
    ++drafts_;
    int64_t* row = counts_.data();
    for (const int16_t player : participants_) {
        const int16_t pick = state.TakenAt[player];
        if (pick > 0) ++row[pick];
        // The pointer moves on for undrafted players as well, or every later row would be off.
        row += RowLength;
    }
}

// Weighs each standing pick by drafts_, so it must come after the last draft is added or merged:
// after 10,000 drafts, a player already taken at 5 gets 10,000 in cell 5. Called before any draft,
// it adds nothing.
void TPickTally::AddStandingPicks(const draft::TDraftState& state) {
    for (size_t row = 0; row < participants_.size(); ++row) {
        const int16_t pick = state.TakenAt[participants_[row]];
        if (pick > 0) counts_[row * RowLength + static_cast<size_t>(pick)] += drafts_;
    }
}

// Cells are added by position, so both tallies must come from the same starting state.
void TPickTally::Merge(const TPickTally& other) {
    drafts_ += other.drafts_;
    for (size_t i = 0; i < counts_.size(); ++i) counts_[i] += other.counts_[i];
}

namespace {

// The smallest pick at or below which at least percent of the drafted
// picks lie (nearest rank).
int16_t Percentile(const TPickTally& tally, size_t row, int64_t drafted, int percent) {
    // Rounds up: of 25 drafted picks the 10th percentile is the 3rd smallest and the 90th is the
    // 23rd. A single pick still gives rank 1.
    const int64_t rank = (drafted * percent + 99) / 100;
    int64_t seen = 0;
    for (int pick = 1; pick <= PickCount; ++pick) {
        seen += tally.Count(row, pick);
        if (seen >= rank) return static_cast<int16_t>(pick);
    }
    return 0;
}

}  // namespace

std::vector<TPlayerStats> PlayerStats(const TPickTally& tally, const league::TPlayerTable& players,
                                      const std::vector<int>& homePicks,
                                      const std::vector<double>& rank) {
    const int64_t drafts = tally.Drafts();
    std::vector<TPlayerStats> stats;
    stats.reserve(tally.Participants().size());
    for (size_t row = 0; row < tally.Participants().size(); ++row) {
        const int16_t index = tally.Participants()[row];
        const league::TPlayer* player = players[index];
        TPlayerStats s;
        s.Player = index;
        s.Name = player->Name.Str();
        s.Tier = player->Tier;
        s.Position = player->Position;
        int64_t pickSum = 0;
        for (int pick = 1; pick <= PickCount; ++pick) {
            s.TimesDrafted += tally.Count(row, pick);
            pickSum += tally.Count(row, pick) * pick;
        }
        // A player never drafted keeps zeros, and the division by his count is avoided.
        if (s.TimesDrafted > 0) {
            s.AveragePick = static_cast<double>(pickSum) / static_cast<double>(s.TimesDrafted);
            s.Pick10 = Percentile(tally, row, s.TimesDrafted, 10);
            s.Pick90 = Percentile(tally, row, s.TimesDrafted, 90);
        }
        // Still there at a home pick: never drafted, or drafted at that pick or later.
        for (const int homePick : homePicks) {
            // With 100 drafts, 90 of them taking him and 40 of those at the home pick or later,
            // this is 10 + 40 = 50, a share of 0.5.
            int64_t there = drafts - s.TimesDrafted;
            for (int pick = homePick; pick <= PickCount; ++pick) there += tally.Count(row, pick);
            s.StillThere.push_back(
                drafts > 0 ? static_cast<double>(there) / static_cast<double>(drafts) : 0.0);
        }
        stats.push_back(std::move(s));
    }
    auto rankOf = [&rank](int16_t i) {
        return static_cast<size_t>(i) < rank.size() ? rank[static_cast<size_t>(i)] : double(i);
    };
    std::stable_sort(stats.begin(), stats.end(), [&](const TPlayerStats& a, const TPlayerStats& b) {
        // Must be compared before the averages: the 0 of a player never drafted would otherwise
        // sort him first.
        if ((a.TimesDrafted > 0) != (b.TimesDrafted > 0)) return a.TimesDrafted > 0;
        if (a.AveragePick != b.AveragePick) return a.AveragePick < b.AveragePick;
        return rankOf(a.Player) < rankOf(b.Player);
    });
    return stats;
}

}  // namespace sim
