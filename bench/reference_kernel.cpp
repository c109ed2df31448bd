/*
 * Turns a league into bit sets and tier blocks once, then plays drafts over them with word
 * operations. The constructor prepares the starting state; each draft copies it, walks the snake
 * order and looks for a player whose kind both fits the team on turn and is still undrafted. The
 * tallies add up from draft to draft and are written without a lock, so one kernel serves one
 * thread at a time.
 */
#include "bench/reference_kernel.h"

#include <bit>

#include "draft/slot_rule.h"

namespace bench {

using namespace league;

TReferenceKernel::TReferenceKernel(const TPlayerFileContents& league, int16_t homeTeam)
    : home_(homeTeam), kindPlayers_(256) {
    const int16_t count = league.Players.Count();
    int16_t above = 0;
    // Relies on players numbered from the top tier down, so that a tier is one run of numbers: 5
    // players in the top tier and 7 in the next give blocks 1 to 5 and 6 to 12. An empty tier gets
    // a last below its first.
    for (int16_t tier = TierTop; tier >= 1; --tier) {
        first_[static_cast<size_t>(tier)] = static_cast<int16_t>(above + 1);
        above = static_cast<int16_t>(above + league.TierCount[tier]);
        last_[static_cast<size_t>(tier)] = above;
        start_.TierLeft[static_cast<size_t>(tier)] = league.TierCount[tier];
        if (start_.TopTier == 0 && league.TierCount[tier] > 0) start_.TopTier = tier;
    }
    for (int16_t i = 1; i <= count; ++i) {
        const uint8_t kind = draft::KindOf(league.Players[i]->Position);
        kind_[static_cast<size_t>(i)] = kind;
        // A player of kind 0 enters no set, so he is never picked, but he still counts in
        // TierLeft.
        if (kind == 0) continue;
        start_.Undrafted[static_cast<size_t>(i / 64)] |= uint64_t{1} << (i % 64);
        ++start_.KindLeft[kind];
        start_.KindsLeft = static_cast<uint16_t>(start_.KindsLeft | 1U << kind);
        for (unsigned mask = 0; mask < 256; ++mask) {
            if (mask >> (kind - 1) & 1U) {
                kindPlayers_[mask][static_cast<size_t>(i / 64)] |= uint64_t{1} << (i % 64);
            }
        }
    }
    for (int team = 1; team <= TeamCount; ++team) {
        start_.Fitting[static_cast<size_t>(team)] = draft::FittingKinds(0, team == home_);
    }
    counts_.assign(static_cast<size_t>(count + 1) * 209, 0);
}

int16_t TReferenceKernel::First(const TSet& players, int from, int to) const {
    if (from > to) return 0;
    for (int w = from / 64; w <= to / 64; ++w) {
        uint64_t bits = players[static_cast<size_t>(w)];
        if (w == from / 64) bits &= ~uint64_t{0} << (from % 64);
        // For 70 to 130, word 1 keeps bits 6 and up, word 2 bits 0 to 2.
        if (w == to / 64) bits &= ~uint64_t{0} >> (63 - to % 64);
        if (bits != 0) return static_cast<int16_t>(w * 64 + std::countr_zero(bits));
    }
    return 0;
}

void TReferenceKernel::Draft(runtime::TRandom& random) {
    TState s = start_;
    for (int overall = 1; overall <= TeamCount * LastRound; ++overall) {
        const int round = (overall - 1) / TeamCount;
        const int place = (overall - 1) % TeamCount;
        // Odd rounds run backwards: with 8 teams, picks 8 and 9 both go to team 8.
        const size_t team = static_cast<size_t>(round % 2 == 0 ? place + 1 : TeamCount - place);
        const unsigned kinds = s.Fitting[team] & s.KindsLeft;
        if (kinds == 0) {
            bool anyone = false;
            for (size_t t = 1; t <= TeamCount; ++t) anyone |= (s.Fitting[t] & s.KindsLeft) != 0;
            if (!anyone) return;  // nobody fits any team: the draft is over
            continue;             // a passed turn
        }
        if (s.TopTier == 0) continue;
        TSet players = kindPlayers_[kinds >> 1];
        for (int w = 0; w < Words; ++w)
            players[static_cast<size_t>(w)] &= s.Undrafted[static_cast<size_t>(w)];
        int16_t tier = s.TopTier, player = 0;
        while (true) {
            const int first = first_[static_cast<size_t>(tier)];
            const int last = last_[static_cast<size_t>(tier)];
            // The search wraps round the block: for 11 to 20 and a start of 15 it tries 15 to 20,
            // then 11 to 14. A start at first leaves the second range empty, and First returns 0.
            const int start =
                first + static_cast<int>(random.Below(static_cast<uint32_t>(last - first + 1)));
            player = First(players, start, last);
            if (player == 0) player = First(players, first, start - 1);
            if (player != 0) break;
            // Empty tiers are stepped over without a draw, which also keeps Below from getting a
            // range of 0.
            do {
                --tier;
            } while (tier >= 1 &&
                     last_[static_cast<size_t>(tier)] < first_[static_cast<size_t>(tier)]);
            if (tier < 1) break;
        }
        if (player == 0) continue;  // nobody in the blocks walked: passed
        const uint8_t kind = kind_[static_cast<size_t>(player)];
        const bool home = team == static_cast<size_t>(home_);
        const int16_t slot = draft::SlotFor(s.Filled[team], home, kind);
        s.Filled[team] |= uint32_t{1} << (slot - 1);
        s.Fitting[team] = draft::FittingKinds(s.Filled[team], home);
        s.Undrafted[static_cast<size_t>(player / 64)] &= ~(uint64_t{1} << (player % 64));
        if (--s.KindLeft[kind] == 0)
            s.KindsLeft = static_cast<uint16_t>(s.KindsLeft & ~(1U << kind));
        // A lower tier can run out before the top one, so the top may drop several tiers at once.
        if (--s.TierLeft[static_cast<size_t>(tier)] == 0 && tier == s.TopTier) {
            while (s.TopTier > 0 && s.TierLeft[static_cast<size_t>(s.TopTier)] == 0) --s.TopTier;
        }
        ++counts_[static_cast<size_t>(player) * 209 + static_cast<size_t>(overall)];
        ++picks_;
    }
}

}  // namespace bench
