#include "tui/static_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tui {
namespace {

TEST(StaticTextTest, WrapTextBreaksBetweenWordsAndAtNewlines) {
    using Lines = std::vector<std::string>;
    struct {
        const char* text;
        int width;
        Lines lines;
    } cases[] = {
        {"", 10, {""}},
        {"short", 10, {"short"}},
        {"exactly10!", 10, {"exactly10!"}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 8, {"one two", "three"}},
        // The blanks at a break go; those inside a line stay.
        {"one  two   three", 8, {"one  two", "three"}},
        {"Cannot Open Data File ", 34, {"Cannot Open Data File "}},
        // A word longer than a line is cut where the line ends.
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij", 4, {"ab", "abcd", "efgh", "ij"}},
        {"a\nb", 10, {"a", "b"}},
        {"a\n\nb", 10, {"a", "", "b"}},
        {"a\n", 10, {"a", ""}},
        // Characters, not bytes.
        {"äöü äöü", 3, {"äöü", "äöü"}},
        {"x", 0, {"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapText(c.text, c.width), c.lines);
    }
}

}  // namespace
}  // namespace tui
