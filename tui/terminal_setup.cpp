/*
 * Chooses a UTF-8 character locale and finds out, from the environment and terminfo, whether a
 * full-screen program can run. CannotRunReason goes through the checks in order: NoTerminalReason
 * first, as it needs no description, then setupterm, then CannotMoveReason on the description just
 * loaded. Capability and CannotMoveReason read whatever description is current, so one has to be
 * set up before either is called.
 */
#include "tui/terminal_setup.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// term.h defines a macro for every capability name (lines, columns, ...),
// so it comes after every other header.
#include <term.h>

namespace tui {

namespace {

bool LocaleIsUtf8() {
    std::string codeset = nl_langinfo(CODESET);
    std::transform(codeset.begin(), codeset.end(), codeset.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return codeset == "utf-8" || codeset == "utf8";
}

// tigetstr's answers for a capability the terminal lacks: null, and -1 for
// a name that is no string capability.
bool NoString(const char* s) {
    return !s || reinterpret_cast<std::intptr_t>(s) == -1;
}

}  // namespace

// Called at start-up, before the program starts a thread.
// NOLINTBEGIN(concurrency-mt-unsafe)
bool UseUtf8Locale() {
    // This call sets every category from the environment, so it has to come first; the later ones
    // override just LC_NUMERIC and, if needed, LC_CTYPE.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    if (LocaleIsUtf8()) return true;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        if (std::setlocale(LC_CTYPE, name) && LocaleIsUtf8()) return true;
    }
    return false;
}
// NOLINTEND(concurrency-mt-unsafe)

std::string Capability(const char* name) {
    const char* s = tigetstr(name);
    if (NoString(s)) return {};
    std::string out;
    for (const char* p = s; *p; ++p) {
        // At a '$<' the pointer jumps to the '>' and the loop's ++p steps past it, so "ab$<5>c"
        // gives "abc". A "$<" that is never closed is copied as it stands.
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end) {
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

std::optional<std::string> NoTerminalReason() {
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    const char* name = std::getenv("TERM");
    if (!name || !*name) return "the TERM environment variable is not set";
    return std::nullopt;
}

std::optional<std::string> CannotMoveReason() {
    const char* move = tigetstr("cup");
    bool canMove = !NoString(move);
    bool hardcopy = tigetflag("hc") > 0;
    if (hardcopy || !canMove) {
        return "the terminal type \"" + std::string(std::getenv("TERM")) +
               "\" cannot move the cursor";
    }
    return std::nullopt;
}

std::optional<std::string> CannotRunReason() {
    if (auto reason = NoTerminalReason()) return reason;
    std::string type = std::getenv("TERM");
    // setupterm replaces cur_term, so the description in use before is kept here and made current
    // again once the trial one is freed.
    TERMINAL* before = cur_term;
    int status = 0;
    // With a status pointer setupterm reports a failure through its result; with a null one it
    // would print a message and exit.
    if (setupterm(type.c_str(), STDOUT_FILENO, &status) != OK) {
        if (status == -1) return "the terminal description database was not found";
        return "the terminal type \"" + type + "\" is unknown";
    }
    // Has to run before del_curterm, because it reads the description that call frees.
    std::optional<std::string> reason = CannotMoveReason();
    del_curterm(cur_term);
    set_curterm(before);
    return reason;
}

}  // namespace tui
