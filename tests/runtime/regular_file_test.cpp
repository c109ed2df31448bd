#include "runtime/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace runtime {
namespace {

namespace fs = std::filesystem;

// Real files of every kind in a temporary directory: only a regular file
// (also through a link) opens for reading, and nothing blocks, not even a
// FIFO that no one writes to.
TEST(RegularFileTest, OnlyARegularFileOpensAndNothingBlocks) {
    const fs::path dir =
        fs::temp_directory_path() / ("pellmora-regular-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "a directory");
    std::ofstream(dir / "plain.csv") << "x\n";
    fs::create_symlink(dir / "plain.csv", dir / "link.csv");
    fs::create_symlink(dir / "gone.csv", dir / "dangling.csv");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct {
        std::string path;
        const char* reason;  // "" when it opens
    } const cases[] = {
        {(dir / "plain.csv").string(), ""},
        {(dir / "link.csv").string(), ""},
        {(dir / "a directory").string(), "a directory"},
        {(dir / "fifo").string(), "not a regular file"},
        {"/dev/null", "not a regular file"},
        {(dir / "missing.csv").string(), "No such file or directory"},
        {(dir / "dangling.csv").string(), "No such file or directory"},
        {(dir / "plain.csv").string() + std::string(1, '\0') + "x", "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string reason;
        const int fd = OpenRegularFile(c.path, reason);
        if (*c.reason == '\0') {
            ASSERT_GE(fd, 0) << c.path << ": " << reason;
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.path;  // blocking for the reads
            char byte = 0;
            EXPECT_EQ(::read(fd, &byte, 1), 1);
            ::close(fd);
        } else {
            EXPECT_LT(fd, 0) << c.path;
            EXPECT_EQ(reason, c.reason) << c.path;
        }
    }
    // Written to, a FIFO with no reader fails at once; read, it opens.
    struct stat info {};
    EXPECT_LT(OpenWithoutBlocking((dir / "fifo").string(), O_WRONLY | O_APPEND, info), 0);
    EXPECT_EQ(errno, ENXIO);
    const int fd = OpenWithoutBlocking((dir / "fifo").string(), O_RDONLY, info);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ::close(fd);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace runtime
