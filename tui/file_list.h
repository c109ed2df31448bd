#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tui/list_viewer.h"

namespace tui {

// One entry of a directory listing. Name holds the name's bytes as the file
// system gives them, valid UTF-8 or not, so that the entry can be opened; it
// is drawn with U+FFFD for the bytes that are no UTF-8.
struct TFileEntry {
    std::string Name;
    bool Directory = false;
    std::uintmax_t Size = 0;  // files only
    std::time_t Time = 0;     // last change; 0 when unknown

    // The text shown and put into the name line: directories end in "/".
    std::string Label() const { return Directory ? Name + "/" : Name; }
};

// The files of dir whose names match wildcard (* any run of characters, ?
// one character, everything else itself; letter case ignored, names starting
// with a dot only when the pattern does), in byte order, then ".." (except
// at the root), then the subdirectories in byte order, hidden ones left out. A directory that
// cannot be read gives only
// "..": there is nothing else to show, and the way back stays open.
std::vector<TFileEntry> ReadDirectory(const std::filesystem::path& dir, std::string_view wildcard);

// The list of a file dialog. Focusing an entry broadcasts cmFileFocused,
// and so does the list when it gains the focus; a double click broadcasts
// cmFileDoubleClicked. Both carry the list as InfoPtr; Entry(Focused) is the
// entry meant.
class TFileList : public TListViewer {
  public:
    TFileList(const TRect& bounds, TScrollBar* scrollBar);

    // Shows the listing of dir from its first entry.
    void ReadDirectory(const std::filesystem::path& dir, std::string_view wildcard);
    // The entry at item, or nullptr when there is none.
    const TFileEntry* Entry(int item) const;

    std::string GetText(int item, int maxChars) const override;
    void FocusItem(int item) override;
    void SelectItem(int item) override;
    void SetState(uint16_t state, bool enable) override;

    std::vector<TFileEntry> Entries;
};

}  // namespace tui
