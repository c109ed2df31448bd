#pragma once

// A small program with a menu bar of three menus and, if wanted, a status
// line with hints for some of the items, run on the in-memory screen. Its
// HandleEvent records the commands of its items and status keys, together
// with whether the menus were closed when the command arrived.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tui/desktop.h"
#include "tui/menu_bar.h"
#include "tui/pilot.h"
#include "tui/program.h"
#include "tui/status_line.h"

namespace tui::menu_testing {

inline constexpr uint16_t cmOpen = 100;
inline constexpr uint16_t cmLeave = 101;
inline constexpr uint16_t cmGo = 102;
inline constexpr uint16_t cmHalt = 103;
inline constexpr uint16_t cmReset = 104;
inline constexpr uint16_t cmColours = 105;
inline constexpr uint16_t cmSound = 106;
inline constexpr uint16_t cmSave = 107;
inline constexpr uint16_t cmHintOnly = 108;  // handled by nobody

inline constexpr uint16_t hcOpen = 200;
inline constexpr uint16_t hcLeave = 201;
inline constexpr uint16_t hcGo = 202;
inline constexpr uint16_t hcHalt = 203;
inline constexpr uint16_t hcReset = 204;
inline constexpr uint16_t hcColours = 205;
inline constexpr uint16_t hcSound = 206;
inline constexpr uint16_t hcOptions = 207;  // the Options title itself

// Where things are on the screen: the titles " File ", " Run ", " Options "
// from column 1, each box opening under its title.
inline constexpr int FileX = 2;
inline constexpr int RunX = 8;
inline constexpr int OptionsX = 13;
inline constexpr int RunBoxX = 7;
inline constexpr int FirstItemY = 2;

// The menu colours of the colour palette.
inline constexpr uint8_t MenuNormal = 0x30;
inline constexpr uint8_t MenuShortcut = 0x34;
inline constexpr uint8_t MenuSelected = 0x1F;
inline constexpr uint8_t MenuSelectedShortcut = 0x1E;

inline std::unique_ptr<TMenu> TestMenu() {
    return NewMenu(NewSubMenu("~F~ile", hcNoContext,
                              NewMenu(NewItem("~O~pen", "", kbNoKey, cmOpen, hcOpen),
                                      NewItem("E~x~it", "", kbNoKey, cmLeave, hcLeave))),
                   NewSubMenu("~R~un", hcNoContext,
                              NewMenu(NewItem("~R~un", "F8", kbF8, cmGo, hcGo),
                                      NewItem("~P~ause", "F9", kbF9, cmHalt, hcHalt),
                                      NewItem("~R~estart", "", kbNoKey, cmReset, hcReset))),
                   NewSubMenu("~O~ptions", hcOptions,
                              NewMenu(NewItem("~C~olours ...", "", kbNoKey, cmColours, hcColours),
                                      NewItem("~S~ound ...", "", kbNoKey, cmSound, hcSound))));
}

// The default keys for context 0, one hint for each Run item and one for
// the Options title; the File and Options items have no hint of their own.
inline std::vector<TStatusDef> TestStatusDefs() {
    std::vector<TStatusDef> defs;
    defs.push_back(
        NewStatusDef(0, 0,
                     {NewStatusKey("~F2~ Save", kbF2, cmSave), NewStatusKey("~F8~ Go", kbF8, cmGo),
                      NewStatusKey("~F10~ Menu", kbF10, cmMenu)}));
    defs.push_back(NewStatusDef(hcGo, hcGo, {NewStatusKey("Start going", kbNoKey, cmHintOnly)}));
    defs.push_back(
        NewStatusDef(hcHalt, hcHalt, {NewStatusKey("Stop a while", kbNoKey, cmHintOnly)}));
    defs.push_back(
        NewStatusDef(hcReset, hcReset, {NewStatusKey("Start again", kbNoKey, cmHintOnly)}));
    defs.push_back(
        NewStatusDef(hcOptions, hcOptions, {NewStatusKey("Settings", kbNoKey, cmHintOnly)}));
    return defs;
}

// A selectable view that records the keys it is given and eats them.
class TKeyRecorder : public TView {
  public:
    TKeyRecorder(const TRect& r, std::vector<uint16_t>& keys) : TView(r), Keys(keys) {
        Options |= ofSelectable;
    }
    void HandleEvent(TEvent& event) override {
        TView::HandleEvent(event);
        if (event.What == evKeyDown) {
            Keys.push_back(event.KeyDown.KeyCode);
            ClearEvent(event);
        }
    }
    std::vector<uint16_t>& Keys;
};

struct TMenuProgramLog {
    std::vector<uint16_t> Commands;
    std::vector<bool> MenusClosed;  // per command: no menu open when it came
    std::vector<uint16_t> FocusedKeys;
};

class TMenuProgram : public TApplication {
  public:
    TMenuProgram(TScreen& screen, TMenuProgramLog& log, bool withStatusLine)
        : TApplication(screen), Log(log), WithStatusLine(withStatusLine) {}

    std::unique_ptr<TMenuBar> InitMenuBar(const TRect& r) override {
        return std::make_unique<TMenuBar>(r, TestMenu());
    }
    std::unique_ptr<TStatusLine> InitStatusLine(const TRect& r) override {
        if (!WithStatusLine) return nullptr;
        return std::make_unique<TStatusLine>(r, TestStatusDefs());
    }
    void HandleEvent(TEvent& event) override {
        TApplication::HandleEvent(event);
        if (event.What == evCommand && event.Message.Command >= cmOpen &&
            event.Message.Command <= cmSave) {
            Log.Commands.push_back(event.Message.Command);
            Log.MenusClosed.push_back(TopView() == this && MenuBar->Current < 0 &&
                                      Front() == MenuBar);
            ClearEvent(event);
        }
    }

    TMenuProgramLog& Log;
    bool WithStatusLine;
};

class MenuProgramTest : public ::testing::Test {
  protected:
    // Starts the program; with a focused view in the desktop that records
    // the keys it gets.
    void Start(bool withStatusLine = true) {
        Pilot = std::make_unique<TPilot>([this, withStatusLine](TScreen& screen) {
            TMenuProgram program(screen, Log, withStatusLine);
            program.Init();
            Desktop->Insert(std::make_unique<TKeyRecorder>(TRect(30, 10, 40, 12), Log.FocusedKeys));
            program.Run();
        });
    }

    // The title shown in the selected colour, "" when none.
    std::string HighlightedTitle() const { return SelectedText(0, 0, 80); }

    // The name of the item shown in the selected colour inside a box (its
    // key text cut off), "" when no box is open.
    std::string HighlightedItem() const {
        for (int y = FirstItemY; y < 10; ++y) {
            std::string text = SelectedText(y, 1, 79);
            if (!text.empty()) return text.substr(0, text.find("  "));
        }
        return "";
    }

    // The selected-colour run of row y between columns from and to, without
    // the blanks around it.
    std::string SelectedText(int y, int from, int to) const {
        std::string text;
        for (int x = from; x < to; ++x) {
            uint8_t a = Pilot->AttrAt(x, y);
            if (a == MenuSelected || a == MenuSelectedShortcut) text += Pilot->Text(x, y, 1);
        }
        size_t a = text.find_first_not_of(' ');
        size_t b = text.find_last_not_of(' ');
        return a == std::string::npos ? "" : text.substr(a, b - a + 1);
    }

    TMenuProgramLog Log;
    std::unique_ptr<TPilot> Pilot;  // after Log: the program ends before the log goes
};

}  // namespace tui::menu_testing
