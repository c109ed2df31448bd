#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "tui/memory_screen.h"
#include "tui/picture.h"

namespace tui {

// The event a key name stands for: "a", "O", "Enter", "Esc", "Tab",
// "Shift+Tab", "F1" to "F10", "Up", "Down", "Left", "Right", "PgUp", "PgDn",
// "Home", "End", "Backspace", "Delete", "Space", "Alt+x", "Alt+3",
// "Ctrl+x". Throws std::invalid_argument for an unknown name.
TEvent KeyEvent(std::string_view name);

// Drives a program on the in-memory screen as a user would: it presses keys,
// clicks, lets time pass on the fake clock and reads the screen. The program
// runs on its own thread through its real event loop, nested modal loops
// included; every call returns once the program waits for input again.
class TPilot {
  public:
    // Runs program(screen) on the program's thread: it builds, runs and
    // destroys the program.
    explicit TPilot(std::function<void(TScreen&)> program, int width = 80, int height = 25,
                    ScreenMode mode = ScreenMode::Color);
    ~TPilot();

    void Press(std::string_view keys);  // one or more key names, blank-separated
    void Type(std::string_view text);   // characters, one key each
    void Click(int x, int y);
    void DoubleClick(int x, int y);
    void RightClick(int x, int y);
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void Wheel(int x, int y, int direction);  // -1 up, +1 down
    void Send(const TEvent& event);
    void Advance(int64_t ms);  // lets time pass on the fake clock
    void Resize(int width, int height);

    // The screen as last shown: text (UTF-8) and attributes.
    std::string Line(int y) const;  // the whole row
    std::string Text(int x, int y, int count) const;
    std::string Screen() const;  // every row, trailing blanks cut
    uint8_t AttrAt(int x, int y) const;
    char32_t CharAt(int x, int y) const;
    TShot Shot(const TRect& r) const;  // a rectangle of it, as text and marks
    TPoint CursorPos() const { return Memory->CursorPos(); }
    bool CursorVisible() const { return Memory->CursorVisible(); }

    bool Finished() const { return Memory->Finished(); }
    int64_t NowMs() const { return Memory->NowMs(); }
    TMemoryScreen& MemoryScreen() { return *Memory; }

  private:
    void Rethrow() const;

    std::unique_ptr<TMemoryScreen> Memory;
    std::exception_ptr Failure;
    std::thread Thread;
};

}  // namespace tui
