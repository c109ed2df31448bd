// The pick log on real files in a temporary directory, written from a real
// draft through the history.

#include "draft/pick_log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "draft/pick_history.h"
#include "draft/undo.h"
#include "tests/draft/draft_test_support.h"

namespace draft {
namespace {

namespace fs = std::filesystem;
using namespace league;
using testing_support::DraftTest;
using testing_support::LoadTable;

// Ten fields for the time, event, draft and options (0 to 9), then eleven for the turn (10 to 20).
// Lines of every event have them all, empty where they do not apply.
constexpr size_t Columns = 21;

// getline drops the newline and also returns a last line that has none, so a half-written line is
// not noticed here; the tests look at the last byte of Contents for that. A file that cannot be
// opened gives no lines.
std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits a CSV line by its rules: quoted fields, doubled quotes inside.
std::vector<std::string> Fields(const std::string& line) {
    // One field from the start, so that a line with n commas outside quotes gives n + 1 fields,
    // empty ones at the end included.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // This must come before the plain quote case, which would otherwise close and reopen the
        // field and lose the character. "O""Day" in the file is read as O"Day: the first quote
        // opens, the pair adds one quote, the last closes.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

class PickLogTest : public DraftTest {
  protected:
    void SetUp() override {
        DraftTest::SetUp();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's directories.
        dir_ = fs::temp_directory_path() /
               ("pellmora-log-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A log left by an earlier run with the same id would be appended to, and the line counts
        // would be off.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        InstallPickHistory(&history_);
    }
    void TearDown() override {
        // The history is a member of the fixture, so it is uninstalled before it is destroyed and
        // no pointer to it stays behind.
        InstallPickHistory(nullptr);
        fs::remove_all(dir_);
        DraftTest::TearDown();
    }

    // Nine catchers (two with names that need quotes), home team 1: round 1
    // picks eight, then teams 8 and 7 pass.
    void TenTurns() {
        std::vector<TPlayer> players;
        for (int i = 1; i <= 7; ++i) players.push_back({"C" + std::to_string(i), 4, PosC});
        players.push_back({"Smith, J", 4, PosC});
        players.push_back({"O\"Day", 4, PosC});
        LoadTable(players);
        // Set after LoadTable has begun the draft and still in time for its line, which is written
        // at the first turn. The comma makes the field need quotes.
        DataFileName = "/leagues/home, away.csv";
        HomeTeam = 1;
        for (int i = 0; i < 10; ++i) NextPick();
    }

    fs::path dir_;
    TPickHistory history_;
};

TEST_F(PickLogTest, ANewFileGetsTheHeaderAndOneWholeLineForEveryEvent) {
    const fs::path path = dir_ / "picks.csv";
    // The largest 64-bit unsigned value: a seed narrowed or printed as signed would not read back
    // the same.
    TPickLog log(path, 18446744073709551615ULL);
    history_.AddListener(&log);
    TenTurns();
    // Takes back the passes 10 and 9 along with pick 8, so one call makes three undo lines.
    ASSERT_TRUE(UndoPick());
    history_.RemoveListener(&log);
    EXPECT_FALSE(log.Failed());

    const std::string text = Contents(path);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(path);
    // The header, the draft, ten turns and three undos: turn n is at lines[n + 1], and the undos
    // are at 12 to 14.
    ASSERT_EQ(lines.size(), 1u + 1 + 10 + 3);
    // The header constant ends in the newline that Lines has dropped.
    EXPECT_EQ(lines[0] + "\n", PickLogHeader);
    std::vector<std::string> events;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto fields = Fields(lines[i]);
        ASSERT_EQ(fields.size(), Columns) << lines[i];
        if (i > 0) events.push_back(fields[1]);
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"draft", "pick", "pick", "pick", "pick", "pick", "pick",
                                        "pick", "pick", "pass", "pass", "undo", "undo", "undo"}));

    // time,event,draft,seed,league,seconds,home_team,draft_position,listing,league_type
    auto draft = Fields(lines[1]);
    // Field 0 is left out because it holds the time of the run; only its shape is checked below.
    EXPECT_EQ(
        std::vector<std::string>(draft.begin() + 1, draft.begin() + 10),
        (std::vector<std::string>{"draft", "1", "18446744073709551615", "/leagues/home, away.csv",
                                  "2", "1", "random", "value", "standard"}));
    EXPECT_EQ(draft[0].size(), 20u);  // 2026-12-23T20:15:00Z
    EXPECT_EQ(draft[0].back(), 'Z');

    // overall,round,pick,team,turn,by,slot,player,name,tier,position
    const TTurnRecord& first = history_.Turns().front();
    // Turns 1 to 7 survive the undo, so the first record in the history still belongs to this
    // line.
    auto pick = Fields(lines[2]);
    EXPECT_EQ(std::vector<std::string>(pick.begin() + 10, pick.end()),
              (std::vector<std::string>{"1", "1", "1", "1", "pick", "user", "5",
                                        std::to_string(first.Pick.Player),
                                        Players[first.Pick.Player]->Name.Str(), "4", "2"}));
    // Turn 10 is the second place of round 2, which runs backwards: team 8 + 1 - 2 = 7. A pass
    // leaves slot, player, name, tier and position empty.
    auto pass = Fields(lines[11]);
    EXPECT_EQ(
        std::vector<std::string>(pass.begin() + 10, pass.end()),
        (std::vector<std::string>{"10", "2", "2", "7", "pass", "computer", "", "", "", "", ""}));
    // The undo names the turns taken back, latest first, down to pick 8.
    EXPECT_EQ(Fields(lines[12])[10], "10");
    EXPECT_EQ(Fields(lines[13])[14], "pass");
    auto undo = Fields(lines[14]);
    EXPECT_EQ(undo[10], "8");
    EXPECT_EQ(undo[14], "pick");
    EXPECT_EQ(undo[16], "5");
    // An undo line still names the player, though the pick is already gone from the history.
    EXPECT_EQ(undo[18], Players[std::stoi(undo[17])]->Name.Str());
    // Both awkward names went out quoted and read back whole.
    EXPECT_NE(text.find("\"Smith, J\""), std::string::npos);
    EXPECT_NE(text.find("\"O\"\"Day\""), std::string::npos);
}

TEST_F(PickLogTest, AnExistingLogIsAppendedToWithoutASecondHeader) {
    const fs::path path = dir_ / "picks.csv";
    {
        // The block ends the first log's life, so the second one meets a file that already has
        // content, as in a new run of the program.
        TPickLog log(path, 1);
        history_.AddListener(&log);
        TenTurns();
        history_.RemoveListener(&log);
    }
    const std::string before = Contents(path);
    {
        TPickLog log(path, 2);
        history_.AddListener(&log);
        BeginDraft();
        NextPick();
        history_.RemoveListener(&log);
    }
    const std::string after = Contents(path);
    ASSERT_EQ(after.compare(0, before.size(), before), 0);  // kept as it was
    const std::vector<std::string> lines = Lines(path);
    // The first run left the header, a draft line and ten turns; the second adds a draft line at
    // 12 and a pick at 13.
    ASSERT_EQ(lines.size(), 1u + 11 + 2);
    EXPECT_EQ(Fields(lines[12])[3], "2");  // the second run's seed
    EXPECT_EQ(Fields(lines[13])[1], "pick");
    EXPECT_EQ(after.find("time,event"), 0u);
    // The search starts past the header at 0, so any hit would be a second one.
    EXPECT_EQ(after.find("time,event", 1), std::string::npos);
}

// The draft's line carries the options in force at its first turn, not at
// its reset; each option changed during the draft gets an options line with
// all of them; a draft with no turn leaves no line.
TEST_F(PickLogTest, TheLogHoldsTheOptionsInForceAtEveryTurn) {
    const fs::path path = dir_ / "picks.csv";
    TPickLog log(path, 9);
    history_.AddListener(&log);
    // Draft 1, with no turn and so no line.
    LoadTable({{"C1", 4, PosC}, {"C2", 4, PosC}, {"C3", 4, PosC}, {"C4", 4, PosC}});
    BeginDraft();  // draft 2
    HomeTeam = 5;
    PerpetualLeague = true;
    // Writes nothing, and does not fix the values either: PerpetualLeague changes once more below,
    // and the draft line says "standard".
    OptionsChanged();  // before the first turn: its draft line will say
    PerpetualLeague = false;
    NextPick();

    struct {
        const char* what;
        // The changes add up from row to row, so each expected text also holds what the rows above
        // it set. The last row passes through 60 but ends at 120, the value already logged, so it
        // leaves no line.
        void (*change)();
        const char* options;  // seconds .. league_type, "" for no line
    } const cases[] = {
        {"nothing", [] {}, ""},
        {"Speed", [] { PickSeconds = 120; }, "120,5,random,value,standard"},
        {"Player Listings", [] { ListByValue = false; }, "120,5,random,alphabetical,standard"},
        {"League Type", [] { PerpetualLeague = true; }, "120,5,random,alphabetical,perpetual"},
        {"Draft Position", [] { DraftPosition = 2, HomeTeam = 2; },
         "120,2,2,alphabetical,perpetual"},
        {"Random", [] { DraftPosition = RandomDraftPosition, HomeTeam = 7; },
         "120,7,random,alphabetical,perpetual"},
        {"set back as it was", [] { PickSeconds = 60, PickSeconds = 120; }, ""},
    };
    for (const auto& c : cases) {
        const size_t before = Lines(path).size();
        c.change();
        OptionsChanged();
        const std::vector<std::string> lines = Lines(path);
        if (*c.options == '\0') {
            EXPECT_EQ(lines.size(), before) << c.what;
            continue;
        }
        ASSERT_EQ(lines.size(), before + 1) << c.what;
        const auto fields = Fields(lines.back());
        ASSERT_EQ(fields.size(), Columns) << c.what;
        // An options line carries the draft's number but leaves seed and league empty.
        EXPECT_EQ(fields[1] + "," + fields[2] + "," + fields[3] + "," + fields[4], "options,2,,")
            << c.what;
        std::string options = fields[5];
        for (size_t i = 6; i <= 9; ++i) options += "," + fields[i];
        EXPECT_EQ(options, c.options) << c.what;
    }
    // A change not told (none is lost): the next turn's line comes after it.
    ListByValue = true;
    // ListByValue was changed without a call to OptionsChanged, so this turn adds two lines: the
    // options first, then the pick made under them.
    NextPick();
    history_.RemoveListener(&log);

    const std::vector<std::string> lines = Lines(path);
    ASSERT_GE(lines.size(), 4u);
    auto draft = Fields(lines[1]);
    EXPECT_EQ(
        std::vector<std::string>(draft.begin() + 1, draft.begin() + 10),
        (std::vector<std::string>{"draft", "2", "9", "", "2", "5", "random", "value", "standard"}));
    EXPECT_EQ(Fields(lines[2])[1], "pick");
    EXPECT_EQ(Fields(lines[lines.size() - 2])[1], "options");
    EXPECT_EQ(Fields(lines[lines.size() - 2])[8], "value");
    EXPECT_EQ(Fields(lines.back())[1], "pick");  // team 2's
}

TEST_F(PickLogTest, ALogThatCannotBeWrittenFailsOnceAndTheDraftGoesOn) {
    fs::create_directories(dir_ / "a directory");
    struct {
        const char* name;
        // The first two paths cannot be opened as a file to write; /dev/full opens, but every
        // write to it fails for lack of space. Failures of both kinds must end the same way.
        fs::path path;
    } cases[] = {
        {"in a missing directory", dir_ / "missing" / "picks.csv"},
        {"a directory", dir_ / "a directory"},
        {"a full disk", "/dev/full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPickLog log(c.path, 5);
        history_.AddListener(&log);
        TenTurns();
        history_.RemoveListener(&log);
        EXPECT_TRUE(log.Failed());
        EXPECT_TRUE(log.TakeFailure());
        EXPECT_FALSE(log.TakeFailure());  // reported a single time
        // TenTurns loads the table anew and so begins a new draft each time round; the count is 10
        // in every case and not a running total.
        EXPECT_EQ(history_.Turns().size(), 10u);
    }
}

TEST_F(PickLogTest, AWriteCutShortLeavesNoHalfLine) {
    // A child process whose files may not grow past a few lines: the line
    // that does not fit is cut off again and the log fails.
    const fs::path path = dir_ / "picks.csv";
    // The limit on file size holds for a whole process and, once the hard limit is lowered, cannot
    // normally be raised again, so a child takes it on and the test process keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit and never gets to TearDown, which would delete the directory
    // the parent is about to read.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past 400 bytes is cut short or returns an error instead of
        // killing the process, so the log gets the chance to clean up.
        const rlimit limit{400, 400};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TPickLog log(path, 3);
        history_.AddListener(&log);
        TenTurns();
        history_.RemoveListener(&log);
        ::_exit(log.Failed() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status to read, so this is checked first. Status 0
    // means that the log reported its failure, 1 that it did not.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the log did not fail";

    const std::string text = Contents(path);
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), 400u);
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(path);
    // Header, draft and at least one turn: the limit was met in the middle of the draft, not
    // before anything useful was written.
    ASSERT_GE(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_EQ(Fields(line).size(), Columns) << line;
}

}  // namespace
}  // namespace draft
