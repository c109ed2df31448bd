/*
 * Checks ReplaceFile on real files in temporary directories: the error it returns, the content
 * left in the target, the permissions and the names left in the directory. A result of 0 means
 * success; otherwise it is an errno value.
 */
#include "runtime/replace_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "tests/support/temp_dir.h"

namespace runtime {
namespace {

// A set, because directory_iterator gives the entries in no fixed order.
std::set<std::string> Files(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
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

}  // namespace
}  // namespace runtime
