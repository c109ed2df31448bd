/*
 * Reads a directory into sorted entries and shows them as a list of one column. The free
 * ReadDirectory does the file system work; TFileList keeps the result in Entries, which the viewer
 * addresses by item number. The list opens nothing itself: it tells its owner by broadcast, with
 * itself as InfoPtr, and the receiver asks for Entry(Focused).
 */
#include "tui/file_list.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

#include "tui/commands.h"
#include "tui/group.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace fs = std::filesystem;

namespace {

TFileEntry MakeEntry(const fs::path& dir, std::string name, bool directory) {
    TFileEntry entry{std::move(name), directory};
    struct stat st {};
    // stat follows links. When it fails, as for a link that leads nowhere, the entry is still
    // listed, with size and time 0.
    if (::stat((dir / entry.Name).c_str(), &st) == 0) {
        if (!directory) entry.Size = static_cast<std::uintmax_t>(st.st_size);
        entry.Time = st.st_mtime;
    }
    return entry;
}

// The wildcard as an fnmatch pattern in which only * and ? are special: a
// [ stands for itself, and so (with FNM_NOESCAPE) does a backslash.
std::string Pattern(std::string_view wildcard) {
    std::string pattern;
    for (char c : wildcard) {
        if (c == '[') {
            // "a[1].csv" becomes "a[[]1].csv", a set holding just the bracket; a ] without an open
            // set is an ordinary character.
            pattern += "[[]";
        } else {
            pattern += c;
        }
    }
    return pattern;
}

bool ByName(const TFileEntry& a, const TFileEntry& b) {
    return a.Name < b.Name;  // unsigned bytes: code point order
}

}  // namespace

std::vector<TFileEntry> ReadDirectory(const fs::path& dir, std::string_view wildcard) {
    std::vector<TFileEntry> files;
    std::vector<TFileEntry> dirs;
    const std::string pattern = Pattern(wildcard);
    std::error_code ec;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    // A failure to open or to advance ends the loop without throwing, and the entries read so far
    // are kept.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Kept apart from ec, so that one entry of unknown type does not end the loop. Such an
        // entry is treated as a file.
        std::error_code typeError;
        bool directory = it->is_directory(typeError);  // follows links
        if (directory) {
            // Directories are not matched against the wildcard, so they stay reachable under a
            // pattern such as "*.csv".
            if (!name.starts_with('.')) dirs.push_back(MakeEntry(dir, std::move(name), true));
        } else if (::fnmatch(pattern.c_str(), name.c_str(),
                             FNM_PERIOD | FNM_CASEFOLD | FNM_NOESCAPE) == 0) {
            // FNM_PERIOD demands an explicit leading dot: "*" leaves ".profile" out and ".*" lists
            // it.
            files.push_back(MakeEntry(dir, std::move(name), false));
        }
    }
    std::sort(files.begin(), files.end(), ByName);
    std::sort(dirs.begin(), dirs.end(), ByName);
    // Added after sorting, so it keeps its place between the groups: files b and a with directory
    // src give a, b, .., src.
    if (dir.has_relative_path()) files.push_back(MakeEntry(dir, "..", true));
    files.insert(files.end(), std::make_move_iterator(dirs.begin()),
                 std::make_move_iterator(dirs.end()));
    return files;
}

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 1, scrollBar) {}

void TFileList::ReadDirectory(const fs::path& dir, std::string_view wildcard) {
    // The qualified name is needed because the member of the same name hides the free function.
    // Pointers obtained from Entry before this are no longer good.
    Entries = tui::ReadDirectory(dir, wildcard);
    // The position is reset before SetRange, so no item number of the old listing is carried into
    // the new one.
    Focused = -1;
    TopItem = 0;
    SetRange(static_cast<int>(Entries.size()));
}

const TFileEntry* TFileList::Entry(int item) const {
    // Also covers a Focused of -1 and an empty list, so callers may pass Focused unchecked.
    if (item < 0 || item >= static_cast<int>(Entries.size())) return nullptr;
    return &Entries[static_cast<size_t>(item)];
}

std::string TFileList::GetText(int item, int maxChars) const {
    const TFileEntry* entry = Entry(item);
    if (!entry) return {};
    // A negative width is raised to 0 first, since the cast would make it a huge one.
    return std::string(
        unicode::CutChars(entry->Label(), static_cast<size_t>(std::max(maxChars, 0))));
}

void TFileList::FocusItem(int item) {
    // The base class goes first, so that Focused already names the new entry when receivers ask
    // for it.
    TListViewer::FocusItem(item);
    Message(Owner, evBroadcast, cmFileFocused, this);
}

void TFileList::SelectItem(int) {
    // The item number is not passed on; receivers go by Focused.
    Message(Owner, evBroadcast, cmFileDoubleClicked, this);
}

void TFileList::SetState(uint16_t state, bool enable) {
    TListViewer::SetState(state, enable);
    // Coming back to the list offers its current entry again.
    if (state == sfFocused && enable && Entry(Focused)) {
        Message(Owner, evBroadcast, cmFileFocused, this);
    }
}

}  // namespace tui
