/*
 * Checks the text report of a simulated draft by rendering small hand-built reports and comparing
 * the result. One helper builds the report, a test changes it where needed and renders it at a
 * given width, and the text is split into lines so that heading, header and rows can be checked
 * apart. The player count tells where the heading ends, because one header line and one row per
 * player follow it. Widths are counted in terminal cells, not bytes, under the UTF-8 character
 * locale the fixture sets.
 */
#include "cli/report_table.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

#include "cli/terminal_text.h"

namespace cli {
namespace {

// A final newline yields no extra empty entry, so "a\nb\n" gives two lines. The line counts below
// rely on that.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Position comes before tier here, while a line of a player file has the tier first. Both are
// int16_t, so swapped arguments would still compile.
sim::TPlayerStats Player(const char* name, int16_t position, int16_t tier, int64_t drafted,
                         double average, int16_t p10, int16_t p90, std::vector<double> there) {
    sim::TPlayerStats stats;
    stats.Name = name;
    stats.Position = position;
    stats.Tier = tier;
    stats.TimesDrafted = drafted;
    stats.AveragePick = average;
    stats.Pick10 = p10;
    stats.Pick90 = p90;
    stats.StillThere = std::move(there);
    return stats;
}

// A small report: wide and accented names, a control character, a player
// never drafted.
sim::TSimulationReport SmallReport() {
    sim::TSimulationReport report;
    report.Drafts = 200;
    // Each player's StillThere holds one share per home pick, in this order: Núñez is there at
    // pick 3 in 0.25 of the drafts. A test that adds home picks has to lengthen the shares too.
    report.HomePicks = {3, 14};
    report.Players = {
        Player("Núñez", 6, 10, 200, 1.5, 1, 3, {0.25, 0}),
        Player("山田太郎", 12, 9, 199, 12.25, 5, 20, {1, 0.5}),
        Player("Ash\x1b[2J", 7, 1, 1, 207, 207, 208, {1, 0.999}),
        Player("Nobody", 11, 1, 0, 0, 0, 0, {1, 1}),
    };
    return report;
}

class ReportTableTest : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so a system without C.UTF-8 reports
    // the locale and not wrong widths. The locale belongs to the whole process, hence the reset in
    // TearDown.
    void SetUp() override { ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8")); }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

TEST_F(ReportTableTest, PercentagesAreWholeAndNeverRoundToCertainty) {
    // Shares round to the nearest whole percent, but 0% and 100% are kept for shares at or beyond
    // the ends. So 0.004, which would round to 0, shows as <1%, and 0.995, which would round to
    // 100, as >99%.
    struct {
        double Share;
        const char* Text;
    } cases[] = {
        {0, "0%"},    {-0.5, "0%"},   {0.001, "<1%"},  {0.004, "<1%"}, {0.005, "1%"},
        {0.5, "50%"}, {0.994, "99%"}, {0.995, ">99%"}, {1, "100%"},    {1.5, "100%"},
    };
    for (const auto& c : cases) EXPECT_EQ(Percent(c.Share), c.Text) << c.Share;
}

TEST_F(ReportTableTest, TheRangeBarFillsHalfCells) {
    // Four cells have eight halves, so with 208 picks a half stands for 26. Picks 27 to 104 lie in
    // halves 2 to 4: the right half of the first cell and the whole second.
    struct {
        int First, Last, Cells;
        std::string Bar;
    } cases[] = {
        {1, 208, 4, "████"},   {1, 1, 4, "▌░░░"},  // picks 1 to 26 fill the first half cell
        {27, 27, 4, "▐░░░"},                       // 27 to 52 the second
        {27, 104, 4, "▐█░░"},  {105, 130, 4, "░░▌░"},
        {208, 208, 4, "░░░▐"}, {0, 0, 4, "░░░░"},  // never drafted
        {50, 10, 4, "▐░░░"},                       // a last before the first counts as the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.First) + "-" + std::to_string(c.Last));
        EXPECT_EQ(RangeBar(c.First, c.Last, 208, c.Cells), c.Bar);
    }
}

TEST_F(ReportTableTest, ATableAlignedByDisplayWidth) {
    // Four wide characters make the name column 8 cells; the other fixed columns take 32 and the
    // two home picks 6 each, 52 in all. Two blanks before the bar leave it 26 of the 80 cells, or
    // 52 halves of 4 picks each: 5 to 20 fills halves 2 to 5.
    const std::string table = RenderTable(SmallReport(), {"league.csv", 42, 3}, 80);
    EXPECT_EQ(table,
              "league.csv: 200 drafts, seed 42; home team 3 picks at 3, 14\n"
              "Player   Pos Tier    Avg 10%-90% Drafted    @3   @14  1                      208\n"
              "Núñez    SS    10    1.5     1-3    100%   25%    0%  ▌░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "山田太郎 SP     9   12.2    5-20    >99%  100%   50%  ▐█▌░░░░░░░░░░░░░░░░░░░░░░░\n"
              "Ash�[2J  OF     1  207.0 207-208      1%  100%  >99%  ░░░░░░░░░░░░░░░░░░░░░░░░░▐\n"
              "Nobody   RP     1      -       -      0%  100%  100%  ░░░░░░░░░░░░░░░░░░░░░░░░░░\n");
    // Every line of the table takes the header's width.
    const std::vector<std::string> lines = Lines(table);
    for (size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(ForTerminal(lines[i]).Width, ForTerminal(lines[1]).Width) << lines[i];
    }
}

TEST_F(ReportTableTest, TheTableFitsTheWidthBarFirstThenColumns) {
    sim::TSimulationReport report = SmallReport();
    report.HomePicks = {3, 14, 19, 30, 35, 46};
    for (auto& player : report.Players) player.StillThere.resize(6, 0.5);
    // With six pick columns the table needs 8 + 32 + 6 * 6 = 76 cells before the bar. A width of
    // 86 leaves 10, two blanks and a bar of 8; 85 would leave a bar of 7 and gets none. At 69 a
    // fifth pick column would need 70 cells, so four stay.
    struct {
        int Width;
        int Columns;  // still-there columns shown
        int Bar;      // cells of the bar
    } cases[] = {
        {300, 6, 52},                          // at most a cell for four picks
        {120, 6, 42}, {86, 6, 8}, {85, 6, 0},  // too few cells for a bar
        {69, 4, 0},   {40, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        const std::vector<std::string> lines = Lines(RenderTable(report, {"f", 1, 3}, c.Width));
        const bool cut = c.Columns < 6;
        // The heading above the table, however many lines it takes.
        ASSERT_GE(lines.size(), (cut ? 2u : 1u) + 1 + report.Players.size());
        const size_t headingLines = lines.size() - 1 - report.Players.size();
        const std::string& header = lines[headingLines];
        int columns = 0;
        for (size_t at = header.find('@'); at != std::string::npos; at = header.find('@', at + 1)) {
            ++columns;
        }
        EXPECT_EQ(columns, c.Columns) << header;
        const std::string& first = lines.back();
        const TTerminalText row = ForTerminal(first);
        // A bar brings two separating cells with it; without a bar these go too.
        const int bar = c.Bar == 0 ? 0 : c.Bar + 2;
        EXPECT_EQ(row.Width, 8 + 32 + 6 * c.Columns + bar) << first;
        EXPECT_LE(row.Width, c.Width);
        if (cut) {
            std::string heading;
            // A blank replaces each line break, so the phrase is found even where the heading
            // wraps inside it.
            for (size_t i = 0; i < headingLines; ++i) heading += lines[i] + " ";
            EXPECT_NE(heading.find("--csv shows them"), std::string::npos) << heading;
        }
    }
}

TEST_F(ReportTableTest, TheHeadingWrapsAtBlanksToTheWidth) {
    sim::TSimulationReport report = SmallReport();
    report.HomePicks = {3, 14, 19, 30, 35, 46};
    for (auto& player : report.Players) player.StillThere.resize(6, 0.5);
    const std::string file = "leagues/Señores de Mayo/players.csv";
    const std::string heading =
        file + ": 200 drafts, seed 1; home team 3 picks at 3, 14, 19, 30, 35, 46";
    const std::string tooWide = ": too wide for this terminal; --csv shows them)";
    // At 60 cells three pick columns fit, 40 + 3 * 6 = 58, so the note names the last three picks.
    // At 40 none fits and it names all six.
    struct {
        int Width;
        std::string Text;  // the heading's words, joined by single blanks
    } cases[] = {
        {200, heading},
        {60, heading + " (still there at picks 30, 35, 46" + tooWide},
        {40, heading + " (still there at picks 3, 14, 19, 30, 35, 46" + tooWide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        const std::vector<std::string> lines = Lines(RenderTable(report, {file, 1, 3}, c.Width));
        ASSERT_GT(lines.size(), 1 + report.Players.size());
        const size_t headingLines = lines.size() - 1 - report.Players.size();
        EXPECT_EQ(lines[headingLines].rfind("Player", 0), 0u) << lines[headingLines];
        std::string joined;
        for (size_t i = 0; i < headingLines; ++i) {
            EXPECT_LE(ForTerminal(lines[i]).Width, c.Width) << lines[i];
            // A break takes the place of one blank. If a line kept that blank at either end, the
            // joined text would have two.
            EXPECT_FALSE(lines[i].empty() || lines[i].front() == ' ' || lines[i].back() == ' ')
                << "'" << lines[i] << "'";
            joined += (i == 0 ? "" : " ") + lines[i];
        }
        EXPECT_EQ(joined, c.Text);
    }
}

TEST_F(ReportTableTest, NarrowTerminalsCutNamesThenDropColumns) {
    sim::TSimulationReport report = SmallReport();
    // 12 cells: the fixed columns alone need 44; a wide character cut leaves
    // its cell blank.
    report.Players[1].Name = "山田太郎次郎";
    // At 42 the names get 42 - 32 = 10 cells: four wide characters, the ellipsis and a blank,
    // since a fifth wide one needs two cells and one is left. At 20, Pos and Avg take 4 + 7 cells
    // and leave 9; at 17 they leave 6, the width of the word Player.
    struct {
        int Width;
        std::string Header;
        std::string Note;  // what the heading says is missing
        std::string Row;   // the wide name's
    } cases[] = {
        {44, "Player       Pos Tier    Avg 10%-90% Drafted", "still there at picks 3, 14",
         "山田太郎次郎 SP     9   12.2    5-20    >99%"},
        {42, "Player     Pos Tier    Avg 10%-90% Drafted",
         "whole names, still there at picks 3, 14", "山田太郎…  SP     9   12.2    5-20    >99%"},
        // Tier left out gives its cells back to the names.
        {37, "Player     Pos    Avg 10%-90% Drafted",
         "whole names, tier, still there at picks 3, 14", "山田太郎…  SP    12.2    5-20    >99%"},
        {20, "Player    Pos    Avg",
         "whole names, tier, 10%-90%, drafted, still there at picks 3, 14", "山田太郎… SP    12.2"},
        {17, "Player Pos    Avg", "whole names, tier, 10%-90%, drafted, still there at picks 3, 14",
         "山田…  SP    12.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        const std::vector<std::string> lines = Lines(
            RenderTable(report, {"leagues/a-very-long-folder-name/players.csv", 1, 3}, c.Width));
        ASSERT_GT(lines.size(), 1 + report.Players.size());
        const size_t headingLines = lines.size() - 1 - report.Players.size();
        for (const std::string& line : lines) EXPECT_LE(ForTerminal(line).Width, c.Width) << line;
        EXPECT_EQ(lines[headingLines], c.Header);
        // The header and the first player come before the renamed second one, hence the 2.
        EXPECT_EQ(lines[headingLines + 2], c.Row);
        std::string heading;
        for (size_t i = 0; i < headingLines; ++i) heading += lines[i] + " ";
        // The parenthesis in front and the colon behind pin the whole list, so one missing item
        // too many or too few fails.
        EXPECT_NE(heading.find("(" + c.Note + ":"), std::string::npos) << heading;
    }
}

}  // namespace
}  // namespace cli
