/*
 * Runs the settings file both ways on real files: ReadSettings turns the first line of
 * pellmora.ini into DataFileName, and WriteSettings turns a chosen path back into that line. The
 * two share league globals, so a test that writes calls ReadSettings first, which points
 * IniFileName into the temporary directory. Where a name must be usable or useless, LoadPlayers is
 * run on it to show which. Tests of a refused or failed write then check that the entry at the
 * settings path is still what it was and, where a temporary file could remain, that the directory
 * holds none.
 */
#include "league/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "league/league_state.h"
#include "league/player_file.h"
#include "tests/league/test_files.h"

namespace league {
namespace {

namespace fs = std::filesystem;
using testing_support::LeagueTest;
using testing_support::ReadFile;
using testing_support::TCwdGuard;
using testing_support::TTempDir;
using testing_support::WriteFile;

// Each test runs in its own temporary directory as the current directory.
class SettingsFileTest : public LeagueTest {
  protected:
    // Asked of the system at each call, so it follows a test that moves deeper, while Ini() stays
    // tied to dir_.
    std::string Cwd() const { return fs::current_path().string(); }
    std::string Ini() const { return dir_ / "pellmora.ini"; }

    // The names in the directory other than the ones given.
    static std::vector<std::string> Leftovers(const fs::path& where,
                                              const std::set<std::string>& known) {
        // The iterator does not descend, so only names directly in the directory count. A known
        // name that is absent is not reported: an empty result means nothing extra, not that the
        // known files exist.
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(where)) {
            if (!known.count(entry.path().filename().string())) {
                others.push_back(entry.path().filename().string());
            }
        }
        return others;
    }

    // The order of these two matters: members are destroyed in reverse, so the current directory
    // is put back before the temporary one is removed.
    TTempDir dir_;
    TCwdGuard cwd_{dir_.Path()};
};

// The directory and the settings path are set even when no file is found, which is what lets a
// later WriteSettings create one.
TEST_F(SettingsFileTest, WithoutASettingsFileNothingIsFound) {
    ReadSettings();
    EXPECT_FALSE(IniFound);
    EXPECT_TRUE(DataFileName.empty());
    EXPECT_EQ(CurrentDir, Cwd());
    EXPECT_EQ(IniFileName, Cwd() + "/pellmora.ini");
}

TEST_F(SettingsFileTest, ReadsTheFirstLineWhateverItsLineEnd) {
    struct {
        const char* why;
        std::string content;
        std::string name;  // joined to the current directory
    } const cases[] = {
        {"CR LF", "players.csv\r\n", "players.csv"},
        {"LF alone", "players.csv\n", "players.csv"},
        {"CR alone", "players.csv\r", "players.csv"},
        {"no line end", "players.csv", "players.csv"},
        {"further lines ignored", "players.csv\r\nother.csv\r\n", "players.csv"},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "players.csv\r\n",
         "players.csv"},
        {"blanks kept", " my league.csv\r\n", " my league.csv"},
        {"a name in a subdirectory", "leagues/2024.csv\r\n", "leagues/2024.csv"},
        {"a Ctrl-Z ends it",
         "players.csv\x1A"
         "junk",
         "players.csv"},
        {"an accented name", "lig\xC3\xA6.csv\r\n", "lig\xC3\xA6.csv"},
    };
    for (const auto& c : cases) {
        WriteFile(Ini(), c.content);
        // Without this, a case that set no name could pass on the value left by the case before
        // it.
        DataFileName.clear();
        ReadSettings();
        EXPECT_TRUE(IniFound) << c.why;
        EXPECT_EQ(DataFileName, Cwd() + "/" + c.name) << c.why;
    }
}

TEST_F(SettingsFileTest, AnEmptyFirstLineNamesTheDirectoryWhichCannotBeLoaded) {
    // The third content shows that a name on the second line is no substitute for an empty first
    // one. The last is a byte-order mark alone, which leaves an empty line once it is dropped.
    for (const char* content : {"", "\r\n", "\r\nplayers.csv\r\n", "\xEF\xBB\xBF"}) {
        WriteFile(Ini(), content);
        ReadSettings();
        EXPECT_TRUE(IniFound);
        EXPECT_EQ(DataFileName, Cwd() + "/");
        EXPECT_EQ(LoadPlayers(), LoadCannotOpen);
    }
}

TEST_F(SettingsFileTest, ANulIsPartOfTheNameWhichNamesNoFile) {
    // This file exists so that a name cut at the NUL would load and fail the test.
    WriteFile("players.csv", "Ann,10,12\r\n");
    // The length is given because a plain literal would end at the NUL: 11 for players.csv, 1 for
    // the NUL, 4 for junk and 2 for the line end make 18.
    WriteFile(Ini(), std::string("players.csv\0junk\r\n", 18));
    ReadSettings();
    EXPECT_TRUE(IniFound);
    EXPECT_EQ(DataFileName, Cwd() + "/players.csv" + std::string(1, '\0') + "junk");
    EXPECT_EQ(LoadPlayers(), LoadCannotOpen);
}

TEST_F(SettingsFileTest, AnAbsolutePathIsUsedAsItStands) {
    TTempDir other;
    const std::string elsewhere = other / "league.csv";
    WriteFile(Ini(), elsewhere + "\r\n");
    ReadSettings();
    EXPECT_TRUE(IniFound);
    EXPECT_EQ(DataFileName, elsewhere);
}

TEST_F(SettingsFileTest, AVeryLongLineIsCutAtItsBound) {
    // Of the 5000 letters the first 4096 are kept and the other 904 dropped; the bound applies to
    // the line, before the directory is put in front.
    WriteFile(Ini(), std::string(5000, 'a') + "\r\n");
    ReadSettings();
    EXPECT_EQ(DataFileName, Cwd() + "/" + std::string(4096, 'a'));
}

TEST_F(SettingsFileTest, AnUnreadableSettingsPathIsNotFound) {
    fs::create_directory(Ini());  // a directory where the file should be
    ReadSettings();
    EXPECT_FALSE(IniFound);
}

// What is no regular file counts as no settings file; a FIFO with no writer
// must not hold the start-up.
TEST_F(SettingsFileTest, ASettingsFileThatIsNoRegularFileIsNotFound) {
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(Ini().c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/zero", Ini()); },
        [&] { fs::create_symlink(dir_ / "fifo", Ini()); },
        [&] { fs::create_symlink(dir_.Path(), Ini()); },
    };
    for (const auto& make : makers) {
        // The makers have no names, so the pointer difference gives the index, 0 to 3, in a
        // failure message.
        SCOPED_TRACE(&make - makers);
        // Removes the entry of the maker before. For a symlink this deletes the link, not what it
        // leads to.
        fs::remove(Ini());
        make();
        // A marker value: ReadSettings must leave the name alone when it finds no settings file.
        DataFileName = "before";
        ReadSettings();
        EXPECT_FALSE(IniFound);
        EXPECT_EQ(DataFileName, "before");
    }
}

TEST_F(SettingsFileTest, ASettingsFileWhoseReadFailsEndsTheProgram) {
    if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem";
    fs::create_symlink("/proc/self/mem", Ini());
    // The exit happens in a child process, so the test itself goes on. A file that opens but
    // cannot be read is thus told apart from a missing one, which only leaves IniFound false.
    EXPECT_EXIT(ReadSettings(), testing::ExitedWithCode(1), "pellmora: cannot read .*pellmora.ini");
}

TEST_F(SettingsFileTest, ALongCurrentDirectoryWorks) {
    const fs::path deep =
        dir_.Path() / "a-directory-with-a-long-name" / "and-another-one-below-it" / "league";
    fs::create_directories(deep);
    // Ends before the fixture's own guard, so the current directory steps back to dir_ and then to
    // where it began.
    TCwdGuard inDeep(deep);
    ASSERT_GT(Cwd().size(), 40u);

    ReadSettings();
    EXPECT_EQ(CurrentDir, deep.string());
    EXPECT_EQ(IniFileName, deep.string() + "/pellmora.ini");
    WriteFile((deep / "players.csv").string(), "Ace,10,12\r\n");
    ASSERT_TRUE(WriteSettings((deep / "players.csv").string()));
    EXPECT_EQ(ReadFile(IniFileName), "players.csv\r\n");

    // Cleared so that the name checked below can only come from the file just written.
    DataFileName.clear();
    ReadSettings();
    EXPECT_TRUE(IniFound);
    EXPECT_EQ(DataFileName, deep.string() + "/players.csv");
    EXPECT_EQ(LoadPlayers(), LoadClean);
    EXPECT_EQ(Players.Count(), 1);
}

TEST_F(SettingsFileTest, WritesTheBareNameForAFileInTheCurrentDirectory) {
    ReadSettings();
    for (const std::string& chosen :
         {Cwd() + "/players.csv", std::string("players.csv"), std::string("./players.csv"),
          Cwd() + "/sub/../players.csv"}) {
        // The line comes without its line end; WriteSettings adds the CR LF. None of the chosen
        // files exists, nor does sub, so the name does not depend on finding them.
        EXPECT_EQ(SettingsLineFor(chosen), "players.csv") << chosen;
        ASSERT_TRUE(WriteSettings(chosen));
        EXPECT_EQ(ReadFile(Ini()), "players.csv\r\n") << chosen;
    }
}

TEST_F(SettingsFileTest, WritesTheAbsolutePathForAFileElsewhere) {
    ReadSettings();
    TTempDir other;
    ASSERT_TRUE(WriteSettings(other / "league.csv"));
    EXPECT_EQ(ReadFile(Ini()), other / "league.csv" + "\r\n");

    // A relative path below the current directory is written out in full, although ReadSettings
    // would also accept it relative.
    fs::create_directory(dir_.Path() / "sub");
    ASSERT_TRUE(WriteSettings("sub/league.csv"));
    EXPECT_EQ(ReadFile(Ini()), Cwd() + "/sub/league.csv\r\n");
}

TEST_F(SettingsFileTest, TheRewriteReplacesTheOldContentWhole) {
    ReadSettings();
    // Longer than the new name, so that writing over it in place without cutting it would leave a
    // visible tail.
    WriteFile(Ini(), "a-much-longer-old-name-than-the-new-one.csv\r\n");
    ASSERT_TRUE(WriteSettings("new.csv"));
    EXPECT_EQ(ReadFile(Ini()), "new.csv\r\n");
    EXPECT_TRUE(Leftovers(dir_.Path(), {"pellmora.ini"}).empty());
}

// One settings line cannot hold a name with a line end or a Ctrl-Z in it:
// the next start would read a cut path. Such a name is not written.
TEST_F(SettingsFileTest, ANameThatOneLineCannotHoldIsNotWritten) {
    ReadSettings();
    WriteFile(Ini(), "old.csv\r\n");
    for (const char* name : {"new\nleague.csv", "new\rleague.csv", "new\x1A.csv", "\n"}) {
        EXPECT_FALSE(WriteSettings(name)) << name;
        EXPECT_EQ(ReadFile(Ini()), "old.csv\r\n");
        EXPECT_TRUE(Leftovers(dir_.Path(), {"pellmora.ini"}).empty());
    }
    // Here the line end is in the directory part, which counts too, since a file elsewhere is
    // written with its whole path.
    TTempDir other;
    EXPECT_FALSE(WriteSettings(other / "a\nb/league.csv"));
    EXPECT_EQ(ReadFile(Ini()), "old.csv\r\n");
}

// A settings file that is a symlink stays one: the new file goes beside the
// target and is renamed onto it, through a chain of links and a relative one.
TEST_F(SettingsFileTest, ASymlinkedSettingsFileIsWrittenThroughTheLink) {
    ReadSettings();
    TTempDir elsewhere;
    const fs::path target = elsewhere.Path() / "real.ini";
    WriteFile(target.string(), "old.csv\r\n");
    fs::create_symlink(target, dir_ / "middle.ini");
    fs::create_symlink("middle.ini", Ini());
    ASSERT_TRUE(WriteSettings("new.csv"));
    EXPECT_TRUE(fs::is_symlink(Ini()));
    EXPECT_TRUE(fs::is_symlink(dir_ / "middle.ini"));
    EXPECT_EQ(ReadFile(target.string()), "new.csv\r\n");
    EXPECT_TRUE(Leftovers(dir_.Path(), {"pellmora.ini", "middle.ini"}).empty());
    EXPECT_TRUE(Leftovers(elsewhere.Path(), {"real.ini"}).empty());
    DataFileName.clear();
    ReadSettings();
    // The name is joined to the current directory, not to the directory the links lead to.
    EXPECT_EQ(DataFileName, Cwd() + "/new.csv");

    // A link to a file not made yet makes it.
    fs::remove(target);
    ASSERT_TRUE(WriteSettings("again.csv"));
    EXPECT_TRUE(fs::is_symlink(Ini()));
    EXPECT_EQ(ReadFile(target.string()), "again.csv\r\n");
}

// Nothing that is no regular file is ever replaced by the write: not a
// FIFO, not a device behind a link, not a loop of links.
TEST_F(SettingsFileTest, ASettingsFileThatIsNoRegularFileIsNotReplaced) {
    ReadSettings();
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(Ini().c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/null", Ini()); },
        [&] { fs::create_symlink(dir_ / "fifo", Ini()); },
        [&] { fs::create_symlink("pellmora.ini", Ini()); },
    };
    for (const auto& make : makers) {
        SCOPED_TRACE(&make - makers);
        fs::remove(Ini());
        make();
        // Looks at the entry itself without following it, so a link swapped for a regular file
        // would show, and a loop of links can be examined at all.
        const fs::file_status before = fs::symlink_status(Ini());
        EXPECT_FALSE(WriteSettings("new.csv"));
        EXPECT_EQ(fs::symlink_status(Ini()).type(), before.type());
        EXPECT_TRUE(Leftovers(dir_.Path(), {"pellmora.ini", "fifo"}).empty());
    }
    // A user allowed to write in /dev could have had the device itself replaced through the link.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SettingsFileTest, AWriteIntoAMissingDirectoryFails) {
    ReadSettings();
    // Must follow ReadSettings, which sets this path itself.
    IniFileName = (dir_.Path() / "gone" / "pellmora.ini").string();
    EXPECT_FALSE(WriteSettings("players.csv"));
    EXPECT_FALSE(fs::exists(IniFileName));
}

TEST_F(SettingsFileTest, AFailedRenameLeavesNoTemporaryFile) {
    ReadSettings();
    fs::create_directory(Ini());                     // rename cannot put a file over a directory
    fs::create_directory(fs::path(Ini()) / "keep");  // nor over one that is not empty
    EXPECT_FALSE(WriteSettings("players.csv"));
    EXPECT_TRUE(fs::is_directory(Ini()));
    EXPECT_TRUE(Leftovers(dir_.Path(), {"pellmora.ini"}).empty());
}

TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileWhole) {
    ReadSettings();
    WriteFile(Ini(), "old.csv\r\n");

    // A file size limit of zero makes every write to a file fail, as a full
    // disk would, whoever runs the test.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal would kill the test process; ignored, it lets the write return an
    // error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved;
    // Only the soft limit is lowered. The hard one stays, so that the process may raise the limit
    // again without privileges.
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    const bool written = WriteSettings("new.csv");
    // The limit goes back before the handler, so no write meets a zero limit with the signal
    // active again. The checks wait until after both, as a failing one might itself need to write
    // to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(Ini()), "old.csv\r\n");
    EXPECT_TRUE(Leftovers(dir_.Path(), {"pellmora.ini"}).empty());
}

TEST_F(SettingsFileTest, AReadOnlyDirectoryFailsTheWriteAndKeepsTheOldFile) {
    ReadSettings();
    WriteFile(Ini(), "old.csv\r\n");
    // Names can still be listed and files opened, but no entry can be added or renamed. The old
    // file itself stays writable, so a write in place would succeed and be caught below.
    fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not bind a privileged user such as root, for whom the write would
    // succeed.
    if (::access(dir_.Path().c_str(), W_OK) == 0) {
        fs::permissions(dir_.Path(), fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into a read-only directory";
    }
    const bool written = WriteSettings("new.csv");
    // Restored before the checks, since the temporary directory could not be emptied at the end
    // without write permission.
    fs::permissions(dir_.Path(), fs::perms::owner_all);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(Ini()), "old.csv\r\n");
    EXPECT_TRUE(Leftovers(dir_.Path(), {"pellmora.ini"}).empty());
}

}  // namespace
}  // namespace league
