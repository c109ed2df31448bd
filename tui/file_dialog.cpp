/*
 * Builds the file chooser and turns the text of its name line into either a new listing or a
 * choice. The list announces its current entry by broadcast, HandleEvent copies that entry into
 * the name line, and the accepting commands end the modal state. Valid is where the text is
 * judged, through Accept: it answers false after listing a directory and true once FileName is
 * set. Directory and WildCard describe the current listing, and relative names are resolved
 * against Directory.
 */
#include "tui/file_dialog.h"

#include <memory>
#include <system_error>

#include "tui/button.h"
#include "tui/commands.h"
#include "tui/file_info_pane.h"
#include "tui/file_list.h"
#include "tui/history.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/scroll_bar.h"
#include "tui/text.h"

namespace tui {

namespace fs = std::filesystem;

namespace {

constexpr int DialogWidth = 50;
constexpr int DialogHeight = 18;
constexpr int NameMaxLen = 4096;  // characters; paths are never cut short

bool HasWildcard(const std::string& text) {
    return text.find_first_of("*?") != std::string::npos;
}

// Something of that name is in its directory (a link counts, whatever it
// points to), so the name means it and not a pattern.
bool Exists(const fs::path& p) {
    // The error code keeps a failed lookup from throwing; it then counts as not existing.
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// A lexically normal path without a trailing separator (except the root).
fs::path Tidy(const fs::path& path) {
    fs::path p = path.lexically_normal();
    // "/usr/lib/" has no file name and becomes "/usr/lib", so that filename() and parent_path()
    // give useful parts later. "/" has no relative path and stays as it is.
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

bool IsDirectory(const fs::path& p) {
    // Follows links, and gives false when the path is missing or cannot be examined.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

TFileDialog::TFileDialog(std::string wildCard, std::string title, std::string inputName,
                         uint16_t options, int historyId)
    : TDialog(TRect(0, 0, DialogWidth, DialogHeight), std::move(title)),
      WildCard(std::move(wildCard)),
      HistoryId(historyId) {
    Options |= ofCentered;
    EventMask |= evBroadcast;

    // Insertion order is Tab order: name line, list, buttons.
    auto nameLine = std::make_unique<TInputLine>(TRect(3, 3, 31, 4), NameMaxLen);
    // Measured before the next statement moves inputName into the label.
    int labelWidth = static_cast<int>(CStrLen(inputName)) + 2;
    // The label and the history button need the raw pointer, so they are built before Insert takes
    // nameLine and leaves it empty.
    auto nameLabel = std::make_unique<TLabel>(TRect(2, 2, 2 + labelWidth, 3), std::move(inputName),
                                              nameLine.get());
    auto history = std::make_unique<THistory>(TRect(31, 3, 34, 4), nameLine.get(), historyId);
    NameLine = Insert(std::move(nameLine));
    Insert(std::move(nameLabel));
    Insert(std::move(history));

    // The list needs the bar's pointer, so the bar is built first, yet it is inserted last to keep
    // the order.
    auto bar = std::make_unique<TScrollBar>(TRect(31, 6, 32, 14));
    auto list = std::make_unique<TFileList>(TRect(3, 6, 31, 14), bar.get());
    auto listLabel = std::make_unique<TLabel>(TRect(2, 5, 9, 6), "~F~iles", list.get());
    FileList = Insert(std::move(list));
    Insert(std::move(listLabel));
    Insert(std::move(bar));

    int y = 3;
    // With both options Open stands at row 3, OK at row 6 and Cancel at row 9. With neither, Open
    // at row 3 is followed by Cancel at row 6.
    if ((options & fdOpenButton) || !(options & fdOKButton)) {
        Insert(std::make_unique<TButton>(TRect(35, y, 47, y + 2), "~O~pen", cmFileOpen, bfDefault));
        y += 3;
    }
    if (options & fdOKButton) {
        // Only one button may be the default, and Open has precedence over OK.
        uint8_t flags = (options & fdOpenButton) ? bfNormal : bfDefault;
        Insert(std::make_unique<TButton>(TRect(35, y, 47, y + 2), "O~K~", cmOK, flags));
        y += 3;
    }
    Insert(std::make_unique<TButton>(TRect(35, y, 47, y + 2), "Cancel", cmCancel, bfNormal));

    InfoPane = Insert(std::make_unique<TFileInfoPane>(TRect(2, 15, 48, 17), FileList));

    std::error_code ec;
    fs::path start = fs::current_path(ec);
    // ReadDirectory uses NameLine, FileList and InfoPane, so it can run only after all three are
    // set. The root stands in when the current directory cannot be determined.
    ReadDirectory(ec ? fs::path("/") : start);
    NameLine->Select();
}

void TFileDialog::ReadDirectory(const fs::path& dir) {
    Directory = Tidy(dir);
    InfoPane->Path = (Directory / WildCard).string();
    FileList->ReadDirectory(Directory, WildCard);
    // The pane reads the current entry from the list while drawing, so it is redrawn after the
    // list has its new contents.
    InfoPane->DrawView();
    // While the list has the focus, the line belongs to ShowEntry and the wildcard is not put
    // there.
    if (!FileList->GetState(sfFocused)) {
        // The name line offers the wildcard again, ready to be typed over.
        NameLine->Data = WildCard;
        NameLine->SelectAll(NameLine->GetState(sfFocused));
    }
}

void TFileDialog::ShowEntry() {
    // The pointer leads into the list's Entries and is good only until the next listing; it is
    // null when the list is empty.
    const TFileEntry* entry = FileList->Entry(FileList->Focused);
    if (!entry || NameLine->GetState(sfFocused)) return;
    // The line keeps the name's bytes as they are, UTF-8 or not, so the
    // entry opens by its real name.
    NameLine->Data = entry->Label();
    NameLine->SelectAll(false);
}

bool TFileDialog::Accept(const std::string& request) {
    if (request.empty()) return false;
    // In /home/u the request "../data/" becomes /home/data after Tidy.
    fs::path path = fs::path(request).is_absolute() ? fs::path(request) : Directory / request;
    path = Tidy(path);
    // Tested before the wildcard, so a directory whose own name contains * or ? is still listed.
    if (IsDirectory(path)) {
        ReadDirectory(path);
        return false;
    }
    std::string last = path.filename().string();
    if (HasWildcard(last) && !Exists(path)) {
        // Checked before WildCard changes, so a pattern in a missing directory leaves the listing
        // and its wildcard as they were.
        if (!IsDirectory(path.parent_path())) return false;
        WildCard = last;
        ReadDirectory(path.parent_path());
        return false;
    }
    // Only the directory has to exist, which lets a new file name through.
    if (!IsDirectory(path.parent_path())) return false;
    FileName = path.string();
    HistoryAdd(HistoryId, FileName);
    return true;
}

bool TFileDialog::Valid(uint16_t command) {
    if (command == cmFileOpen || command == cmOK) {
        // Accept can relist, change the wildcard or add to the history, so it runs only when the
        // controls have agreed. This makes Valid more than a plain question for these two
        // commands.
        return TDialog::Valid(command) && Accept(NameLine->Data);
    }
    return TDialog::Valid(command);
}

void TFileDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmFileOpen) {
        // TDialog ends on cmOK and cmCancel but does not know cmFileOpen, so it is ended here.
        EndModal(cmFileOpen);
        ClearEvent(event);
    } else if (event.What == evBroadcast && event.Message.InfoPtr == FileList) {
        if (event.Message.Command == cmFileFocused) {
            ShowEntry();
        } else if (event.Message.Command == cmFileDoubleClicked) {
            // Ends with the same command as Open, so what gets judged is the name line's text and
            // not the entry itself.
            EndModal(cmFileOpen);
            ClearEvent(event);
        }
    }
}

}  // namespace tui
