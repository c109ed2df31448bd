#pragma once

// The companion panel's text: its facts and the odds of the best players
// laid out as lines, top to bottom, cut to the room the panel has.

#include <vector>

#include "shell/companion_panel.h"
#include "shell/panel_facts.h"

namespace shell {

// The chance of each best player to last to the home team's next pick.
struct TPanelOdds {
    enum class TKind {
        None,     // nothing to say: a dash (the draft is over, a pick between is by hand)
        Pending,  // being worked out: left blank
        Known,    // Percent holds one figure for each best player
    };
    TKind Kind = TKind::None;
    std::vector<int> Percent;
    friend bool operator==(const TPanelOdds&, const TPanelOdds&) = default;
};

// The coach's advice for the home team's next pick as the panel shows it:
// the pick it recommends and what the next few candidates would cost the
// home roster's expected value against it; only candidates likely there at
// the pick, each with his chance to be there when he may be gone.
struct TPanelCoach {
    enum class TKind {
        Off,      // no coach: the panel shows no section for it
        None,     // nothing to advise: the home team has no pick left
        Pending,  // being worked out
        Known,
    };
    struct TCandidate {
        std::string Name;
        int16_t Position = 0;
        int16_t Tier = 0;
        double Cost = 0;  // against the recommended pick; 0 for it
        double Error = 0;
        int There = 100;  // his chance to be there at the pick, as ShownPercent gives it
        friend bool operator==(const TCandidate&, const TCandidate&) = default;
    };
    TKind Kind = TKind::Off;
    int16_t Overall = 0;  // the pick advised on
    // The recommended pick first; none when every candidate is likely gone.
    std::vector<TCandidate> Candidates;
    friend bool operator==(const TPanelCoach&, const TPanelCoach&) = default;
};

// How many candidates after the recommended pick the panel lists.
inline constexpr size_t CoachAlternatives = 3;

// The percentage shown for still runs out of runs: rounded, but a share
// strictly between 0 and 1 % is BelowOnePercent ("<1 %") and one strictly
// between 99 and 100 % AboveNinetyNinePercent (">99 %").
inline constexpr int BelowOnePercent = -1;
inline constexpr int AboveNinetyNinePercent = 101;
int ShownPercent(int64_t still, int64_t runs);

// The lines for a panel of width columns and height lines: from
// WideLayoutWidth columns each player's line has room for all of it and the
// lines read in full; below that a shorter form, whose best players' lines
// leave out the tier below TieredNarrowWidth (down to 19 columns).
inline constexpr int WideLayoutWidth = 30;
inline constexpr int TieredNarrowWidth = 21;
// From RankedWidth columns the wide lines of a league read from a rankings
// export show each best player's rank after his tier.
inline constexpr int RankedWidth = 31;
TPanelLines LayOutPanel(const TPanelFacts& facts, const TPanelOdds& odds, int width, int height,
                        const TPanelCoach& coach = {});

}  // namespace shell
