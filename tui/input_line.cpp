/*
 * Edits one line of UTF-8 text with a cursor, a selection and sideways scrolling. Cursor,
 * selection and scroll positions count characters; ByteOffset turns them into byte offsets where
 * Data is cut or changed. FirstPos is the first character shown, with a column kept free at each
 * end for the arrows. Keys pass through EditKey and ScrollToCursor, while the mouse loop sets
 * cursor and scroll position itself.
 */
#include "tui/input_line.h"

#include <algorithm>

#include "tui/keys.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

constexpr uint8_t NormalColor = 1;
constexpr uint8_t SelectedColor = 2;
constexpr uint8_t ArrowColor = 3;

constexpr char32_t LeftArrow = U'\u25C4';
constexpr char32_t RightArrow = U'\u25BA';

// The byte offset of character index in text. Bytes that are no valid UTF-8
// count as one character each and are kept as they are.
size_t ByteOffset(const std::string& text, int index) {
    size_t pos = 0;
    // For "aéb" index 2 gives byte 3, since é takes two bytes. An index past the end gives the
    // size of the text.
    for (int i = 0; i < index && pos < text.size(); ++i) pos += unicode::Decode(text, pos).Length;
    return pos;
}

// Refuses Alt combinations, control characters and whatever Printable would replace; HandleEvent
// then leaves the key uncleared for other views.
bool Typable(const TKeyEvent& key) {
    char32_t c = key.CharCode;
    return AltKeyChar(key.KeyCode) == 0 && c >= 0x20 && c <= 0x10FFFF && Printable(c) == c;
}

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen) : TView(bounds), MaxLen(maxLen) {
    Options |= ofSelectable | ofFirstClick;
    ShowCursor();
}

const TPalette* TInputLine::GetPalette() const {
    static const TPalette palette = {19, 20, 21};
    return &palette;
}

int TInputLine::Length() const {
    return static_cast<int>(unicode::CountChars(Data));
}

// At least 1, so the scrolling sums hold even in a view narrower than three columns.
int TInputLine::Room() const {
    return std::max(1, Size.X - 2);
}

void TInputLine::Clamp() {
    // Data may have been set directly; keep every position inside it.
    int len = Length();
    CurPos = std::clamp(CurPos, 0, len);
    SelEnd = std::clamp(SelEnd, 0, len);
    // Bounded by the corrected SelEnd, so start never passes end: with length 3, a selection from
    // 5 to 8 becomes the empty 3 to 3.
    SelStart = std::clamp(SelStart, 0, SelEnd);
    FirstPos = std::clamp(FirstPos, 0, len);
}

void TInputLine::ScrollToCursor() {
    int room = Room();
    if (CurPos < FirstPos) FirstPos = CurPos;
    // The cursor may stand just behind the last visible character: with room 8, cursor 12 gives
    // FirstPos 4.
    if (CurPos - FirstPos > room) FirstPos = CurPos - room;
    // After a deletion the text moves back in rather than leaving a gap.
    int len = Length();
    // With length 10 and room 8, a FirstPos of 5 goes back to 2.
    if (FirstPos > 0 && len - FirstPos < room) FirstPos = std::max(0, len - room);
}

void TInputLine::Draw() {
    Clamp();
    uint8_t normal = MapColor(NormalColor);
    int room = Room();
    TDrawBuffer b;
    b.MoveChar(0, U' ', normal, Size.X);
    size_t from = ByteOffset(Data, FirstPos);
    size_t to = ByteOffset(Data, FirstPos + room);
    b.MoveStr(1, std::string_view(Data).substr(from, to - from), normal);
    if (Focused() && SelStart < SelEnd) {
        uint8_t selected = MapColor(SelectedColor);
        // Only the visible part of the selection is coloured; the rest would fall outside the text
        // columns.
        int a = std::max(SelStart, FirstPos);
        int z = std::min(SelEnd, FirstPos + room);
        for (int i = a; i < z; ++i) b.PutAttribute(1 + i - FirstPos, selected);
    }
    uint8_t arrows = MapColor(ArrowColor);
    if (FirstPos > 0) b.MoveChar(0, LeftArrow, arrows, 1);
    if (Length() - FirstPos > room) b.MoveChar(Size.X - 1, RightArrow, arrows, 1);
    WriteLine(0, 0, Size.X, Size.Y, b);
    SetCursor(CurPos - FirstPos + 1, 0);
}

// Needs from <= to, as z - a would wrap around otherwise. The cursor ends where the gap closed.
void TInputLine::DeleteRange(int from, int to) {
    size_t a = ByteOffset(Data, from);
    size_t z = ByteOffset(Data, to);
    Data.erase(a, z - a);
    CurPos = from;
    SelStart = SelEnd = 0;
}

// Returns whether the key belongs to the line. It counts as used even when nothing changes, as
// with Left at the start or a character typed into a full line.
bool TInputLine::EditKey(const TKeyEvent& key) {
    bool selection = SelStart < SelEnd;
    switch (key.KeyCode) {
        case kbLeft:
            CurPos = std::max(0, CurPos - 1);
            break;
        case kbRight:
            CurPos = std::min(Length(), CurPos + 1);
            break;
        case kbHome:
            CurPos = 0;
            break;
        case kbEnd:
            CurPos = Length();
            break;
        case kbBack:
            if (selection) {
                DeleteRange(SelStart, SelEnd);
            } else if (CurPos > 0) {
                DeleteRange(CurPos - 1, CurPos);
            }
            break;
        case kbDel:
            if (selection) {
                DeleteRange(SelStart, SelEnd);
            } else if (CurPos < Length()) {
                DeleteRange(CurPos, CurPos + 1);
            }
            break;
        default:
            if (!Typable(key)) return false;
            // Deleted before the length test, so typing over a selection works in a full line, and
            // the new character goes where the selection began.
            if (selection) DeleteRange(SelStart, SelEnd);
            if (Length() < MaxLen) {
                Data.insert(ByteOffset(Data, CurPos), unicode::EncodeUtf8(key.CharCode));
                ++CurPos;
            }
            break;
    }
    // Every accepted key drops the selection, cursor keys included.
    SelStart = SelEnd = 0;
    return true;
}

void TInputLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    Clamp();
    if (event.What == evMouseDown) {
        TrackMouse(event);
        ClearEvent(event);
    } else if (event.What == evKeyDown && EditKey(event.KeyDown)) {
        ScrollToCursor();
        DrawView();
        ClearEvent(event);
    }
}

void TInputLine::TrackMouse(TEvent& event) {
    if (event.Mouse.DoubleClick) {
        SelectAll(true);
        return;
    }
    // Set on the first pass and then fixed, so the selection can extend to either side of the
    // press.
    int anchor = -1;
    for (;;) {
        // Held at or past an arrow, the text scrolls (the mouse's auto
        // repeat keeps it going); elsewhere the cursor follows the mouse.
        int x = MakeLocal(event.Mouse.Where).X;
        int room = Room();
        int len = Length();
        int pos;
        if (x <= 0) {
            if (FirstPos > 0) --FirstPos;
            pos = FirstPos;
        } else if (x >= Size.X - 1) {
            if (len - FirstPos > room) ++FirstPos;
            pos = std::min(len, FirstPos + room);
        } else {
            // Column 1 shows FirstPos: with FirstPos 4, column 3 means position 6.
            pos = std::min(len, FirstPos + x - 1);
        }
        if (anchor < 0) anchor = pos;
        CurPos = pos;
        SelStart = std::min(anchor, pos);
        SelEnd = std::max(anchor, pos);
        DrawView();
        // Tested after the update, so the release position still counts.
        if (event.What == evMouseUp) break;
        MouseEvent(event, evMouseMove | evMouseAuto);
    }
}

void TInputLine::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // Gaining the focus selects the whole text, so typing replaces it; losing it clears the
    // selection and scrolls back to the start.
    if (state & sfFocused) SelectAll(enable);
    if (state & (sfSelected | sfActive)) DrawView();
}

void TInputLine::SelectAll(bool enable) {
    SelStart = 0;
    SelEnd = enable ? Length() : 0;
    CurPos = SelEnd;
    // With 12 characters and room 8 the view starts at character 4.
    FirstPos = std::max(0, CurPos - Room());
    DrawView();
}

// The record field is a std::string object, not its characters, so GetData and SetData need a
// constructed string there.
size_t TInputLine::DataSize() const {
    return sizeof(std::string);
}

void TInputLine::GetData(void* record) {
    *static_cast<std::string*>(record) = Data;
}

void TInputLine::SetData(const void* record) {
    // The limit is applied here and when typing; text put into Data directly is not cut.
    Data = unicode::CutChars(*static_cast<const std::string*>(record), static_cast<size_t>(MaxLen));
    // Also resets the positions that belonged to the old text.
    SelectAll(Focused());
}

}  // namespace tui
