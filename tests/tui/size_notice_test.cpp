#include "tui/size_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unicode/utf8.h"

namespace tui {
namespace {

// The notice as the terminal shows it: one line per row, blanks up to the
// text, rows of nothing above it.
std::string Picture(const std::vector<TNoticeRow>& rows) {
    std::string out;
    int y = 0;
    for (const TNoticeRow& row : rows) {
        for (; y < row.At.Y; ++y) out += "\n";
        out +=
            std::string(static_cast<size_t>(row.At.X), ' ') + unicode::EncodeUtf8(row.Text) + "\n";
        ++y;
    }
    return out;
}

TEST(SizeNoticeTest, WrapsCentresAndClipsToTheTerminal) {
    struct {
        TPoint Size;
        std::string Expected;
    } const cases[] = {
        {{40, 10},
         "\n"
         "\n"
         "\n"
         " pellmora needs a terminal of at least\n"
         "  80 x 25; this one is 40 x 10. Please\n"
         "          enlarge the window.\n"},
        {{79, 24},
         std::string(11, '\n') +
             "  pellmora needs a terminal of at least 80 x 25; this one is 79 x 24. Please\n"
             "                              enlarge the window.\n"},
        // Too few rows: the last ones are left out.
        {{20, 3},
         "  pellmora needs a\n"
         "   terminal of at\n"
         "   least 80 x 25;\n"},
        // Narrower than a word: the words are cut to a cell.
        {{3, 2}, " p\n n\n"},
        {{0, 0}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Picture(SizeNotice("pellmora", c.Size)), c.Expected)
            << c.Size.X << " x " << c.Size.Y;
    }
}

TEST(SizeNoticeTest, NamesTheProgramInItsOwnCharacters) {
    std::vector<TNoticeRow> rows = SizeNotice("pr\xC3\xB6gram", {60, 5});
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].Text.substr(0, 7), U"pr\u00F6gram");
}

}  // namespace
}  // namespace tui
