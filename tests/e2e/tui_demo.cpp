// A small program on the framework for the end-to-end tests: a menu bar, a
// status line, three windows that F6 cycles, a view that reports the clicks
// and keys that reach it, a dialog with radio buttons and a file dialog. It
// runs on the real terminal only, as the program does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "tui/button.h"
#include "tui/curses_screen.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/file_dialog.h"
#include "tui/keys.h"
#include "tui/menu_bar.h"
#include "tui/program.h"
#include "tui/radio_buttons.h"
#include "tui/status_line.h"
#include "tui/wakeup.h"
#include "tui/window.h"

namespace {

using namespace tui;

constexpr uint16_t cmDemoDialog = 100;
constexpr uint16_t cmDemoThrow = 101;
constexpr uint16_t cmDemoError = 102;
constexpr uint16_t cmDemoOpen = 103;

std::string Format(const char* format, int a, int b, int c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Shows what reached it: the last press, drag, release and wheel turn (in
// screen cells), the last key, and the outcome of the dialog. Its last lines
// hold texts that must reach the terminal harmlessly: control characters
// and a wide character, once through the draw buffer and once put straight
// into the screen buffer, past every view's own guard.
class TReportView : public TView {
  public:
    explicit TReportView(const TRect& bounds) : TView(bounds) {
        Options |= ofSelectable | ofFirstClick;
        EventMask |= evMouseWheel;
    }

    void Draw() override {
        uint8_t color = MapColor(6);
        const std::string lines[] = {Pressed, Dragged, Released, Wheel, Key, "keys" + Keys, Dialog};
        int y = 0;
        for (const std::string& line : lines) {
            TDrawBuffer b;
            b.MoveChar(0, U' ', color, Size.X);
            b.MoveStr(0, line, color);
            WriteLine(0, y++, Size.X, 1, b);
        }
        TDrawBuffer b;
        b.MoveChar(0, U' ', color, Size.X);
        b.MoveStr(0, "ctl:\x1b[2J\x07|wide:\xe4\xb8\xad|", color);
        WriteLine(0, y++, Size.X, 1, b);
        b.MoveChar(0, U' ', color, Size.X);
        b.MoveStr(0, "raw:........|", color);
        WriteLine(0, y, Size.X, 1, b);
        b.MoveChar(0, U' ', color, Size.X);
        WriteLine(0, y + 1, Size.X, Size.Y - y - 1, b);
        // The last two make a flag, which terminals draw two cells wide.
        const char32_t raw[] = {0x1B, 0x07, 0x9B, 0x7F, 0x4E2D, 0x0301, 0x1F1EB, 0x1F1F7};
        TPoint at = MakeGlobal({4, y});
        for (int i = 0; i < 8 && y < Size.Y; ++i) {
            TPoint p{at.X + i, at.Y};
            bool shadowed;
            if (CellVisible(p, shadowed)) {
                Application->Buffer.At(p.X, p.Y).Ch = raw[i];
                Application->Buffer.Dirty = true;
            }
        }
    }

    void HandleEvent(TEvent& event) override {
        TView::HandleEvent(event);
        if (event.What == evMouseDown) {
            TPoint p = event.Mouse.Where;
            Pressed = Format(event.Mouse.DoubleClick ? "double click at %d,%d" : "clicked at %d,%d",
                             p.X, p.Y);
            Dragged.clear();
            Released.clear();
            DrawView();
            TEvent m = event;
            while (MouseEvent(m, evMouseMove)) {
                Dragged = Format("dragged to %d,%d", m.Mouse.Where.X, m.Mouse.Where.Y);
                DrawView();
            }
            Released = Format("released at %d,%d", m.Mouse.Where.X, m.Mouse.Where.Y);
            DrawView();
            ClearEvent(event);
        } else if (event.What == evMouseWheel) {
            Wheel = Format("wheel %d at %d,%d", event.Mouse.Wheel, event.Mouse.Where.X,
                           event.Mouse.Where.Y);
            DrawView();
            ClearEvent(event);
        } else if (event.What == evKeyDown) {
            char text[64];
            std::snprintf(text, sizeof text, "key %04X char %X shift %X", event.KeyDown.KeyCode,
                          static_cast<unsigned>(event.KeyDown.CharCode), event.KeyDown.ShiftState);
            Key = text;
            std::snprintf(text, sizeof text, " %04X", event.KeyDown.KeyCode);
            Keys = (Keys + text).substr(Keys.size() > 40 ? 5 : 0);
            DrawView();
            // Plain characters end here; Alt keys and the like go on to the
            // desktop and the menu bar.
            if (event.KeyDown.CharCode >= 0x20) ClearEvent(event);
        }
    }

    std::string Pressed = "no click yet";
    std::string Dragged, Released, Wheel, Key, Keys, Dialog;
};

// The status line with one character in the bottom-right corner of the
// screen, the one cell a terminal scrolls for if it is written carelessly.
class TDemoStatusLine : public TStatusLine {
  public:
    using TStatusLine::TStatusLine;
    void Draw() override {
        TStatusLine::Draw();
        TDrawBuffer b;
        b.MoveChar(0, U'#', 0x4F, 1);
        WriteLine(Size.X - 1, 0, 1, 1, b);
    }
};

class TDemoApp : public TApplication {
  public:
    explicit TDemoApp(TScreen& screen) : TApplication(screen) {
        Init();
        auto two = std::make_unique<TWindow>(TRect(42, 0, 80, 11), "Window 2", 2);
        two->Insert(std::make_unique<TReportView>(TRect(1, 1, 37, 10)))->Pressed = "second";
        auto three = std::make_unique<TWindow>(TRect(10, 11, 70, 22), "Window 3", 3);
        three->Palette = TWindowPalette::Cyan;
        three->Insert(std::make_unique<TReportView>(TRect(1, 1, 59, 10)))->Pressed = "third";
        auto one = std::make_unique<TWindow>(TRect(0, 0, 40, 11), "Window 1", 1);
        Report = one->Insert(std::make_unique<TReportView>(TRect(1, 1, 39, 10)));
        Desktop->Insert(std::move(two));
        Desktop->Insert(std::move(three));
        Desktop->Insert(std::move(one));
        Loop = std::this_thread::get_id();
        Watch(Woken, [this] { ReportWake(); });
    }
    ~TDemoApp() override {
        Unwatch(Woken);
        if (Worker.joinable()) Worker.join();
    }

    std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds) override {
        return std::make_unique<TMenuBar>(
            bounds,
            NewMenu(
                NewSubMenu("~F~ile", hcNoContext,
                           NewMenu(NewItem("~D~ialog...", "F2", kbF2, cmDemoDialog, hcNoContext),
                                   NewItem("~O~pen...", "F3", kbF3, cmDemoOpen, hcNoContext),
                                   NewItem("~T~hrow", "", kbNoKey, cmDemoThrow, hcNoContext),
                                   NewItem("~E~rror", "", kbNoKey, cmDemoError, hcNoContext),
                                   NewItem("~Q~uit", "Alt+X", AltKey('x'), cmQuit, hcNoContext))),
                NewSubMenu("~W~indow", hcNoContext,
                           NewMenu(NewItem("~N~ext", "F6", kbF6, cmNext, hcNoContext)))));
    }

    std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds) override {
        return std::make_unique<TDemoStatusLine>(
            bounds,
            std::vector<TStatusDef>{NewStatusDef(
                0, 0xFFFF,
                {NewStatusKey("~F10~ Menu", kbF10, cmMenu), NewStatusKey("~F6~ Next", kbF6, cmNext),
                 NewStatusKey("~F2~ Dialog", kbF2, cmDemoDialog),
                 NewStatusKey("~Alt+X~ Exit", AltKey('x'), cmQuit)})});
    }

    void HandleEvent(TEvent& event) override {
        TApplication::HandleEvent(event);
        // F4: a worker thread wakes the loop, which waits with no time limit.
        if (event.What == evKeyDown && event.KeyDown.KeyCode == kbF4 && !Worker.joinable()) {
            Worker = std::thread([this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                Woken.Signal();
            });
            Report->Dialog = "worker started";
            Report->DrawView();
            ClearEvent(event);
        }
        if (event.What != evCommand) return;
        switch (event.Message.Command) {
            case cmDemoDialog:
                RunDialog();
                break;
            case cmDemoOpen:
                RunFileDialog();
                break;
            case cmDemoThrow:
                throw std::runtime_error("demo failure");
            case cmDemoError:
                // As the run-time error report does it.
                TCursesScreen::RestoreTerminal();
                std::fprintf(stderr, "tui_demo: run-time error: demo\n");
                std::exit(3);
            default:
                return;
        }
        ClearEvent(event);
    }

  private:
    void ReportWake() {
        Worker.join();
        ++Wakes;
        Report->Dialog =
            "woken " + std::to_string(Wakes) +
            (std::this_thread::get_id() == Loop ? " on the loop thread" : " elsewhere");
        Report->DrawView();
    }

    void RunDialog() {
        auto dialog = std::make_unique<TDialog>(TRect(20, 5, 60, 16), "Colours");
        auto* radio = dialog->Insert(std::make_unique<TRadioButtons>(
            TRect(3, 2, 20, 5), std::vector<std::string>{"~R~ed", "~G~reen", "~B~lue"}));
        dialog->Insert(std::make_unique<TButton>(TRect(5, 7, 15, 9), "O~K~", cmOK, bfDefault));
        dialog->Insert(
            std::make_unique<TButton>(TRect(20, 7, 32, 9), "~C~ancel", cmCancel, bfNormal));
        radio->Select();
        uint16_t result = Desktop->ExecView(*dialog);
        Report->Dialog = result == cmOK ? "dialog OK, colour " + std::to_string(radio->Value)
                                        : "dialog cancelled";
        dialog.reset();
        Report->DrawView();
    }

    void RunFileDialog() {
        auto dialog =
            std::make_unique<TFileDialog>("*.csv", "Open a File", "~N~ame", fdOpenButton, 1);
        uint16_t result = Desktop->ExecView(*dialog);
        Report->Dialog =
            result == cmCancel
                ? "file cancelled"
                : "file " + std::filesystem::path(dialog->GetFileName()).filename().string();
        dialog.reset();
        Report->DrawView();
    }

    TReportView* Report = nullptr;
    TWakeup Woken;
    std::thread Worker;
    std::thread::id Loop;
    int Wakes = 0;
};

}  // namespace

int main() {
    if (auto reason = TCursesScreen::CannotRun()) {
        std::fprintf(stderr, "tui_demo: %s\n", reason->c_str());
        return 2;
    }
    TCursesScreen screen;
    try {
        TDemoApp app(screen);
        app.Run();
    } catch (const TInputEnded&) {
        return 1;
    }
    return 0;
}
