#pragma once

// Text as the headless commands print it. Control characters and bytes that
// are no part of valid UTF-8 become U+FFFD, so no name from a file reaches a
// terminal as a control sequence. The width is counted in terminal cells, by
// the locale's wcwidth: a wide character takes two, a combining one none, and
// one the locale does not know becomes U+FFFD and takes one.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The text with control characters and invalid bytes made U+FFFD; the same
// in every locale.
std::string Printable(std::string_view text);

struct TTerminalText {
    std::string Text;
    int Width = 0;
};

TTerminalText ForTerminal(std::string_view text);

// The text as ForTerminal gives it, in pieces of at most width cells each
// (a character wider than that alone in its piece); one empty piece for an
// empty text.
std::vector<TTerminalText> SplitToWidth(std::string_view text, int width);

// The text in at most width cells: whole when it fits, else its start and
// an ellipsis.
TTerminalText CutToWidth(std::string_view text, int width);

// The text padded with blanks to width cells (wider text stays as it is).
std::string PadToWidth(const TTerminalText& text, int width);

}  // namespace cli
