#include "tui/keys.h"

#include <cctype>
#include <string_view>

namespace tui {

namespace {

// Letters in the order of their keyboard scan codes, row by row.
constexpr std::string_view TopRow = "qwertyuiop";  // scan codes 0x10 to 0x19
constexpr std::string_view MidRow = "asdfghjkl";   // 0x1E to 0x26
constexpr std::string_view LowRow = "zxcvbnm";     // 0x2C to 0x32
constexpr std::string_view Digits = "1234567890";  // Alt+digit: 0x78 to 0x81

uint16_t FromRow(std::string_view row, uint16_t firstScan, char c) {
    auto at = row.find(c);
    return at == std::string_view::npos ? kbNoKey : static_cast<uint16_t>((firstScan + at) << 8);
}

}  // namespace

uint16_t AltKey(char c) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '\0') return kbNoKey;
    if (auto k = FromRow(TopRow, 0x10, c)) return k;
    if (auto k = FromRow(MidRow, 0x1E, c)) return k;
    if (auto k = FromRow(LowRow, 0x2C, c)) return k;
    return FromRow(Digits, 0x78, c);
}

char AltKeyChar(uint16_t keyCode) {
    if ((keyCode & 0xFF) != 0) return 0;
    unsigned scan = keyCode >> 8;
    auto pick = [&](std::string_view row, unsigned first) -> char {
        return scan >= first && scan < first + row.size() ? row[scan - first] : '\0';
    };
    if (char c = pick(TopRow, 0x10)) return c;
    if (char c = pick(MidRow, 0x1E)) return c;
    if (char c = pick(LowRow, 0x2C)) return c;
    return pick(Digits, 0x78);
}

}  // namespace tui
