#pragma once

#include <string>
#include <string_view>
#include <vector>

// Collections of strings for lists and pick tables. Each owns its strings
// (plain std::string values, so an empty string is an entry like any other).

namespace tui {

// An owned copy of a text, for code that builds entries from borrowed views.
inline std::string NewStr(std::string_view text) {
    return std::string(text);
}

// Strings in the order they were put in. The limit is the room made at the
// start and the delta a growth hint; growth itself is automatic, so neither
// bounds the number of entries.
class TStringList {
  public:
    explicit TStringList(int limit = 0, int delta = 0);
    virtual ~TStringList();
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Count() const { return static_cast<int>(Items.size()); }
    // The entry at index (0 to Count() - 1).
    const std::string& At(int index) const;
    // Puts text before the entry at index; AtInsert(Count(), text) appends.
    // An index outside 0 to Count() is clamped to that range.
    void AtInsert(int index, std::string text);
    void AtFree(int index);
    void FreeAll();
    // The index of the first entry equal to text, or -1.
    virtual int IndexOf(std::string_view text) const;

    // Adds text where the collection keeps its entries: at the end here, in
    // order in a sorted collection. Returns whether it was added.
    virtual bool Insert(std::string text);

    int Delta;

  protected:
    std::vector<std::string> Items;
};

// Strings kept sorted by character codes, which for UTF-8 is byte order:
// upper case before lower case, a text before every longer text it begins.
// With Duplicates false (the default), inserting a text equal to an entry
// adds nothing. AtInsert, inherited, puts a text where it is told; keeping
// the order is then the caller's business.
class TStringCollection : public TStringList {
  public:
    explicit TStringCollection(int limit = 0, int delta = 0);

    // Finds where key is or would go: true and its index when an equal entry
    // exists (the first of them), else false and the index it would take.
    bool Search(std::string_view key, int& index) const;
    int IndexOf(std::string_view text) const override;
    bool Insert(std::string text) override;

    bool Duplicates = false;
};

}  // namespace tui
