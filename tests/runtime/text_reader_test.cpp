/*
 * Checks TTextReader on real files and device paths: where lines end, how long lines are cut,
 * which paths open, and how a failed read shows. The fixture gives each test its own directory,
 * removed afterwards. Tests of line splitting pass exact bytes to ReadAll, which writes them out
 * and reads until AtEnd; the others drive a reader by hand, because the order of their calls is
 * what they check.
 */
#include "runtime/text_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace runtime {
namespace {

namespace fs = std::filesystem;

class TextReaderTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's directory.
        dir_ = fs::temp_directory_path() /
               ("pellmora-reader-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A second call within a test replaces the first content, since the file name is fixed. The
    // unnamed stream is destroyed at the end of its statement, so the bytes are written out before
    // the path is returned. Binary mode keeps CR and LF as given.
    std::string Write(const std::string& content) {
        std::string path = (dir_ / "file.txt").string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Asks AtEnd before each ReadLine, so a file without bytes gives no lines rather than one
    // empty line. The limit counts bytes and holds for each line separately.
    std::vector<std::string> ReadAll(const std::string& content, size_t maxBytes = 4096) {
        TTextReader reader;
        EXPECT_TRUE(reader.Open(Write(content)));
        std::vector<std::string> lines;
        while (!reader.AtEnd()) lines.push_back(reader.ReadLine(maxBytes));
        reader.Close();
        return lines;
    }

    fs::path dir_;
};

using Lines = std::vector<std::string>;

TEST_F(TextReaderTest, SplitsLinesAtEveryKindOfLineEnd) {
    // Literals are split after an escape where the next letter is also a hex digit: "\x1A"
    // followed directly by b would be read as one longer escape.
    struct {
        const char* name;
        std::string content;
        Lines lines;
    } const cases[] = {
        {"no bytes", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"LF alone", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"two line ends make an empty line", "a\r\n\r\nb", {"a", "", "b"}},
        {"blank last line", "a\r\n\r\n", {"a", ""}},
        {"one line end", "\r\n", {""}},
        {"Ctrl-Z after a line end",
         "a\r\n\x1A"
         "b\r\n",
         {"a"}},
        {"Ctrl-Z inside a line",
         "ab\x1A"
         "cd\r\nef",
         {"ab"}},
        {"Ctrl-Z first",
         "\x1A"
         "a",
         {}},
        {"byte-order mark skipped",
         "\xEF\xBB\xBF"
         "a\r\n",
         {"a"}},
        {"byte-order mark alone", "\xEF\xBB\xBF", {}},
        {"byte-order mark only at the start",
         "a\r\n\xEF\xBB\xBF"
         "b",
         {"a",
          "\xEF\xBB\xBF"
          "b"}},
        {"half a byte-order mark is text",
         "\xEF\xBB"
         "a",
         {"\xEF\xBB"
          "a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.content), c.lines) << c.name;
}

// The limit counts bytes, but a character that does not fit is dropped whole: a and the first é
// take three, and the second é would need a fifth. ReadLine also skips what it drops, so "xy"
// follows "abc".
TEST_F(TextReaderTest, KeepsTheStartOfALongLineInWholeCharacters) {
    EXPECT_EQ(ReadAll("abcdefgh\r\nxy", 3), (Lines{"abc", "xy"}));
    // "é" is two bytes; four bytes hold "aéb" minus the b, so the cut falls before it.
    EXPECT_EQ(ReadAll("a\xC3\xA9\xC3\xA9"
                      "b\n",
                      4),
              (Lines{"a\xC3\xA9"}));
}

TEST_F(TextReaderTest, ReadsLinesLongerThanItsBuffer) {
    const std::string longLine(200000, 'x');
    // The limit lies above the line's length, so nothing may be cut, and "end" shows that the
    // reader stopped at the right place.
    const Lines lines = ReadAll(longLine + "\r\nend", 300000);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], longLine);
    EXPECT_EQ(lines[1], "end");
}

// ReadLineStart gives what ReadLine gives, but leaves an over-long line
// where it stopped keeping bytes, so a file of one huge line (a sparse file
// of zeros) is not read to its end.
TEST_F(TextReaderTest, ReadLineStartLeavesTheRestOfALongLineUnread) {
    const std::string huge(1000000, 'x');
    TTextReader reader;
    ASSERT_TRUE(
        reader.Open(Write("ab\r\nc\xC3\xA9"
                          "defgh\n" +
                          huge + "\nend")));
    EXPECT_EQ(reader.ReadLineStart(10), "ab");
    // The line has eight bytes, of which c, é and d fill the four allowed.
    EXPECT_EQ(reader.ReadLineStart(4),
              "c\xC3\xA9"
              "d");
    EXPECT_EQ(reader.ReadLine(100), "");  // the line end after "h"
    EXPECT_EQ(reader.ReadLineStart(10), "xxxxxxxxxx");
    const std::string rest = reader.ReadLine(huge.size());
    // The reader may take some bytes beyond the ten it returned, so the rest is only bounded:
    // something is gone, but fewer than 100 bytes.
    EXPECT_GT(rest.size(), huge.size() - 100);
    EXPECT_LT(rest.size(), huge.size());
    EXPECT_EQ(reader.ReadLine(10), "end");
    reader.Close();
}

TEST_F(TextReaderTest, CRLFSplitAcrossTheBufferIsOneLineEnd) {
    // 65535 bytes of text put the CR last in the first 64 KiB and the LF first in the next. Taken
    // as two line ends, they would give an empty line before "next".
    const std::string first(64 * 1024 - 1, 'x');
    const Lines lines = ReadAll(first + "\r\nnext", 100000);
    EXPECT_EQ(lines, (Lines{first, "next"}));
}

TEST_F(TextReaderTest, OpensOnlyRegularFilesAndNeverBlocks) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string regular = Write("one\r\n");
    // A link is judged by its target: the one to the text file opens, those to the fifo and the
    // device do not.
    fs::create_symlink(regular, dir_ / "to-regular");
    fs::create_symlink(fifo, dir_ / "to-fifo");
    fs::create_symlink("/dev/zero", dir_ / "to-zero");
    struct {
        std::string path;
        bool opens;
    } const cases[] = {
        {regular, true},
        {(dir_ / "to-regular").string(), true},
        {(dir_ / "absent.txt").string(), false},
        {dir_.string(), false},
        {fifo.string(), false},  // with no writer: opening must not wait for one
        {(dir_ / "to-fifo").string(), false},
        {"/dev/zero", false},
        {(dir_ / "to-zero").string(), false},
        {"/dev/null", false},
        {regular + std::string(1, '\0') + "junk", false},  // not the name up to the NUL
    };
    for (const auto& c : cases) {
        TTextReader reader;
        EXPECT_EQ(reader.Open(c.path), c.opens) << c.path;
        if (c.opens) {
            EXPECT_EQ(reader.ReadLine(10), "one") << c.path;
        } else {
            // A refused path leaves the reader at its end with empty lines, yet Failed stays
            // false: it tells of reading errors, not of a refused open.
            EXPECT_TRUE(reader.AtEnd()) << c.path;
            EXPECT_EQ(reader.ReadLine(10), "") << c.path;
        }
        EXPECT_FALSE(reader.Failed()) << c.path;
    }
}

TEST_F(TextReaderTest, AnotherOpenStartsAfresh) {
    TTextReader reader;
    ASSERT_TRUE(reader.Open(Write("one\x1A")));
    EXPECT_EQ(reader.ReadLine(10), "one");
    EXPECT_TRUE(reader.AtEnd());
    // Opens again without a Close. The end that Ctrl-Z set for the first text must not carry over
    // to the second.
    ASSERT_TRUE(reader.Open(Write("two\r\n")));
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(10), "two");
}

TEST_F(TextReaderTest, AFailedReadEndsTheReadingAndIsTold) {
    // A regular file whose reading fails at its start with an I/O error.
    const std::string path = "/proc/self/mem";
    if (!fs::exists(path)) GTEST_SKIP() << "no " << path;
    TTextReader reader;
    // Open succeeds here; the error comes with the first read. AtEnd then looks as it does at a
    // normal end, and only Failed tells the two apart.
    ASSERT_TRUE(reader.Open(path));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(10), "");
    EXPECT_TRUE(reader.Failed());
    reader.Close();
}

}  // namespace
}  // namespace runtime
