/*
 * Runs ComposeNfc over a table of inputs and expected strings: marks join their letter and jamo
 * form a syllable, while invalid bytes stay in place and block composition across them.
 */
#include "unicode/compose.h"

#include <gtest/gtest.h>

#include <string>

namespace unicode {
namespace {

TEST(ComposeNfcTest, ComposesWhatHasAPrecomposedFormAndKeepsTheRest) {
    struct {
        const char* What;
        std::string Text;
        // For a, U+0302, U+0323 the marks are reordered by combining class, 220 before 230: a with
        // U+0323 gives U+1EA1, then U+0302 gives U+1EAD.
        std::string Composed;
    } cases[] = {
        {"plain ASCII", "Park,8,2", "Park,8,2"},
        {"already composed", "Jos\u00E9", "Jos\u00E9"},
        {"e and an acute accent", "Jose\u0301", "Jos\u00E9"},
        {"two accents on one letter", "Nguye\u0302\u0303n", "Nguy\u1EC5n"},
        {"accents in canonical order", "a\u0302\u0323", "\u1EAD"},
        {"a mark that composes with nothing", "x\u0301", "x\u0301"},
        {"a mark at the very start", "\u0301e", "\u0301e"},
        {"Hangul jamo", "\u1100\u1161", "\uAC00"},
        {"a singleton", "\u212B", "\u00C5"},
        {"invalid bytes kept in place",
         "\xFF"
         "e\u0301\xC3"
         "e\u0301",
         "\xFF\u00E9\xC3\u00E9"},
        {"no composition across an invalid byte", "e\xFF\u0301", "e\xFF\u0301"},
        {"U+FFFD itself", "\uFFFDe\u0301", "\uFFFD\u00E9"},
        {"a surrogate's bytes",
         "\xED\xA0\x80"
         "e\u0301",
         "\xED\xA0\x80\u00E9"},
    };
    for (const auto& c : cases) {
        // All rows share one EXPECT_EQ, so the trace names the failing one.
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ComposeNfc(c.Text), c.Composed);
    }
}

}  // namespace
}  // namespace unicode
