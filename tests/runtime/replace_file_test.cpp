#include "runtime/replace_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "tests/support/temp_dir.h"

namespace runtime {
namespace {

// Every file under dir, by its path from there.
std::set<std::string> Files(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        names.insert(entry.path().lexically_relative(dir).string());
    }
    return names;
}

TEST(ReplaceFileTest, WritesWholeOrNotAtAllAndLeavesNoTemporaryFile) {
    struct {
        const char* What;
        std::optional<std::string> Before;  // the target's content before; none: no target
        TExistingFile Existing;
        int Error;
        std::string After;
    } cases[] = {
        {"a new file", std::nullopt, TExistingFile::Replace, 0, "new"},
        {"over an old one", "old", TExistingFile::Replace, 0, "new"},
        {"a new file, keeping", std::nullopt, TExistingFile::Keep, 0, "new"},
        {"an old one kept", "old", TExistingFile::Keep, EEXIST, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        support::TTempDir dir;
        const std::string target = dir / "file.csv";
        if (c.Before) support::WriteFile(target, *c.Before);
        EXPECT_EQ(ReplaceFile(target, "new", c.Existing), c.Error);
        EXPECT_EQ(support::ReadFile(target), c.After);
        // The target must be the directory's only entry, also after the refused write, so a
        // temporary file left beside it fails the case.
        EXPECT_EQ(Files(dir.Path()), std::set<std::string>{"file.csv"});
    }
}

TEST(ReplaceFileTest, TheNewFileKeepsTheOldOnesPermissions) {
    support::TTempDir dir;
    const std::string target = dir / "pellmora.ini";
    support::WriteFile(target, "old");
    namespace fs = std::filesystem;
    // Owner-only access differs from the mode a new file commonly gets, so a replacement that did
    // not take over the old mode would show.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(ReplaceFile(target, "new"), 0);
    EXPECT_EQ(support::ReadFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplaceFileTest, AFailedWriteSaysWhy) {
    support::TTempDir dir;
    EXPECT_EQ(ReplaceFile(dir / "no/such/dir/file.csv", "new"), ENOENT);
    std::filesystem::create_directory(dir / "taken");
    // A directory in the target's place gives EISDIR when replacing, but EEXIST with Keep, where
    // whatever holds the name counts as existing.
    EXPECT_EQ(ReplaceFile(dir / "taken", "new"), EISDIR);
    EXPECT_EQ(ReplaceFile(dir / "taken", "new", TExistingFile::Keep), EEXIST);
    EXPECT_EQ(Files(dir.Path()), std::set<std::string>{"taken"});
}

namespace fs = std::filesystem;

// Only a regular file is replaced; a link is written through, to the file
// it leads to, and stays a link. Whatever else the name holds is left as it
// was, and no temporary file is left beside it.
TEST(ReplaceFileTest, OnlyARegularFileIsReplacedAndLinksAreWrittenThrough) {
    struct {
        const char* What;
        std::function<bool(const support::TTempDir&)> Make;  // false: cannot be made here
        int Error;
        std::set<std::string> Files;    // the directory's files after the write
        const char* Written = nullptr;  // the file that holds "new" after it
    } cases[] = {
        {"a FIFO",
         [](const auto& d) { return ::mkfifo((d / "out").c_str(), 0600) == 0; },
         NotRegularFile,
         {"out"}},
        // A device of its own (the null device's numbers): the machine's is
        // never put at risk.
        {"a character device",
         [](const auto& d) {
             return ::mknod((d / "out").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         NotRegularFile,
         {"out"}},
        {"a directory",
         [](const auto& d) { return fs::create_directory(d / "out"); },
         EISDIR,
         {"out"}},
        {"a link to a FIFO",
         [](const auto& d) {
             fs::create_symlink("fifo", d / "out");
             return ::mkfifo((d / "fifo").c_str(), 0600) == 0;
         },
         NotRegularFile,
         {"out", "fifo"}},
        {"a loop of links",
         [](const auto& d) {
             fs::create_symlink("out", d / "out");
             return true;
         },
         ELOOP,
         {"out"}},
        {"a link to a file",
         [](const auto& d) {
             fs::create_directory(d / "real");
             support::WriteFile(d / "real/file", "old");
             fs::create_symlink("real/file", d / "out");
             return true;
         },
         0,
         {"out", "real", "real/file"},
         "real/file"},
        {"a link to a file not made yet",
         [](const auto& d) {
             fs::create_symlink(d / "made", d / "out");
             return true;
         },
         0,
         {"out", "made"},
         "made"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        support::TTempDir dir;
        if (!c.Make(dir)) {
            std::printf("skipped %s: it cannot be made here\n", c.What);
            continue;
        }
        const fs::file_type before = fs::symlink_status(dir / "out").type();
        EXPECT_EQ(ReplaceFile(dir / "out", "new"), c.Error);
        EXPECT_EQ(fs::symlink_status(dir / "out").type(), before);
        EXPECT_EQ(Files(dir.Path()), c.Files);
        if (c.Written) {
            EXPECT_EQ(support::ReadFile(dir / c.Written), "new");
        }
    }
}

// A write killed half way, by the file size limit's SIGXFSZ or by SIGKILL,
// leaves the old file as it was and no other file behind.
TEST(ReplaceFileTest, AKilledWriteLeavesNothingBehind) {
    const std::string content(1 << 20, 'x');
    struct {
        const char* What;
        bool Killed;  // SIGKILL from inside the write; else SIGXFSZ's own end
        std::optional<std::string> Before;
    } cases[] = {
        {"by SIGXFSZ, a new file", false, std::nullopt},
        {"by SIGXFSZ, over an old one", false, "old"},
        {"by SIGKILL, a new file", true, std::nullopt},
        {"by SIGKILL, over an old one", true, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        support::TTempDir dir;
        const std::string target = dir / "file.csv";
        if (c.Before) support::WriteFile(target, *c.Before);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The write stops at 64 KiB, where the system sends SIGXFSZ.
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t{64} * 1024;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, c.Killed ? [](int) { ::kill(::getpid(), SIGKILL); } : SIG_DFL);
            ReplaceFile(target, content);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), c.Killed ? SIGKILL : SIGXFSZ);
        EXPECT_EQ(Files(dir.Path()),
                  c.Before ? std::set<std::string>{"file.csv"} : std::set<std::string>{});
        if (c.Before) {
            EXPECT_EQ(support::ReadFile(target), *c.Before);
        }
    }
}

// With SIGXFSZ ignored, a file past the size limit is a failed write.
TEST(ReplaceFileTest, AFilePastTheSizeLimitFailsWithEfbig) {
    support::TTempDir dir;
    const std::string target = dir / "file.csv";
    support::WriteFile(target, "old");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const int error = ReplaceFile(target, std::string(8192, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReplaceFileError(error), "File too large");
    EXPECT_EQ(support::ReadFile(target), "old");
    EXPECT_EQ(Files(dir.Path()), std::set<std::string>{"file.csv"});
}

}  // namespace
}  // namespace runtime
