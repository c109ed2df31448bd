#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tui/desktop.h"
#include "tui/menu_bar.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

// What the program's thread leaves for the test to read while it waits.
struct TCoreLog {
    std::vector<std::string> Lines;
    int GetEventCalls = 0;
};

// A program that runs an action on the commands the test sends it, and
// counts the calls of its GetEvent as a clock hook would run. Its idle waits
// are timed, as a program with a clock makes them.
class TScriptProgram : public TApplication {
  public:
    TScriptProgram(TScreen& screen, TCoreLog& log) : TApplication(screen), Log(log) { WaitMs = 50; }

    void GetEvent(TEvent& event) override {
        ++Log.GetEventCalls;
        TApplication::GetEvent(event);
    }
    void HandleEvent(TEvent& event) override {
        TApplication::HandleEvent(event);
        if (event.What != evCommand) return;
        auto it = Actions.find(event.Message.Command);
        if (it == Actions.end()) return;
        ClearEvent(event);
        it->second();
    }

    TCoreLog& Log;
    std::map<uint16_t, std::function<void()>> Actions;
};

// Runs a program, with setup(program) after Init.
std::unique_ptr<TPilot> RunProgram(TCoreLog& log, std::function<void(TScriptProgram&)> setup,
                                   ScreenMode mode = ScreenMode::Color) {
    return std::make_unique<TPilot>(
        [&log, setup = std::move(setup)](TScreen& screen) {
            TScriptProgram program(screen, log);
            program.Init();
            setup(program);
            program.Run();
        },
        80, 25, mode);
}

// ---- Palettes --------------------------------------------------------------

// A view that draws colour Colors[i] of its own into cell i.
class TSwatch : public TView {
  public:
    TSwatch(const TRect& r, std::vector<uint8_t> colors, TPalette palette)
        : TView(r), Colors(std::move(colors)), Palette(std::move(palette)) {}
    void Draw() override {
        TDrawBuffer b;
        for (size_t i = 0; i < Colors.size(); ++i)
            b.MoveChar(static_cast<int>(i), U'#', MapColor(Colors[i]), 1);
        WriteLine(0, 0, static_cast<int>(Colors.size()), 1, b);
    }
    const TPalette* GetPalette() const override { return Palette.empty() ? nullptr : &Palette; }
    std::vector<uint8_t> Colors;
    TPalette Palette;
};

// A group mapping its colours as a blue window does: 1..8 to 8..15.
class TBlueGroup : public TGroup {
  public:
    using TGroup::TGroup;
    const TPalette* GetPalette() const override {
        static const TPalette palette = {8, 9, 10, 11, 12, 13, 14, 15};
        return &palette;
    }
};

TEST(CoreTest, ColoursMapThroughEveryPaletteOfTheOwnerChain) {
    struct {
        ScreenMode mode;
        uint8_t text, selected, frame;
    } cases[] = {
        {ScreenMode::Color, 0x1E, 0x71, 0x1F},
        {ScreenMode::BlackWhite, 0x07, 0x70, 0x0F},
        {ScreenMode::Monochrome, 0x07, 0x70, 0x0F},
    };
    for (const auto& c : cases) {
        TCoreLog log;
        auto pilot = RunProgram(
            log,
            [](TScriptProgram&) {
                auto group = std::make_unique<TBlueGroup>(TRect(0, 0, 10, 3));
                // Scroller-like colours 1, 2 -> window 6, 7 -> program 13, 14;
                // 3 lies outside the view's palette, 0 is no colour.
                group->Insert(std::make_unique<TSwatch>(
                    TRect(0, 0, 4, 1), std::vector<uint8_t>{1, 2, 3, 0}, TPalette{6, 7}));
                // No palette of its own: 2 is the window's 2 -> program 9.
                group->Insert(std::make_unique<TSwatch>(TRect(0, 1, 1, 2), std::vector<uint8_t>{2},
                                                        TPalette{}));
                // An entry of 0 maps to no colour.
                group->Insert(std::make_unique<TSwatch>(TRect(0, 2, 1, 3), std::vector<uint8_t>{1},
                                                        TPalette{0}));
                Desktop->Insert(std::move(group));
            },
            c.mode);
        const int y = 1;  // the desktop's first line
        EXPECT_EQ(pilot->AttrAt(0, y), c.text);
        EXPECT_EQ(pilot->AttrAt(1, y), c.selected);
        EXPECT_EQ(pilot->AttrAt(2, y), ErrorAttr);
        EXPECT_EQ(pilot->AttrAt(3, y), ErrorAttr);
        EXPECT_EQ(pilot->AttrAt(0, y + 1), c.frame);
        EXPECT_EQ(pilot->AttrAt(0, y + 2), ErrorAttr);
        EXPECT_EQ(pilot->AttrAt(4, y), ApplicationPalette(c.mode)[0]);  // the desktop around it
    }
}

TEST(CoreTest, MenuColoursDifferInEachScreenMode) {
    struct {
        ScreenMode mode;
        uint8_t normal, shortcut;
    } cases[] = {
        {ScreenMode::Color, 0x30, 0x34},
        {ScreenMode::BlackWhite, 0x70, 0x7F},
        {ScreenMode::Monochrome, 0x70, 0x78},
    };
    for (const auto& c : cases) {
        TCoreLog log;
        auto pilot = std::make_unique<TPilot>(
            [&log](TScreen& screen) {
                class TBarProgram : public TScriptProgram {
                  public:
                    using TScriptProgram::TScriptProgram;
                    std::unique_ptr<TMenuBar> InitMenuBar(const TRect& r) override {
                        return std::make_unique<TMenuBar>(
                            r, NewMenu(NewItem("~Q~uit", "", kbNoKey, cmQuit, hcNoContext)));
                    }
                };
                TBarProgram program(screen, log);
                program.Init();
                program.Run();
            },
            80, 25, c.mode);
        EXPECT_EQ(pilot->AttrAt(2, 0), c.shortcut);
        EXPECT_EQ(pilot->AttrAt(3, 0), c.normal);
        EXPECT_EQ(pilot->AttrAt(70, 0), c.normal);
    }
}

// ---- Three-phase dispatch --------------------------------------------------

// Records every key and command it sees, with the phase of its owner, and
// eats those listed in Eats.
class TPhaseRecorder : public TView {
  public:
    TPhaseRecorder(const TRect& r, uint16_t options, std::string name, std::string eats,
                   std::vector<std::string>& lines)
        : TView(r), Name(std::move(name)), Eats(std::move(eats)), Lines(lines) {
        Options = options;
    }
    void HandleEvent(TEvent& event) override {
        TView::HandleEvent(event);
        char c = 0;
        if (event.What == evKeyDown) c = static_cast<char>(event.KeyDown.CharCode);
        if (event.What == evCommand) c = static_cast<char>('0' + event.Message.Command - 100);
        if (c == 0) return;
        static const char* phases[] = {"focused", "pre", "post"};
        Lines.push_back(Name + "/" + phases[static_cast<int>(Owner->Phase)] + ":" + c);
        if (Eats.find(c) != std::string::npos) ClearEvent(event);
    }
    std::string Name, Eats;
    std::vector<std::string>& Lines;
};

TEST(CoreTest, KeysAndCommandsGoToPreProcessThenFocusedThenPostProcessViews) {
    TCoreLog log;
    auto pilot = RunProgram(log, [&log](TScriptProgram&) {
        auto recorder = [&log](int y, uint16_t options, const char* name, const char* eats) {
            return std::make_unique<TPhaseRecorder>(TRect(0, y, 1, y + 1), options, name, eats,
                                                    log.Lines);
        };
        // A group that is not current: its pre-process view sees nothing.
        auto other = std::make_unique<TGroup>(TRect(0, 10, 10, 12));
        other->Options |= ofSelectable;
        other->Insert(recorder(0, ofPreProcess, "other", ""));
        Desktop->Insert(std::move(other));

        auto group = std::make_unique<TGroup>(TRect(0, 0, 10, 3));
        group->Options |= ofSelectable;
        group->Insert(recorder(0, ofPreProcess, "pre", "p"));
        group->Insert(recorder(1, ofSelectable, "focused", "f1"));
        group->Insert(recorder(2, ofPostProcess, "post", ""));
        Desktop->Insert(std::move(group));
    });
    struct {
        TEvent event;
        std::vector<std::string> seen;
    } cases[] = {
        {TEvent::Key('p', U'p'), {"pre/pre:p"}},
        {TEvent::Key('f', U'f'), {"pre/pre:f", "focused/focused:f"}},
        {TEvent::Key('x', U'x'), {"pre/pre:x", "focused/focused:x", "post/post:x"}},
        {TEvent::Command(101), {"pre/pre:1", "focused/focused:1"}},
        {TEvent::Command(102), {"pre/pre:2", "focused/focused:2", "post/post:2"}},
    };
    for (const auto& c : cases) {
        log.Lines.clear();
        pilot->Send(c.event);
        EXPECT_EQ(log.Lines, c.seen) << c.seen.front();
    }
}

// ---- Modal loops -----------------------------------------------------------

inline constexpr uint16_t cmRunOuter = 120;
inline constexpr uint16_t cmRunInner = 121;
inline constexpr uint16_t cmEndOuter = 122;
inline constexpr uint16_t cmEndFromChild = 123;

// A plain view that ends whatever loop runs around it.
class TEnder : public TView {
  public:
    explicit TEnder(const TRect& r) : TView(r) { Options |= ofSelectable; }
    void HandleEvent(TEvent& event) override {
        if (event.What == evCommand && event.Message.Command == cmEndFromChild) {
            EndModal(cmYes);
            ClearEvent(event);
        }
    }
};

// A small modal group: Esc ends it as cmCancel; cmRunInner runs a nested
// one; cmEndOuter ends the group it was told about.
class TModalGroup : public TGroup {
  public:
    TModalGroup(const TRect& r, std::string name, std::vector<std::string>& lines,
                TModalGroup* outer)
        : TGroup(r), Name(std::move(name)), Lines(lines), Outer(outer) {
        Options |= ofSelectable;
        Insert(std::make_unique<TEnder>(TRect(0, 0, 1, 1)));
    }
    void HandleEvent(TEvent& event) override {
        TGroup::HandleEvent(event);
        if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
            EndModal(cmCancel);
            ClearEvent(event);
        } else if (event.What == evCommand && event.Message.Command == cmRunInner) {
            ClearEvent(event);
            TModalGroup inner(TRect(20, 5, 30, 8), "inner", Lines, this);
            Lines.push_back("inner " + std::to_string(Owner->ExecView(inner)));
        } else if (event.What == evCommand && event.Message.Command == cmEndOuter && Outer) {
            ClearEvent(event);
            Outer->EndModal(cmNo);
        }
    }
    std::string Name;
    std::vector<std::string>& Lines;
    TModalGroup* Outer;
};

TEST(CoreTest, ModalLoopsFetchThroughTheProgramAndEndModalEndsTheRightOne) {
    TCoreLog log;
    auto pilot = RunProgram(log, [&log](TScriptProgram& program) {
        program.Actions[cmRunOuter] = [&log] {
            TModalGroup outer(TRect(10, 3, 40, 12), "outer", log.Lines, nullptr);
            log.Lines.push_back("outer " + std::to_string(Desktop->ExecView(outer)));
        };
    });
    auto advanceCounts = [&] {
        int before = log.GetEventCalls;
        // The program waits at most WaitMs for input at a time: a second of
        // fake time is that many fetches, each asked of the program's GetEvent.
        pilot->Advance(1000);
        return log.GetEventCalls - before;
    };
    pilot->Send(TEvent::Command(cmRunOuter));
    const int fetches = 1000 / Application->WaitMs;
    EXPECT_GE(advanceCounts(), fetches);
    pilot->Send(TEvent::Command(cmRunInner));
    EXPECT_GE(advanceCounts(), fetches);

    // A view's EndModal ends the innermost loop only.
    pilot->Send(TEvent::Command(cmEndFromChild));
    EXPECT_EQ(log.Lines, std::vector<std::string>{"inner 12"});
    // Ending the outer loop from inside the inner one lets the inner run on;
    // the outer ends once the inner has.
    pilot->Send(TEvent::Command(cmRunInner));
    pilot->Send(TEvent::Command(cmEndOuter));
    EXPECT_EQ(log.Lines.size(), 1u);
    pilot->Press("Esc");
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"inner 12", "inner 11", "outer 13"}));
    EXPECT_FALSE(pilot->Finished());
}

// ---- Focus -----------------------------------------------------------------

// Records each change of its focus.
class TFocusRecorder : public TView {
  public:
    TFocusRecorder(const TRect& r, std::string name, std::vector<std::string>& lines)
        : TView(r), Name(std::move(name)), Lines(lines) {
        Options |= ofSelectable;
    }
    void SetState(uint16_t state, bool enable) override {
        bool was = GetState(sfFocused);
        TView::SetState(state, enable);
        if (was != GetState(sfFocused)) Lines.push_back(Name + (enable ? "+" : "-"));
    }
    std::string Name;
    std::vector<std::string>& Lines;
};

// A group that ends its modal loop on Esc.
class TEscGroup : public TGroup {
  public:
    using TGroup::TGroup;
    void HandleEvent(TEvent& event) override {
        TGroup::HandleEvent(event);
        if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
            EndModal(cmCancel);
            ClearEvent(event);
        }
    }
};

// A selectable group holding a selectable group holding the recorder.
template <class TOuter = TGroup>
std::unique_ptr<TOuter> NestedFocus(const TRect& r, const std::string& name,
                                    std::vector<std::string>& lines) {
    auto inner = std::make_unique<TGroup>(TRect(0, 0, r.Width(), r.Height()));
    inner->Options |= ofSelectable;
    inner->Insert(std::make_unique<TFocusRecorder>(TRect(0, 0, 1, 1), name, lines));
    auto outer = std::make_unique<TOuter>(r);
    outer->Options |= ofSelectable;
    outer->Insert(std::move(inner));
    return outer;
}

TEST(CoreTest, FocusChangesReachTheCurrentViewOfNestedGroups) {
    constexpr uint16_t cmInsertOther = 130;
    constexpr uint16_t cmSelectFirst = 131;
    constexpr uint16_t cmExecute = 132;
    TCoreLog log;
    TGroup* first = nullptr;
    auto pilot = RunProgram(log, [&](TScriptProgram& program) {
        first = Desktop->Insert(NestedFocus(TRect(0, 0, 5, 2), "a", log.Lines));
        program.Actions[cmInsertOther] = [&] {
            Desktop->Insert(NestedFocus(TRect(0, 5, 5, 7), "b", log.Lines));
        };
        program.Actions[cmSelectFirst] = [&] { first->Select(); };
        program.Actions[cmExecute] = [&] {
            auto dialog = NestedFocus<TEscGroup>(TRect(10, 5, 20, 8), "modal", log.Lines);
            Desktop->ExecView(*dialog);
        };
    });
    EXPECT_EQ(log.Lines, std::vector<std::string>{"a+"});
    struct {
        const char* step;
        std::function<void()> act;
        std::vector<std::string> changes;
    } cases[] = {
        {"insert", [&] { pilot->Send(TEvent::Command(cmInsertOther)); }, {"a-", "b+"}},
        {"select", [&] { pilot->Send(TEvent::Command(cmSelectFirst)); }, {"b-", "a+"}},
        {"execute", [&] { pilot->Send(TEvent::Command(cmExecute)); }, {"a-", "modal+"}},
        // Ending the loop takes the focus from the executed view's current
        // view before the one behind gets it back.
        {"end", [&] { pilot->Press("Esc"); }, {"modal-", "a+"}},
    };
    for (const auto& c : cases) {
        log.Lines.clear();
        c.act();
        EXPECT_EQ(log.Lines, c.changes) << c.step;
    }
}

}  // namespace
}  // namespace tui
