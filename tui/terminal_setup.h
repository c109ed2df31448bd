#pragma once

#include <optional>
#include <string>

// The terminal's locale and its terminfo description, apart from the
// screen's input and output.

namespace tui {

// Sets the user's locale, except that characters are always UTF-8 (the
// program's texts are, and nearly every terminal is) and numbers are always
// written the plain way. False when no UTF-8 locale could be had.
bool UseUtf8Locale();

// A string capability of the terminal in use without its padding ("$<5>"),
// as a signal handler may write it; empty when the terminal has none.
std::string Capability(const char* name);

// Why no full-screen program can run on this terminal, in one line, or
// nothing when one can: standard input or output is no terminal, TERM is
// unset or unknown, or the terminal cannot move its cursor.
std::optional<std::string> CannotRunReason();

// The part of that which needs no terminal description: standard input or
// output is no terminal, or TERM is unset.
std::optional<std::string> NoTerminalReason();

// The part that needs the description in use (ncurses has read it): the
// terminal cannot move its cursor.
std::optional<std::string> CannotMoveReason();

}  // namespace tui
