/*
 * Checks TText, a string whose capacity is counted in characters: what it keeps of a longer value,
 * how it compares with plain strings and with texts of another capacity, and what a conversion to
 * a smaller capacity cuts.
 */
#include "runtime/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

TEST(FixedText, KeepsAtMostItsCapacityInCharacters) {
    struct {
        std::string value;
        std::string kept;
    } const cases[] = {
        {"", ""},
        {"Smith", "Smith"},
        {"Abcdefghij", "Abcdefghij"},
        {"Abcdefghijkl", "Abcdefghij"},
        {"S\xC3\xB8rensenson", "S\xC3\xB8rensenso"},  // ten characters, eleven bytes
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
         "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"},
    };
    // In the last two rows eleven two-byte characters keep ten, so 20 bytes, and eleven invalid
    // bytes keep ten, each counted as one character.
    for (const auto& c : cases) {
        const TText<10> text = c.value;
        EXPECT_EQ(text.Str(), c.kept) << c.value;
        // The 20-byte text passes too, so Length counts characters.
        EXPECT_LE(text.Length(), 10u);
    }
}

TEST(FixedText, ComparesExactly) {
    const TText<10> name = "Smith";
    EXPECT_TRUE(name == "Smith");
    EXPECT_FALSE(name == "smith");
    EXPECT_FALSE(name == "Smith ");
    EXPECT_FALSE(name == "Smit");
    EXPECT_TRUE(name == TText<15>("Smith"));
    EXPECT_TRUE(name != TText<15>("Smithers"));
    EXPECT_TRUE(std::string_view("Smith") == name);
}

TEST(FixedText, ConvertsBetweenCapacities) {
    const TText<15> last = "Abcdefghijklmno";
    const TText<10> name = last;
    EXPECT_EQ(name.Str(), "Abcdefghij");
    TText<15> back;
    back = name;
    // The five letters cut on the way through ten do not come back.
    EXPECT_EQ(back.View(), "Abcdefghij");
    TText<2> label = std::string("SPX");
    EXPECT_EQ(label.Str(), "SP");
    label.Clear();
    EXPECT_TRUE(label.Empty());
}

}  // namespace
}  // namespace runtime
