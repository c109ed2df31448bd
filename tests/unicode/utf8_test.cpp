#include "unicode/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace unicode {
namespace {

constexpr char32_t R = ReplacementChar;

// Every rule of the codec, once: the bytes and the characters they decode to.
// An invalid byte is one character of its own, U+FFFD.
struct TCase {
    std::string Bytes;
    std::u32string Chars;
};
const TCase Cases[] = {
    {"", U""},
    {"abc", U"abc"},
    {"N\xC3\xBA\xC3\xB1"
     "ez",
     U"N\u00FA\u00F1ez"},                 // Núñez
    {"\xE2\x82\xAC", U"\u20AC"},          // the euro sign, three bytes
    {"\xF0\x9F\x98\x80", U"\U0001F600"},  // an emoji, four bytes
    {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},  // the last code point
    {"\xEF\xBF\xBD", {R}},                // U+FFFD itself
    {"\xFF", {R}},                        // never valid
    {"\x80\x80", {R, R}},                 // stray continuation bytes
    {"\xC3", {R}},                        // a lead byte cut short
    {"\xE2\x82", {R, R}},                 // a three-byte form cut short
    {"\xC3"
     "A",
     {R, U'A'}},                         // a lead byte without its continuation
    {"\xC0\xAF", {R, R}},                // an overlong slash
    {"\xE0\x80\xAF", {R, R, R}},         // an overlong slash in three bytes
    {"\xED\xA0\x80", {R, R, R}},         // a surrogate
    {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
    {"\xF5\x80\x80\x80", {R, R, R, R}},  // a lead byte of no sequence
};

TEST(Utf8, DecodesEveryCaseAndCountsItsCharacters) {
    for (const TCase& c : Cases) {
        EXPECT_EQ(DecodeUtf8(c.Bytes), c.Chars) << c.Bytes;
        EXPECT_EQ(CountChars(c.Bytes), c.Chars.size()) << c.Bytes;
        // Decode walks the same characters, each at least one byte long.
        size_t pos = 0, n = 0;
        while (pos < c.Bytes.size()) {
            const TDecoded d = Decode(c.Bytes, pos);
            ASSERT_GE(d.Length, 1u);
            EXPECT_EQ(d.CodePoint, c.Chars[n++]) << c.Bytes << " at " << pos;
            pos += d.Length;
        }
        EXPECT_EQ(pos, c.Bytes.size());
    }
}

TEST(Utf8, EncodingAValidCaseGivesItsBytesBack) {
    for (const TCase& c : Cases) {
        if (c.Chars.find(R) != std::u32string::npos && c.Bytes != "\xEF\xBF\xBD") continue;
        EXPECT_EQ(EncodeUtf8(c.Chars), c.Bytes);
    }
}

TEST(Utf8, SequenceLengthOfEachKindOfByte) {
    const std::pair<unsigned char, size_t> cases[] = {
        {0x00, 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 0}, {0xC1, 0}, {0xC2, 2},
        {0xDF, 2}, {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4}, {0xF5, 0}, {0xFF, 0},
    };
    for (auto [byte, length] : cases) EXPECT_EQ(SequenceLength(byte), length) << int(byte);
}

TEST(Utf8, RegionalIndicatorsAreTheLettersOfFlags) {
    EXPECT_FALSE(IsRegionalIndicator(0x1F1E5));
    EXPECT_TRUE(IsRegionalIndicator(0x1F1E6));  // A
    EXPECT_TRUE(IsRegionalIndicator(0x1F1FF));  // Z
    EXPECT_FALSE(IsRegionalIndicator(0x1F200));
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

// The control characters are C0, DEL and C1, and nothing on either side.
TEST(Utf8Test, ControlCharactersAreC0DelAndC1) {
    struct {
        char32_t c;
        bool control;
    } const cases[] = {
        {0x00, true},  {0x09, true},    {0x1B, true},    {0x1F, true},      {0x20, false},
        {0x7E, false}, {0x7F, true},    {0x85, true},    {0x9F, true},      {0xA0, false},
        {0xAD, false}, {0x2028, false}, {0xFFFD, false}, {0x10FFFF, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsControl(c.c), c.control) << uint32_t{c.c};
}

}  // namespace
}  // namespace unicode
