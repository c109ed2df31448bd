/*
 * Keeps strings in a vector, either in the order given or sorted. The sorted collection finds both
 * entries and insertion points by binary search in Search, which its IndexOf and Insert build on,
 * so their answers hold only while the entries are in order. Insert places its text through the
 * base class's AtInsert, which does no ordering of its own.
 */
#include "tui/string_collection.h"

#include <algorithm>
#include <stdexcept>

namespace tui {

TStringList::TStringList(int limit, int delta) : Delta(delta) {
    // A negative limit cast to size_t would ask for an enormous reserve.
    if (limit > 0) Items.reserve(static_cast<size_t>(limit));
}

TStringList::~TStringList() = default;

const std::string& TStringList::At(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("TStringList::At");
    return Items[static_cast<size_t>(index)];
}

void TStringList::AtInsert(int index, std::string text) {
    index = std::clamp(index, 0, Count());
    Items.insert(Items.begin() + index, std::move(text));
}

void TStringList::AtFree(int index) {
    if (index < 0 || index >= Count()) return;
    Items.erase(Items.begin() + index);
}

void TStringList::FreeAll() {
    Items.clear();
}

int TStringList::IndexOf(std::string_view text) const {
    auto it = std::find(Items.begin(), Items.end(), text);
    return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

bool TStringList::Insert(std::string text) {
    Items.push_back(std::move(text));
    return true;
}

TStringCollection::TStringCollection(int limit, int delta) : TStringList(limit, delta) {}

bool TStringCollection::Search(std::string_view key, int& index) const {
    // std::string compares as unsigned bytes, so this is code point order.
    auto it = std::lower_bound(Items.begin(), Items.end(), key,
                               [](const std::string& a, std::string_view b) { return a < b; });
    // In "a", "c" the key "b" gives index 1 and false; a key after the last entry gives Count().
    index = static_cast<int>(it - Items.begin());
    return it != Items.end() && *it == key;
}

int TStringCollection::IndexOf(std::string_view text) const {
    int index;
    return Search(text, index) ? index : -1;
}

bool TStringCollection::Insert(std::string text) {
    int index;
    bool found = Search(text, index);
    if (found && !Duplicates) return false;
    // With "a", "b", "b", "c" and another "b", Search gives 1 and the loop stops at 3.
    if (found) {
        // Equal entries keep the order they came in: after the last of them.
        while (index < Count() && Items[static_cast<size_t>(index)] == text) ++index;
    }
    AtInsert(index, std::move(text));
    return true;
}

}  // namespace tui
