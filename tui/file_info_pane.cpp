/*
 * Draws two lines about a file list: the path it shows and the details of its current entry. The
 * pane keeps no copy of the entry; Draw asks the list for it, and a cmFileFocused broadcast from
 * that list only triggers the drawing. Path is set from outside, and whoever sets it must redraw
 * the pane.
 */
#include "tui/file_info_pane.h"

#include <ctime>

#include "tui/commands.h"
#include "tui/file_list.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

// The last room characters of text, led by "…" when some had to go.
std::string CutFromLeft(const std::string& text, int room) {
    std::u32string chars = unicode::DecodeUtf8(text);
    // Must come before the cut: with a room of 0, substr would start past the end and throw.
    if (room <= 0) return {};
    if (static_cast<int>(chars.size()) <= room) return text;
    // The mark takes one of the places: "/home/data" in a room of 5 keeps its last 4 characters
    // and gives "…data".
    return "…" + unicode::EncodeUtf8(std::u32string_view(chars).substr(chars.size() - (room - 1)));
}

std::string Details(const TFileEntry& entry) {
    std::string out = entry.Directory ? "Directory" : std::to_string(entry.Size);
    if (entry.Time != 0) {
        std::tm local{};
        char date[32];
        // When the conversion fails or the text does not fit, the contents of date cannot be used,
        // so the date is left out.
        if (localtime_r(&entry.Time, &local) &&
            std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local) > 0) {
            out += "  ";
            out += date;
        }
    }
    return out;
}

}  // namespace

TFileInfoPane::TFileInfoPane(const TRect& bounds, const TFileList* list)
    : TView(bounds), List(list) {
    // The redraw in HandleEvent depends on broadcasts getting through the mask.
    EventMask |= evBroadcast;
}

void TFileInfoPane::Draw() {
    uint8_t color = MapColor(1);
    int room = Size.X - 2;  // a blank at either end
    TDrawBuffer top;
    top.MoveChar(0, U' ', color, Size.X);
    top.MoveStr(1, CutFromLeft(Path, room), color);
    WriteLine(0, 0, Size.X, 1, top);

    TDrawBuffer bottom;
    bottom.MoveChar(0, U' ', color, Size.X);
    if (const TFileEntry* entry = List ? List->Entry(List->Focused) : nullptr) {
        std::string details = Details(*entry);
        int detailsWidth = static_cast<int>(unicode::CountChars(details));
        // In a pane 46 wide, room is 44. Details of 22 characters leave 20 for the name in columns
        // 1 to 20, then two blanks, and the details start at column 23.
        int nameRoom = room - detailsWidth - 2;
        // A negative room would turn into a huge count in the cast to size_t.
        if (nameRoom > 0) {
            bottom.MoveStr(1, unicode::CutChars(entry->Label(), static_cast<size_t>(nameRoom)),
                           color);
        }
        bottom.MoveStr(Size.X - 1 - detailsWidth, details, color);
    }
    WriteLine(0, 1, Size.X, Size.Y - 1, bottom);
}

void TFileInfoPane::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmFileFocused &&
        event.Message.InfoPtr == List) {
        // The event is not cleared, so other views can still react to it.
        DrawView();
    }
}

const TPalette* TFileInfoPane::GetPalette() const {
    // Through the dialog's palette this becomes application entry 61.
    static const TPalette palette = {30};  // the dialog's information pane
    return &palette;
}

}  // namespace tui
