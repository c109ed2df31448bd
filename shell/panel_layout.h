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
TPanelLines LayOutPanel(const TPanelFacts& facts, const TPanelOdds& odds, int width, int height);

}  // namespace shell
