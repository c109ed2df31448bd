/*
 * Renders small reports as CSV and compares the whole text, with one there_at column for each home
 * pick.
 */
#include "cli/report_csv.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(ReportCsvTest, AHeaderThenOneLinePerPlayerWithNamesQuoted) {
    sim::TSimulationReport report;
    report.Drafts = 8;
    report.HomePicks = {1, 16};
    sim::TPlayerStats first;
    first.Name = "Doe, \"Ace\"";
    first.Position = 12;
    first.Tier = 10;
    first.TimesDrafted = 8;
    // An exact tie in binary; the expected 1.12 takes the even digit.
    first.AveragePick = 1.125;
    first.Pick10 = 1;
    first.Pick90 = 2;
    first.StillThere = {0.875, 0};
    sim::TPlayerStats never;
    // The control character comes out as U+FFFD. With no drafts, the average and both pick fields
    // stay empty.
    never.Name = "Nøbody\x1b";
    never.Position = 2;
    never.Tier = 1;
    never.StillThere = {1, 1};
    report.Players = {first, never};
    EXPECT_EQ(RenderCsv(report),
              "name,position,tier,average_pick,pick_10,pick_90,drafted,there_at_1,there_at_16\n"
              "\"Doe, \"\"Ace\"\"\",SP,10,1.12,1,2,1.0000,0.8750,0.0000\n"
              "\"Nøbody\xEF\xBF\xBD\",C,1,,,,0.0000,1.0000,1.0000\n");
}

TEST(ReportCsvTest, NoRoundsNoPlayersStillAHeader) {
    EXPECT_EQ(RenderCsv({}), "name,position,tier,average_pick,pick_10,pick_90,drafted\n");
}

}  // namespace
}  // namespace cli
