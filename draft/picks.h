#pragma once

// Where a drafted player goes, whom the computer takes, and how a pick is
// recorded and shown. All of it works on the league state of the team that
// is picking, league::CurrentTeam, and decides by the rules of
// draft/engine.h, which draws from the program's generator here.

#include <cstdint>

namespace draft {

// True when player (an index into league::Players) fits an open slot of
// team: the lowest-numbered open slot of his position, starting slots before
// reserve slots. A team other than the home team may use its reserve slots
// only once its 14 starting slots are filled. Slot is set only on True.
bool FindSlotFor(int16_t team, int16_t player, int16_t& slot);

// FindSlotFor the team that is picking.
bool FindSlot(int16_t player, int16_t& slot);

// True when some undrafted player fits team.
bool AnyoneFits(int16_t team);

// The indexes of tier's run of the player table: First = the players of the
// tiers above it + 1, Last = First + TierCount[tier] - 1 (Last < First when
// the tier has no players). Worked out from TierCount alone.
void TierBlock(int16_t tier, int16_t& first, int16_t& last);

// Finds the highest tier that still has undrafted players and gives it with
// its block and a start drawn uniformly within the block. False (and nothing
// set) when no tier has players left.
bool TierWindow(int16_t& tier, int16_t& first, int16_t& last, int16_t& start);

// The computer's pick for the team that is picking: from the highest tier with
// players left, the first undrafted player who fits, walking the tier's block
// once from a random start with wrap-around; if nobody in the block fits, the
// next tier down with players loaded, from a new random start, down to tier 1.
// Records and shows the pick. False when nobody fits: nothing changes.
bool ComputerPick();

// Records that the picking team drafted player into slot, charging tier.
void CommitPick(int16_t player, int16_t slot, int16_t tier);

// Redraws the picking team's neighbours (team + 1, then team - 1, where they
// exist) and then, with league::HighlightPick set, the picking team.
void ShowPick();

}  // namespace draft
