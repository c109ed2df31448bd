#pragma once

// Helpers for tests that read and write real files: a temporary directory
// removed at the end, a guard that puts the current directory back, and the
// league returned to its state before InitLeague around every test.

#include <gtest/gtest.h>

#include <filesystem>

#include "league/league_state.h"
#include "tests/support/temp_dir.h"

namespace league::testing_support {

namespace fs = std::filesystem;

using support::ReadFile;
using support::TCwdGuard;
using support::TTempDir;
using support::WriteFile;

// Every test starts and ends with the league as it is before InitLeague.
class LeagueTest : public ::testing::Test {
  protected:
    void SetUp() override { ClearLeagueForTests(); }
    void TearDown() override { ClearLeagueForTests(); }
};

}  // namespace league::testing_support
