#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/geometry.h"

namespace tui {

struct TNoticeRow {
    TPoint At;  // the first cell of the row
    std::u32string Text;

    bool operator==(const TNoticeRow&) const = default;
};

// What a terminal of this size, too small for the layout, shows instead:
// "<program> needs a terminal of at least 80 x 25; this one is W x H.
// Please enlarge the window.", its words wrapped to the width less two (a
// word longer than a row is cut), each row centred, the rows centred from
// top to bottom; rows below the bottom are left out.
std::vector<TNoticeRow> SizeNotice(std::string_view programName, TPoint size);

}  // namespace tui
