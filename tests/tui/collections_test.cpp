#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tui/string_collection.h"

namespace tui {
namespace {

std::vector<std::string> Entries(const TStringList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.At(i));
    return out;
}

TEST(StringCollectionTest, SortedInsertKeepsCodePointOrderWithoutDuplicates) {
    struct {
        std::vector<std::string> in;
        std::vector<std::string> out;
    } cases[] = {
        {{}, {}},
        {{"b", "a", "c"}, {"a", "b", "c"}},
        // Upper case before lower case; a text before the longer ones it begins.
        {{"bob", "Bob", "bo", "Bobby"}, {"Bob", "Bobby", "bo", "bob"}},
        // Equal texts are listed once.
        {{"Ruiz", "Adams", "Ruiz", "Ruiz"}, {"Adams", "Ruiz"}},
        // The empty text is an entry, first of all, and also kept only once.
        {{"x", "", "a", ""}, {"", "a", "x"}},
        // Byte order is code point order: ASCII, then 'é' (U+00E9), then 'Ω' (U+03A9).
        {{"\u03A9", "\u00E9", "z"}, {"z", "\u00E9", "\u03A9"}},
        // Bytes of 0x80 and above (here a stray one) sort after ASCII, as unsigned bytes.
        {{"\xFF", "\x7F", "a"}, {"a", "\x7F", "\xFF"}},
    };
    for (const auto& c : cases) {
        TStringCollection list(100, 10);
        for (const std::string& s : c.in) list.Insert(s);
        EXPECT_EQ(Entries(list), c.out);
    }
}

TEST(StringCollectionTest, InsertTellsWhetherItAddedAndSearchFindsThePlace) {
    TStringCollection list(2, 1);
    EXPECT_TRUE(list.Insert("m"));
    EXPECT_TRUE(list.Insert(""));
    EXPECT_FALSE(list.Insert("m"));
    EXPECT_FALSE(list.Insert(""));
    EXPECT_TRUE(list.Insert("z"));
    int index = -1;
    EXPECT_TRUE(list.Search("m", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.Search("n", index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.IndexOf(""), 0);
    EXPECT_EQ(list.IndexOf("q"), -1);
}

TEST(StringCollectionTest, WithDuplicatesEqualTextsKeepTheirArrivalOrderTogether) {
    TStringCollection list;
    list.Duplicates = true;
    for (const char* s : {"b", "a", "b", "", ""}) EXPECT_TRUE(list.Insert(s));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"", "", "a", "b", "b"}));
    EXPECT_EQ(list.IndexOf("b"), 3);
}

TEST(StringListTest, KeepsArrivalOrderDuplicatesAndEmptyTexts) {
    struct {
        std::vector<std::pair<int, std::string>> inserts;  // index, text
        std::vector<std::string> out;
    } cases[] = {
        {{{0, "a"}, {1, "b"}, {2, "a"}}, {"a", "b", "a"}},
        {{{0, "z"}, {0, "y"}, {1, ""}}, {"y", "", "z"}},
        {{{0, ""}, {1, ""}}, {"", ""}},
        // Indexes outside 0 to Count() land at the nearer end.
        {{{5, "a"}, {-3, "b"}, {9, "c"}}, {"b", "a", "c"}},
    };
    for (const auto& c : cases) {
        TStringList list(30, 5);
        for (const auto& [index, text] : c.inserts) list.AtInsert(index, text);
        EXPECT_EQ(Entries(list), c.out);
    }
}

TEST(StringListTest, GrowsPastItsLimitAndEmptiesWithFreeAll) {
    TStringList list(2, 1);
    for (int i = 0; i < 300; ++i) list.AtInsert(list.Count(), NewStr(std::to_string(i)));
    EXPECT_EQ(list.Count(), 300);
    EXPECT_EQ(list.At(299), "299");
    list.AtFree(0);
    EXPECT_EQ(list.At(0), "1");
    list.FreeAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.At(0), std::out_of_range);
}

TEST(StringListTest, InsertThroughTheBaseFollowsEachCollectionsOrder) {
    // A caller may hold either kind behind one pointer and insert the same way.
    TStringList plain;
    TStringCollection sorted;
    for (TStringList* list : std::initializer_list<TStringList*>{&plain, &sorted}) {
        for (const char* s : {"c", "a", "c"}) list->Insert(s);
    }
    EXPECT_EQ(Entries(plain), (std::vector<std::string>{"c", "a", "c"}));
    EXPECT_EQ(Entries(sorted), (std::vector<std::string>{"a", "c"}));
}

}  // namespace
}  // namespace tui
