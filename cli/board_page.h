#pragma once

// The board and the recap as a web page of its own: one HTML file with its
// style inline, no script and nothing to fetch, the board's 208 cells
// coloured by position group, the recap table below, sized to print on one
// landscape page. Names and the title are shown with their control
// characters made U+FFFD, as everywhere.

#include <string>

#include "draft/draft_board.h"
#include "sim/draft_recap.h"

namespace cli {

// title heads the page (the log's name and the draft's number).
std::string RenderBoardPage(const draft::TDraftBoard& board, const sim::TDraftRecap& recap,
                            const std::string& title);

// Text with &, <, >, " and ' written as entities.
std::string HtmlText(const std::string& text);

}  // namespace cli
