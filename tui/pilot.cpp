/*
 * Plays the user for a program that runs on a second thread against an in-memory screen. Key names
 * and mouse actions become TEvents, Memory hands them over and blocks until the program waits
 * again or has ended, and only then does the test read cells. An exception that leaves the program
 * is kept in Failure and thrown again on the test's thread by Rethrow, which follows each call
 * that feeds input or time.
 */
#include "tui/pilot.h"

#include <stdexcept>
#include <vector>

#include "tui/keys.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

struct TNamedKey {
    std::string_view Name;
    uint16_t Code;
};

constexpr TNamedKey NamedKeys[] = {
    {"Enter", kbEnter},
    {"Esc", kbEsc},
    {"Tab", kbTab},
    {"Shift+Tab", kbShiftTab},
    {"Backspace", kbBack},
    {"Delete", kbDel},
    {"Insert", kbIns},
    {"Up", kbUp},
    {"Down", kbDown},
    {"Left", kbLeft},
    {"Right", kbRight},
    {"PgUp", kbPgUp},
    {"PgDn", kbPgDn},
    {"Home", kbHome},
    {"End", kbEnd},
    {"F1", kbF1},
    {"F2", kbF2},
    {"F3", kbF3},
    {"F4", kbF4},
    {"F5", kbF5},
    {"F6", kbF6},
    {"F7", kbF7},
    {"F8", kbF8},
    {"F9", kbF9},
    {"F10", kbF10},
    {"Ctrl+Left", kbCtrlLeft},
    {"Ctrl+Right", kbCtrlRight},
};

TEvent Mouse(uint16_t what, int x, int y, uint8_t buttons) {
    TEvent e;
    e.What = what;
    e.Mouse.Where = {x, y};
    e.Mouse.Buttons = buttons;
    return e;
}

}  // namespace

// Tries the named keys first, then Space, Alt, Ctrl and single characters. A name that fits none
// of these falls through to the throw; "Alt+?" does so because AltKey gives kbNoKey for it.
TEvent KeyEvent(std::string_view name) {
    for (const TNamedKey& k : NamedKeys) {
        if (k.Name == name) {
            // The low byte of a code is the character it produces: kbEnter, 0x1C0D, gives 0x0D,
            // while kbUp, 0x4800, gives none.
            char32_t c = (k.Code & 0xFF) && k.Code != kbEsc ? k.Code & 0xFF : 0;
            if (k.Code == kbEsc) c = 0x1B;
            return TEvent::Key(k.Code, c);
        }
    }
    if (name == "Space") return TEvent::Key(kbSpace, U' ');
    if (name.starts_with("Alt+") && name.size() == 5) {
        TEvent e = TEvent::Key(AltKey(name[4]));
        e.KeyDown.ShiftState = kbAltShift;
        if (e.KeyDown.KeyCode != kbNoKey) return e;
    }
    if (name.starts_with("Ctrl+") && name.size() == 6) {
        // The control character serves as both key code and character: "Ctrl+c" gives 3 for each.
        TEvent e = TEvent::Key(CtrlKey(name[5]), CtrlKey(name[5]));
        e.KeyDown.ShiftState = kbCtrlShift;
        return e;
    }
    std::u32string chars = unicode::DecodeUtf8(name);
    if (chars.size() == 1) {
        char32_t c = chars[0];
        // Beyond ASCII the key code stays 0 and only the character identifies the key.
        return TEvent::Key(c < 0x80 ? static_cast<uint16_t>(c) : 0, c);
    }
    throw std::invalid_argument("unknown key name: " + std::string(name));
}

TPilot::TPilot(std::function<void(TScreen&)> program, int width, int height, ScreenMode mode)
    : Memory(std::make_unique<TMemoryScreen>(width, height, mode)) {
    // Memory has to exist before the thread starts, as the lambda uses it at once.
    Thread = std::thread([this, program = std::move(program)] {
        try {
            program(*Memory);
        } catch (const TScreenClosed&) {
        } catch (...) {
            Failure = std::current_exception();
        }
        // Comes after Failure is stored, so that a test seeing Finished() also sees the exception.
        Memory->MarkFinished();
    });
    Memory->WaitIdle();
    Rethrow();
}

TPilot::~TPilot() {
    // Close makes a program that still runs unwind with TScreenClosed, so the join can end. The
    // join comes before the members go, because the thread uses Memory and Failure.
    Memory->Close();
    if (Thread.joinable()) Thread.join();
}

void TPilot::Rethrow() const {
    // Failure is not cleared, so later driving calls throw it again.
    if (Failure && Memory->Finished()) std::rethrow_exception(Failure);
}

void TPilot::Send(const TEvent& event) {
    Memory->Send({event});
    Rethrow();
}

void TPilot::Press(std::string_view keys) {
    size_t pos = 0;
    while (pos < keys.size()) {
        size_t end = keys.find(' ', pos);
        if (end == std::string_view::npos) end = keys.size();
        // Consecutive blanks give an empty piece, which is skipped. Keys go one at a time, so
        // those before an unknown name have already been handled when KeyEvent throws.
        if (end > pos) Send(KeyEvent(keys.substr(pos, end - pos)));
        pos = end + 1;
    }
}

void TPilot::Type(std::string_view text) {
    for (char32_t c : unicode::DecodeUtf8(text)) {
        Send(c == U' ' ? TEvent::Key(kbSpace, U' ')
                       : TEvent::Key(c < 0x80 ? static_cast<uint16_t>(c) : 0, c));
    }
}

void TPilot::Click(int x, int y) {
    // Press and release go in one batch, with no wait for the program between them; MouseDown
    // alone returns with the button still held.
    Memory->Send({Mouse(evMouseDown, x, y, mbLeftButton), Mouse(evMouseUp, x, y, 0)});
    Rethrow();
}

void TPilot::DoubleClick(int x, int y) {
    // The fake clock does not advance between the two clicks.
    Memory->Send({Mouse(evMouseDown, x, y, mbLeftButton), Mouse(evMouseUp, x, y, 0),
                  Mouse(evMouseDown, x, y, mbLeftButton), Mouse(evMouseUp, x, y, 0)});
    Rethrow();
}

void TPilot::RightClick(int x, int y) {
    Memory->Send({Mouse(evMouseDown, x, y, mbRightButton), Mouse(evMouseUp, x, y, 0)});
    Rethrow();
}

void TPilot::MouseDown(int x, int y) {
    Send(Mouse(evMouseDown, x, y, mbLeftButton));
}

void TPilot::MouseMove(int x, int y) {
    // Reports the left button as held, so this is a drag step.
    Send(Mouse(evMouseMove, x, y, mbLeftButton));
}

void TPilot::MouseUp(int x, int y) {
    Send(Mouse(evMouseUp, x, y, 0));
}

void TPilot::Wheel(int x, int y, int direction) {
    TEvent e = Mouse(evMouseWheel, x, y, 0);
    e.Mouse.Wheel = direction;
    Send(e);
}

void TPilot::Advance(int64_t ms) {
    Memory->Advance(ms);
    Rethrow();
}

void TPilot::Resize(int width, int height) {
    Memory->Resize(width, height);
    Rethrow();
}

std::string TPilot::Text(int x, int y, int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) out += unicode::EncodeUtf8(Memory->At(x + i, y).Ch);
    return out;
}

std::string TPilot::Line(int y) const {
    TPoint size = Memory->Size();
    // Asks for at least 80 columns, even when the screen is narrower.
    return Text(0, y, size.X < 80 ? 80 : size.X);
}

std::string TPilot::Screen() const {
    TPoint size = Memory->Size();
    std::string out;
    // A screen of 10 rows still yields 25 lines.
    for (int y = 0; y < (size.Y < 25 ? 25 : size.Y); ++y) {
        std::string line = Line(y);
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        out += '\n';
    }
    return out;
}

uint8_t TPilot::AttrAt(int x, int y) const {
    return Memory->At(x, y).Attr;
}

char32_t TPilot::CharAt(int x, int y) const {
    return Memory->At(x, y).Ch;
}

TShot TPilot::Shot(const TRect& r) const {
    std::vector<TCell> cells;
    for (int y = r.A.Y; y < r.B.Y; ++y) {
        for (int x = r.A.X; x < r.B.X; ++x) cells.push_back(Memory->At(x, y));
    }
    return TShot(std::move(cells), r.Width());
}

}  // namespace tui
