#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// One screen cell: a code point and its attribute byte (foreground in the
// low nibble, background in the high nibble, as the palettes give them).

namespace tui {

struct TCell {
    char32_t Ch = U' ';
    uint8_t Attr = 0x07;

    friend bool operator==(const TCell&, const TCell&) = default;
};

// A line of cells that a view fills and then writes with WriteLine or
// WriteBuf. An attribute of 0 leaves a cell's attribute as it was.
class TDrawBuffer {
  public:
    static constexpr int MaxWidth = 512;

    void MoveChar(int indent, char32_t c, uint8_t attr, int count);
    // Writes UTF-8 text, one code point a cell; returns the cells written.
    int MoveStr(int indent, std::string_view text, uint8_t attr);
    // Like MoveStr, but "~" toggles between the low attribute of attrPair and
    // the high one (for hot letters); the markers take no cells.
    int MoveCStr(int indent, std::string_view text, uint16_t attrPair);
    void MoveBuf(int indent, const TCell* cells, int count);
    void PutAttribute(int indent, uint8_t attr);
    void PutChar(int indent, char32_t c);

    const TCell* Data() const { return Cells.data(); }
    TCell& operator[](int i) { return Cells[i]; }
    const TCell& operator[](int i) const { return Cells[i]; }

  private:
    // The cells of a fresh buffer, copied in one block: set one by one, a
    // line of blanks took more time than most views' drawing of it.
    static const std::array<TCell, MaxWidth>& Blank();

    std::array<TCell, MaxWidth> Cells = Blank();
};

}  // namespace tui
