#include "shell/companion.h"

#include <gtest/gtest.h>

#include "league/league_state.h"
#include "tests/support/program_test.h"

namespace shell::testing {
namespace {

class CompanionTest : public ProgramTest {
  protected:
    void StartWide() { Start(tui::ScreenMode::Color, 120, 30); }
    // The panel's columns of every row, trailing blanks cut.
    std::string PanelPicture() const {
        std::string out;
        for (int y = 1; y < 29; ++y) {
            std::string line = Pilot->Text(80, y, 40);
            out += line + "\n";
        }
        return out;
    }
};

TEST_F(CompanionTest, Smoke) {
    WriteLeague(League(10));
    StartWide();
    std::cout << Pilot->Screen() << "\n";
    Pilot->Press("F8");
    App->CompanionForTests()->WaitForOdds();
    Pilot->Send(tui::TEvent());
    std::cout << Pilot->Screen() << "\n";
}

}  // namespace
}  // namespace shell::testing
