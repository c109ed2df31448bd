/*
 * Cleans up in destructors, so the order of declaration counts: a TCwdGuard declared after the
 * TTempDir it enters is destroyed first and leaves the directory before it is removed. WriteFile
 * and ReadFile take string paths, such as TTempDir's operator/ returns, and keep line ends as they
 * are.
 */
#pragma once

// Real files for tests: a temporary directory of the test's own, removed at
// the end, a guard that puts the current directory back, and whole files
// written and read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace support {

namespace fs = std::filesystem;

class TTempDir {
  public:
    TTempDir() {
        // Null when no test is running; the name then has only the process id and the counter.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "pellmora-";
        if (test) name += std::string(test->test_suite_name()) + "-" + test->name() + "-";
        static int made = 0;
        name += std::to_string(::getpid()) + "-" + std::to_string(++made);
        // Parameterized tests have slashes in their names, which would otherwise make nested
        // directories.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = fs::temp_directory_path() / name;
        // An earlier process with the same id may have left files here.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TTempDir() {
        std::error_code error;
        // A test may have taken away its own access to the directory; without this the removal
        // could fail. Errors are ignored, as a destructor must not throw.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path_, error);
    }
    // A copy would remove the same directory a second time.
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const fs::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

class TCwdGuard {
  public:
    explicit TCwdGuard(const fs::path& to) : saved_(fs::current_path()) { fs::current_path(to); }
    ~TCwdGuard() { fs::current_path(saved_); }
    TCwdGuard(const TCwdGuard&) = delete;
    TCwdGuard& operator=(const TCwdGuard&) = delete;

  private:
    fs::path saved_;
};

// Returns void because ASSERT_TRUE needs it; a failure ends this function, not the calling test.
// The parent directory must exist.
inline void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    ASSERT_TRUE(out.good()) << path;
}

// A file that can't be opened reads as an empty string, just like an empty one.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace support
