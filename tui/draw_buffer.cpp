/*
 * Fills one line of cells in memory, clipping each write to columns 0 up to MaxWidth. Text is
 * decoded from UTF-8 and passed through Printable before it is stored. Writes overlay what the
 * line already holds, so later calls win.
 */
#include "tui/draw_buffer.h"

#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

constexpr std::array<TCell, TDrawBuffer::MaxWidth> BlankCells{};

}  // namespace

const std::array<TCell, TDrawBuffer::MaxWidth>& TDrawBuffer::Blank() {
    return BlankCells;
}

void TDrawBuffer::MoveChar(int indent, char32_t c, uint8_t attr, int count) {
    for (int i = indent; i < indent + count && i < MaxWidth; ++i) {
        if (i < 0) continue;
        // A zero character recolours the cells and keeps their text.
        if (c != 0) Cells[i].Ch = Printable(c);
        if (attr != 0) Cells[i].Attr = attr;
    }
}

int TDrawBuffer::MoveStr(int indent, std::string_view text, uint8_t attr) {
    int i = indent;
    for (size_t pos = 0; pos < text.size() && i < MaxWidth; ++i) {
        const unicode::TDecoded d = unicode::Decode(text, pos);
        const char32_t c = d.CodePoint;
        pos += d.Length;
        // Columns left of 0 still consume text, so indent -2 with "abcde" stores "cde" from column
        // 0 and returns 5.
        if (i < 0) continue;
        Cells[i].Ch = Printable(c);
        if (attr != 0) Cells[i].Attr = attr;
    }
    return i - indent;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view text, uint16_t attrPair) {
    int i = indent;
    bool hot = false;
    for (size_t pos = 0; pos < text.size() && i < MaxWidth;) {
        const unicode::TDecoded d = unicode::Decode(text, pos);
        const char32_t c = d.CodePoint;
        pos += d.Length;
        if (c == U'~') {
            hot = !hot;
            continue;
        }
        if (i >= 0) {
            Cells[i].Ch = Printable(c);
            // With attrPair 0x1E70, "~F~ile" gives F 0x1E and "ile" 0x70.
            uint8_t attr = hot ? attrPair >> 8 : attrPair & 0xFF;
            if (attr != 0) Cells[i].Attr = attr;
        }
        ++i;
    }
    return i - indent;
}

void TDrawBuffer::MoveBuf(int indent, const TCell* cells, int count) {
    for (int i = 0; i < count && indent + i < MaxWidth; ++i) {
        // Cells are copied whole, without Printable, and an attribute of 0 is copied too.
        if (indent + i >= 0) Cells[indent + i] = cells[i];
    }
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
    if (indent >= 0 && indent < MaxWidth) Cells[indent].Attr = attr;
}

void TDrawBuffer::PutChar(int indent, char32_t c) {
    if (indent >= 0 && indent < MaxWidth) Cells[indent].Ch = Printable(c);
}

}  // namespace tui
