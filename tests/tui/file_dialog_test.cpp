#include "tui/file_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/file_list.h"
#include "tui/history.h"
#include "tui/input_line.h"
#include "tui/pilot.h"
#include "tui/program.h"

namespace tui {
namespace {

namespace fs = std::filesystem;

// A fresh directory tree, made the current directory for the test's length:
//   a.csv  b.csv  bad<FF>name.csv  notes.txt  .hidden.csv
//   sub/inner.csv  sub/deeper/  zdir/  .git/
class FileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Saved = fs::current_path();
        char pattern[] = "/tmp/pellmora-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        Root = pattern;
        for (const char* dir : {"sub/deeper", "zdir", ".git"}) fs::create_directories(Root / dir);
        Write("a.csv", "a");
        Write("b.csv", "12345");
        Write(BadName, "x");
        Write("notes.txt", "");
        Write(".hidden.csv", "");
        Write("sub/inner.csv", "");
        fs::current_path(Root);
        // getcwd gives the real path, which is what the dialog starts from.
        Root = fs::current_path();
        HistoryClear();
    }
    void TearDown() override {
        Pilot.reset();
        fs::current_path(Saved);
        std::error_code ec;
        fs::permissions(Root / "locked", fs::perms::owner_all, ec);
        fs::remove_all(Root, ec);
    }
    void Write(const fs::path& name, const std::string& text) {
        std::ofstream(Root / name, std::ios::binary) << text;
    }

    // Runs the dialog `runs` times, one after the other, then ends.
    void Open(int runs = 1, uint16_t options = fdOpenButton) {
        Pilot.reset();  // one program at a time: they share the framework's globals
        Results.clear();
        Names.clear();
        Pilot = std::make_unique<TPilot>([this, runs, options](TScreen& screen) {
            TApplication app(screen);
            app.Init();
            for (int i = 0; i < runs; ++i) {
                auto dialog = std::make_unique<TFileDialog>("*.csv", "Open a File", "~N~ame",
                                                            options, HistoryNumber);
                Live = dialog.get();
                Results.push_back(Desktop->ExecView(*dialog));
                Names.push_back(dialog->GetFileName());
                Live = nullptr;
            }
        });
    }

    // The list's rows as shown (screen lines 9 to 16, from column 19).
    std::vector<std::string> ListRows() const {
        std::vector<std::string> rows;
        for (int y = ListTop; y < ListTop + 8; ++y) {
            std::string row = Pilot->Text(ListX, y, 27);
            row.erase(row.find_last_not_of(' ') + 1);
            if (!row.empty()) rows.push_back(row);
        }
        return rows;
    }
    std::string NameLineText() const {
        std::string text = Pilot->Text(NameX, NameY, 27);
        return text.erase(text.find_last_not_of(' ') + 1);
    }

    // The 50 x 18 dialog is centred on the 80 x 23 desktop below the menu
    // line: its origin is screen column 15, line 3.
    static constexpr int DialogX = 15;
    static constexpr int DialogY = 3;
    static constexpr int NameX = DialogX + 4;
    static constexpr int NameY = DialogY + 3;
    static constexpr int ListX = DialogX + 4;
    static constexpr int ListTop = DialogY + 6;
    static constexpr int HistoryNumber = 100;
    const std::string BadName = "bad\xFFname.csv";

    fs::path Saved;
    fs::path Root;
    std::unique_ptr<TPilot> Pilot;
    TFileDialog* Live = nullptr;
    std::vector<uint16_t> Results;
    std::vector<std::string> Names;
};

TEST_F(FileDialogTest, ListsMatchingFilesThenParentAndSubdirectories) {
    Open();
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"a.csv", "b.csv", "bad\uFFFDname.csv", "../",
                                                    "sub/", "zdir/"}));
    EXPECT_NE(Pilot->Line(DialogY).find("Open a File"), std::string::npos);
    // The directory line names the directory and the wildcard.
    EXPECT_NE(Pilot->Line(DialogY + 15).find("*.csv"), std::string::npos);
    EXPECT_EQ(Live->Directory, Root);
}

TEST_F(FileDialogTest, OpensOnTheNameLineWithTheWildcardSelected) {
    Open();
    EXPECT_TRUE(Live->NameLine->GetState(sfFocused));
    EXPECT_EQ(NameLineText(), "*.csv");
    Pilot->Type("b");
    EXPECT_EQ(Live->NameLine->Data, "b");
    Pilot->Type(".csv");
    Pilot->Press("Enter");
    ASSERT_TRUE(Pilot->Finished());
    EXPECT_EQ(Results[0], cmFileOpen);
    EXPECT_EQ(Names[0], (Root / "b.csv").string());
}

TEST_F(FileDialogTest, TypedPathsChooseTheirFileRelativeToTheDirectoryListed) {
    struct {
        std::string typed;
        fs::path chosen;  // relative to the root; empty: the dialog stays open
    } cases[] = {
        {"a.csv", "a.csv"},
        {"sub/inner.csv", "sub/inner.csv"},
        {"./sub/deeper/../inner.csv", "sub/inner.csv"},
        {"", ""},
        // A file that does not exist is the caller's to report; a directory
        // that does not exist is no choice.
        {"later.csv", "later.csv"},
        {"nowhere/x.csv", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        Pilot->Press("Backspace");
        Pilot->Type(c.typed);
        Pilot->Press("Enter");
        if (c.chosen.empty()) {
            EXPECT_FALSE(Pilot->Finished());
            EXPECT_EQ(Live->Directory, Root);
        } else {
            ASSERT_TRUE(Pilot->Finished());
            EXPECT_EQ(Names[0], (Root / c.chosen).string());
        }
    }
    // An absolute path chooses itself, from wherever the dialog is.
    Open();
    Pilot->Type("sub");
    Pilot->Press("Enter");
    Pilot->Type((Root / "b.csv").string());
    Pilot->Press("Enter");
    ASSERT_TRUE(Pilot->Finished());
    EXPECT_EQ(Names[0], (Root / "b.csv").string());
}

TEST_F(FileDialogTest, TypedDirectoriesAndWildcardsRelistAndOfferTheWildcardAgain) {
    Open();
    Pilot->Type("sub");
    Pilot->Press("Enter");
    EXPECT_FALSE(Pilot->Finished());
    EXPECT_EQ(Live->Directory, Root / "sub");
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"inner.csv", "../", "deeper/"}));
    EXPECT_EQ(Live->NameLine->Data, "*.csv");
    Pilot->Type("..");  // typing replaces the selected wildcard
    Pilot->Press("Enter");
    EXPECT_EQ(Live->Directory, Root);
    Pilot->Type("*.txt");
    Pilot->Press("Enter");
    EXPECT_EQ(Live->WildCard, "*.txt");
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"notes.txt", "../", "sub/", "zdir/"}));
    Pilot->Type((Root / "sub" / "*").string());
    Pilot->Press("Enter");
    EXPECT_EQ(Live->Directory, Root / "sub");
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"inner.csv", "../", "deeper/"}));
}

// Only * and ? are wildcards, and only in a name that names no file there:
// a file typed by its exact name, or chosen in the list, always opens.
TEST_F(FileDialogTest, OnlyStarAndQuestionMarkAreWildcardsAndOnlyInANameOfNoFile) {
    Write("team[1].csv", "");
    Write("team1.csv", "");
    Write("what?.csv", "");
    using Rows = std::vector<std::string>;
    struct {
        std::string typed;
        std::string chosen;  // empty: the list is shown by the typed pattern
        Rows listed;
    } const cases[] = {
        {"team[1].csv", "team[1].csv", {}},
        {"what?.csv", "what?.csv", {}},
        {"[ab].csv", "[ab].csv", {}},  // no file, no wildcard: the caller's to report
        {"team[*", "", {"team[1].csv", "../", "sub/", "zdir/"}},
        {"team?.csv", "", {"team1.csv", "../", "sub/", "zdir/"}},
        {"WH*", "", {"what?.csv", "../", "sub/", "zdir/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        Pilot->Type(c.typed);
        Pilot->Press("Enter");
        if (c.chosen.empty()) {
            EXPECT_FALSE(Pilot->Finished());
            EXPECT_EQ(Live->WildCard, c.typed);
            EXPECT_EQ(ListRows(), c.listed);
        } else {
            ASSERT_TRUE(Pilot->Finished());
            EXPECT_EQ(Names[0], (Root / c.chosen).string());
        }
    }
    // Chosen in the list, by the keys and by a double click.
    Open();
    EXPECT_EQ(ListRows(), (Rows{"a.csv", "b.csv", "bad\uFFFDname.csv", "team1.csv", "team[1].csv",
                                "what?.csv", "../", "sub/"}));  // the eight rows shown
    Pilot->Press("Tab Down Down Down Down Down");
    EXPECT_EQ(Live->NameLine->Data, "what?.csv");
    Pilot->Press("Enter");
    ASSERT_TRUE(Pilot->Finished());
    EXPECT_EQ(Names[0], (Root / "what?.csv").string());
    Open();
    Pilot->DoubleClick(ListX, ListTop + 4);
    ASSERT_TRUE(Pilot->Finished());
    EXPECT_EQ(Names[0], (Root / "team[1].csv").string());
}

TEST_F(FileDialogTest, TheListMovesDownIntoDirectoriesAndUpWithParent) {
    Open();
    Pilot->Press("Tab");  // to the list: its current entry goes into the name line
    EXPECT_EQ(Live->NameLine->Data, "a.csv");
    Pilot->Press("Down Down Down Down");  // a, b, bad, .., sub
    EXPECT_EQ(Live->NameLine->Data, "sub/");
    Pilot->Press("Enter");
    EXPECT_FALSE(Pilot->Finished());
    EXPECT_EQ(Live->Directory, Root / "sub");
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"inner.csv", "../", "deeper/"}));
    // Double clicks work the same way: up with "..", then a file is the choice.
    Pilot->DoubleClick(ListX, ListTop + 1);
    EXPECT_EQ(Live->Directory, Root);
    Pilot->DoubleClick(ListX, ListTop + 1);
    ASSERT_TRUE(Pilot->Finished());
    EXPECT_EQ(Names[0], (Root / "b.csv").string());
}

TEST_F(FileDialogTest, ANameThatIsNoUtf8ShowsReplacementButOpensByItsBytes) {
    Open();
    Pilot->Click(ListX + 2, ListTop + 2);
    EXPECT_EQ(NameLineText(), "bad\uFFFDname.csv");
    // The information lines show the entry with its size.
    EXPECT_NE(Pilot->Line(DialogY + 16).find("bad\uFFFDname.csv"), std::string::npos);
    Pilot->Press("Enter");
    ASSERT_TRUE(Pilot->Finished());
    EXPECT_EQ(Names[0], (Root / BadName).string());
    EXPECT_TRUE(fs::exists(Names[0]));
}

TEST_F(FileDialogTest, FocusedFileShowsItsSizeInTheInformationLines) {
    Open();
    Pilot->Click(ListX, ListTop + 1);
    std::string info = Pilot->Line(DialogY + 16);
    EXPECT_NE(info.find("b.csv"), std::string::npos);
    EXPECT_NE(info.find("5  "), std::string::npos);
    Pilot->Click(ListX, ListTop + 4);
    EXPECT_NE(Pilot->Line(DialogY + 16).find("Directory"), std::string::npos);
}

TEST_F(FileDialogTest, CancelEscAndTheCloseBoxChooseNothing) {
    struct {
        std::function<void(TPilot&)> leave;
        const char* how;
    } cases[] = {
        {[](TPilot& p) { p.Press("Esc"); }, "Esc"},
        {[](TPilot& p) { p.Press("Tab Tab Tab Enter"); }, "Cancel button"},
        {[](TPilot& p) { p.Click(DialogX + 3, DialogY); }, "close box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Open();
        Pilot->Type("a.csv");
        c.leave(*Pilot);
        ASSERT_TRUE(Pilot->Finished());
        EXPECT_EQ(Results[0], cmCancel);
        EXPECT_EQ(Names[0], "");
    }
    EXPECT_EQ(HistoryCount(HistoryNumber), 0);
}

TEST_F(FileDialogTest, ADirectoryThatCannotBeReadShowsOnlyTheWayBack) {
    // Whatever refuses the listing, only ".." is left.
    EXPECT_EQ(ReadDirectory(Root / "gone", "*").size(), 1u);
    fs::create_directory(Root / "locked");
    Write("locked/secret.csv", "");
    fs::permissions(Root / "locked", fs::perms::none);
    if (::access((Root / "locked").c_str(), R_OK) == 0) {
        GTEST_SKIP() << "permissions do not restrict this user (root?)";
    }
    Open();
    Pilot->Type("locked");
    Pilot->Press("Enter");
    EXPECT_EQ(Live->Directory, Root / "locked");
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"../"}));
    Pilot->Type("..");
    Pilot->Press("Enter");
    EXPECT_EQ(Live->Directory, Root);
}

TEST_F(FileDialogTest, TheHistoryOffersAnEarlierChoice) {
    Open(2);
    Pilot->Press("Tab Down");  // b.csv
    Pilot->Press("Enter");
    ASSERT_EQ(Names.size(), 1u);
    EXPECT_EQ(HistoryStr(HistoryNumber, 0), (Root / "b.csv").string());
    // The second run: Down on the name line drops the list down.
    EXPECT_EQ(NameLineText(), "*.csv");
    Pilot->Press("Down");
    // The drop-down opens over the line, as wide as it: the path's start shows.
    EXPECT_NE(Pilot->Line(NameY).find("║ " + Root.string().substr(0, 20)), std::string::npos);
    Pilot->Press("Enter");
    EXPECT_EQ(Live->NameLine->Data, (Root / "b.csv").string());
    Pilot->Press("Enter");
    ASSERT_TRUE(Pilot->Finished());
    EXPECT_EQ(Names[1], (Root / "b.csv").string());
    EXPECT_EQ(HistoryCount(HistoryNumber), 1);
}

TEST_F(FileDialogTest, TheHistoryButtonOpensOnAClickAndEscLeavesTheLineAlone) {
    HistoryAdd(HistoryNumber, "/elsewhere/old.csv");
    HistoryAdd(HistoryNumber, (Root / "a.csv").string());
    Open();
    const int historyX = DialogX + 32;
    EXPECT_EQ(Pilot->Text(historyX - 1, NameY, 3), "▐↓▌");
    Pilot->Click(historyX, NameY);
    Pilot->Press("Esc");
    EXPECT_EQ(Live->NameLine->Data, "*.csv");
    EXPECT_FALSE(Pilot->Finished());
    Pilot->Click(historyX, NameY);
    Pilot->Press("Down Enter");  // the older entry
    EXPECT_EQ(Live->NameLine->Data, "/elsewhere/old.csv");
    // Typing replaces the entry brought back.
    Pilot->Type("a.csv");
    Pilot->Press("Enter");
    ASSERT_TRUE(Pilot->Finished());
    EXPECT_EQ(HistoryStr(HistoryNumber, 0), (Root / "a.csv").string());
    EXPECT_EQ(HistoryStr(HistoryNumber, 1), "/elsewhere/old.csv");
}

TEST(HistoryTest, ListsKeepTheMostRecentFirstEachTextOnce) {
    HistoryClear();
    struct {
        int id;
        const char* text;
    } adds[] = {{7, "a"}, {7, "b"}, {8, "x"}, {7, "a"}, {7, ""}, {7, "c"}};
    for (const auto& a : adds) HistoryAdd(a.id, a.text);
    EXPECT_EQ(HistoryCount(7), 3);
    EXPECT_EQ(HistoryStr(7, 0), "c");
    EXPECT_EQ(HistoryStr(7, 1), "a");
    EXPECT_EQ(HistoryStr(7, 2), "b");
    EXPECT_EQ(HistoryStr(7, 3), "");
    EXPECT_EQ(HistoryCount(8), 1);
    EXPECT_EQ(HistoryCount(9), 0);
    for (int i = 0; i < HistoryLimit + 5; ++i) HistoryAdd(9, std::to_string(i));
    EXPECT_EQ(HistoryCount(9), HistoryLimit);
    EXPECT_EQ(HistoryStr(9, 0), std::to_string(HistoryLimit + 4));
    HistoryClear();
    EXPECT_EQ(HistoryCount(7), 0);
}

}  // namespace
}  // namespace tui
