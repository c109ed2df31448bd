#include <gtest/gtest.h>

#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/menu_bar.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

// A program whose event fetch opens a dialog on its own once asked to, as
// the draft program's clock opens its pick dialog behind whatever is open.
class THookProgram : public TApplication {
  public:
    using TApplication::TApplication;
    std::unique_ptr<TMenuBar> InitMenuBar(const TRect& r) override {
        return std::make_unique<TMenuBar>(
            r, NewMenu(NewSubMenu("~F~ile", hcNoContext,
                                  NewMenu(NewItem("~O~pen", "", kbNoKey, 100, hcNoContext)))));
    }
    void GetEvent(TEvent& event) override {
        if (OpenDialog) {
            OpenDialog = false;
            TDialog dialog(TRect(20, 3, 60, 12), "Popped");
            Desktop->ExecView(dialog);
        }
        TApplication::GetEvent(event);
    }
    bool OpenDialog = false;
};

TEST(ModalOverMenuTest, ADialogOpenedWhileAMenuIsOpenComesInFrontOfIt) {
    THookProgram* program = nullptr;
    TPilot pilot([&](TScreen& screen) {
        THookProgram app(screen);
        program = &app;
        app.Init();
        app.Run();
    });
    pilot.Press("Alt+F");
    ASSERT_NE(pilot.Line(2).find("Open"), std::string::npos);
    program->OpenDialog = true;
    pilot.Advance(20);
    // The box steps aside while the dialog runs.
    EXPECT_EQ(pilot.Line(2).find("Open"), std::string::npos);
    EXPECT_NE(pilot.Line(4).find("Popped"), std::string::npos);
    pilot.Press("Esc");
    EXPECT_EQ(pilot.Line(4).find("Popped"), std::string::npos);
    EXPECT_NE(pilot.Line(2).find("Open"), std::string::npos);
    // The menu still answers the keyboard.
    pilot.Press("Esc Esc");
    EXPECT_EQ(pilot.Line(2).find("Open"), std::string::npos);
}

}  // namespace
}  // namespace tui
