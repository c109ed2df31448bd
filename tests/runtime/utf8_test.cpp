#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime::utf8 {
namespace {

TEST(Utf8, CountsCodePointsNotBytes) {
    struct {
        std::string text;
        size_t chars;
    } const cases[] = {
        {"", 0},
        {"abc", 3},
        {"N\xC3\xBA\xC3\xB1"
         "ez",
         5},                      // Núñez
        {"S\xC3\xB8rensen", 8},   // Sørensen
        {"\xE2\x82\xAC", 1},      // the euro sign, three bytes
        {"\xF0\x9F\x98\x80", 1},  // an emoji, four bytes
        {"\xFF", 1},              // never valid
        {"\x80\x80", 2},          // stray continuation bytes
        {"\xC3", 1},              // a lead byte cut short
        {"\xC3"
         "A",
         2},                      // a lead byte without its continuation
        {"\xC0\xAF", 2},          // an overlong slash
        {"\xE0\x80\xAF", 3},      // an overlong slash in three bytes
        {"\xED\xA0\x80", 3},      // a surrogate
        {"\xF4\x90\x80\x80", 4},  // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(CountChars(c.text), c.chars) << c.text;
}

TEST(Utf8, DecodeGivesCodePointOrReplacement) {
    EXPECT_EQ(Decode("\xC3\xBA", 0).CodePoint, U'\u00FA');
    EXPECT_EQ(Decode("\xC3\xBA", 0).Length, 2u);
    EXPECT_EQ(Decode("\xFF", 0).CodePoint, ReplacementChar);
    EXPECT_EQ(Decode("\xFF", 0).Length, 1u);
    EXPECT_EQ(Decode("a\xF0\x9F\x98\x80", 1).CodePoint, U'\U0001F600');
}

TEST(Utf8, CutCharsNeverSplitsACharacter) {
    const std::string name =
        "Ib\xC3\xA1\xC3\xB1"
        "ez";  // Ibáñez
    EXPECT_EQ(CutChars(name, 0), "");
    EXPECT_EQ(CutChars(name, 3), "Ib\xC3\xA1");
    EXPECT_EQ(CutChars(name, 4), "Ib\xC3\xA1\xC3\xB1");
    EXPECT_EQ(CutChars(name, 6), name);
    EXPECT_EQ(CutChars(name, 60), name);
    EXPECT_EQ(CutChars("\xFF\xFE"
                       "abc",
                       2),
              "\xFF\xFE");
}

TEST(Utf8, CutBytesKeepsWholeCharacters) {
    const std::string text =
        "a\xE2\x82\xAC"
        "b";  // a€b
    EXPECT_EQ(CutBytes(text, 1), "a");
    EXPECT_EQ(CutBytes(text, 3), "a");
    EXPECT_EQ(CutBytes(text, 4), "a\xE2\x82\xAC");
    EXPECT_EQ(CutBytes(text, 10), text);
    EXPECT_EQ(CutBytes("\xFF\xFF", 1), "\xFF");
}

}  // namespace
}  // namespace runtime::utf8
