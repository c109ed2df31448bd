#pragma once

// The recap as lines of text, for the board window, the companion panel and
// the headless board command alike: a heading, a note on what the figures
// mean, then each team by place with its value, steals and reaches.

#include <string>
#include <vector>

#include "sim/draft_recap.h"

namespace sim {

struct TRecapLine {
    std::string Text;
    bool Heading = false;
};

// Lines of at most width characters (names may pass it on a narrow width).
// compact (for the panel): each team on a line with its value, then its
// best steals and worst reaches, picks of each where it has them: with one,
// the steal and the reach on one line; with more, a line for the steals and
// one for the reaches.
std::vector<TRecapLine> RecapText(const TDraftRecap& recap, int width, bool compact,
                                  size_t picks = 1);

// "+23" for a steal of 23 picks, "-30" for a reach of 30.
std::string GainText(double gain);

}  // namespace sim
