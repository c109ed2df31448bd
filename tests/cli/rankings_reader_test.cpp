/*
 * Checks the reader that turns the bytes of an exported table into records of fields, each with
 * the line it starts on. Bytes come in as a whole through ParseRankings, in pieces through Feed
 * and a closing Finish, or from disk through ReadRankingsFile. The result is a TRankingsText with
 * the records, the delimiter found and an optional error. An error refuses the whole text, so the
 * tests expect no records beside it.
 */
#include "cli/rankings_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace cli {
namespace {

using TRows = std::vector<std::pair<int, std::vector<std::string>>>;

// Turns the records into plain pairs and vectors, which compare with == and print in full when a
// test fails.
TRows Rows(const TRankingsText& text) {
    TRows rows;
    for (const TRankingsRecord& record : text.Records) rows.push_back({record.Line, record.Fields});
    return rows;
}

TEST(RankingsReaderTest, ReadsTheCsvThatExportsWrite) {
    struct {
        const char* What;
        std::string Bytes;
        TRows Expected;
    } cases[] = {
        {"CR LF", "RK,NAME\r\n1,Ann\r\n", {{1, {"RK", "NAME"}}, {2, {"1", "Ann"}}}},
        {"LF, no end on the last line", "a,b\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"CR alone", "a,b\r1,2\r", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"a byte-order mark", "\xEF\xBB\xBF\"RK\",\"TIERS\"\r\n", {{1, {"RK", "TIERS"}}}},
        {"quoted commas and quotes",
         "\"Doe, Jr.\",\"say \"\"hi\"\"\",\"\"\n",
         {{1, {"Doe, Jr.", "say \"hi\"", ""}}}},
        {"spaces around fields", " a , \"b\" ,c\n", {{1, {"a", "b", "c"}}}},
        {"empty fields", ",,\n", {{1, {"", "", ""}}}},
        {"blank lines are no records, yet count", "a\r\n\r\n\nb\n", {{1, {"a"}}, {4, {"b"}}}},
        {"a line end inside quotes: the record's first line counts",
         "h\n\"two\r\nlines\",x\nnext\n",
         {{1, {"h"}}, {2, {"two\r\nlines", "x"}}, {4, {"next"}}}},
        {"UTF-8 names", "Núñez,Øyvald\n", {{1, {"Núñez", "Øyvald"}}}},
        {"an empty file", "", {}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
        {"a byte-order mark past the start is text",
         "a\n\xEF\xBB\xBF"
         "b\n",
         {{1, {"a"}},
          {2,
           {"\xEF\xBB\xBF"
            "b"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TRankingsText text = ParseRankings(c.Bytes);
        EXPECT_FALSE(text.Error) << text.Error->Message;
        EXPECT_EQ(Rows(text), c.Expected);
    }
}

TEST(RankingsReaderTest, TheDelimiterIsTheOneTheFirstLinesHoldAlike) {
    struct {
        const char* What;
        std::string Bytes;
        char Delimiter;
        TRows Expected;
    } cases[] = {
        {"tabs, with commas and blanks in the fields",
         "Player\tPos\nTatis Jr., Fernando\t2B, SS\n",
         '\t',
         {{1, {"Player", "Pos"}}, {2, {"Tatis Jr., Fernando", "2B, SS"}}}},
        {"semicolons, with decimal commas",
         "a;b;c\n1,5;x;2,25\n",
         ';',
         {{1, {"a", "b", "c"}}, {2, {"1,5", "x", "2,25"}}}},
        {"commas, with semicolons inside quotes",
         "a,b\n\"x;y;z\",2\n\"p;q\",3\n",
         ',',
         {{1, {"a", "b"}}, {2, {"x;y;z", "2"}}, {3, {"p;q", "3"}}}},
        {"a title line with another delimiter",
         "Ranks, 2027\nRk\tName\tPos\n1\tAl\tC\n",
         '\t',
         {{1, {"Ranks, 2027"}}, {2, {"Rk", "Name", "Pos"}}, {3, {"1", "Al", "C"}}}},
        {"one column: a comma", "Name\nAl\n", ',', {{1, {"Name"}}, {2, {"Al"}}}},
        {"more lines than are looked at",
         "a\tb\n" + std::string(20, '\n') + "x,y\tz\n",
         '\t',
         {{1, {"a", "b"}}, {22, {"x,y", "z"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TRankingsText text = ParseRankings(c.Bytes);
        ASSERT_FALSE(text.Error) << text.Error->Message;
        EXPECT_EQ(text.Delimiter, c.Delimiter);
        EXPECT_EQ(Rows(text), c.Expected);
    }
}

TEST(RankingsReaderTest, ASinkTakesTheRecordsAsTheyAreRead) {
    TRows seen;
    // With a sink the records go to it and none are collected, which lets a caller read a large
    // file without holding it all. The record is passed by reference, so the sink copies what it
    // keeps.
    TRankingsParser parser([&](const TRankingsRecord& record) {
        seen.push_back({record.Line, record.Fields});
    });
    parser.Feed("a;b\n1;2\n");
    const TRankingsText text = parser.Finish();
    EXPECT_FALSE(text.Error);
    EXPECT_TRUE(text.Records.empty());
    EXPECT_EQ(seen, (TRows{{1, {"a", "b"}}, {2, {"1", "2"}}}));
}

TEST(RankingsReaderTest, PiecesOfAnySizeReadAsTheWhole) {
    // Holds what a cut can break: a byte-order mark, CR LF, a quoted line end and letters of two
    // bytes. Pieces of one byte split every one of them between two Feed calls.
    const std::string bytes = "\xEF\xBB\xBFRK,NAME\r\n1,\"Doe,\r\nJr.\"\r\n2,Núñez\r3,x";
    const TRows whole = Rows(ParseRankings(bytes));
    // Guards the comparison below, which two equally empty results would also pass.
    ASSERT_EQ(whole.size(), 4u);
    for (size_t size : {1, 2, 3, 5}) {
        SCOPED_TRACE(size);
        TRankingsParser parser;
        for (size_t pos = 0; pos < bytes.size(); pos += size) parser.Feed(bytes.substr(pos, size));
        EXPECT_EQ(Rows(parser.Finish()), whole);
    }
}

TEST(RankingsReaderTest, BadTextIsRefusedWholeWithItsLine) {
    // The NUL case passes its length, 8, because a string built from the literal alone would end
    // at the NUL. In the Latin-1 case the e is written \x65, as a plain e would be taken into the
    // escape before it. The size bound counts fields and separators but not quotes: 40000 + 1 +
    // 25534 bytes in the quoted field plus ",z" make 65537, one too many. An open quote is
    // reported where its record starts, not where the file ends.
    struct {
        const char* What;
        std::string Bytes;
        int Line;
        const char* Message;  // found in the message
    } cases[] = {
        {"a NUL byte", std::string("a,b\n1,\0\n", 8), 2, "NUL byte"},
        {"Latin-1, not UTF-8", "a,b\n1,2\nN\xFA\xF1\x65z,3\n", 3,
         "not UTF-8 text (byte 0xFA at column 2)"},
        {"a lone continuation byte", "\x80\n", 1, "not UTF-8"},
        {"an overlong form", "a\n\xC0\xAF\n", 2, "not UTF-8"},
        {"a cut sequence at the end", "a\n\xE2\x82", 2, "not UTF-8"},
        {"a line longer than a record may be", "a\n" + std::string(MaxRecordBytes + 1, 'x'), 2,
         "longer than 65536 bytes"},
        {"a quote inside an unquoted field", "a,b\n1,x\"y\"\n", 2, "a quote out of place"},
        {"text after a closing quote", "a,b\n1,\"x\"y\n", 2, "a quote out of place"},
        {"a quote never closed", "a,b\n1,\"open\n2,3\n", 2,
         "ends inside a quoted field (is a quote left open?)"},
        {"a fault of an early line comes before a later long one",
         "a,b\n1,x\"y\n" + std::string(MaxRecordBytes + 1, 'x'), 2, "a quote out of place"},
        {"a quote that swallows many lines", "a\n\"" + std::string(MaxRecordBytes + 1, '\n'), 2,
         "a record of more than 65536 bytes"},
        {"a record that passes the bound on its last line",
         "a,b\n\"" + std::string(40'000, 'x') + "\n" + std::string(25'534, 'y') + "\",z\n", 2,
         "a record of more than 65536 bytes"},
        {"the same at the end of the file",
         "a,b\n\"" + std::string(40'000, 'x') + "\n" + std::string(25'534, 'y') + "\",z", 2,
         "a record of more than 65536 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TRankingsText text = ParseRankings(c.Bytes);
        ASSERT_TRUE(text.Error);
        EXPECT_EQ(text.Error->Line, c.Line);
        EXPECT_NE(text.Error->Message.find(c.Message), std::string::npos) << text.Error->Message;
        // The lines before the fault were well formed in most cases, yet they are not handed out.
        EXPECT_TRUE(text.Records.empty());
    }
}

// A record's bytes are its fields and the separators between them.
TEST(RankingsReaderTest, ARecordOfExactlyTheBoundIsRead) {
    // 65534 bytes and ",z" make 65536.
    const std::string oneLine = std::string(MaxRecordBytes - 2, 'x') + ",z";
    // 40000 + 1 + 25533 is 65534, again 65536 with ",z". The quotes added below would exceed the
    // bound if they counted.
    const std::string quoted = std::string(40'000, 'x') + "\n" + std::string(25'533, 'y');
    for (const std::string& record : {oneLine, "\"" + quoted + "\",z"}) {
        const TRankingsText text = ParseRankings("a,b\n" + record + "\n");
        ASSERT_FALSE(text.Error) << text.Error->Message;
        ASSERT_EQ(text.Records.size(), 2u);
        EXPECT_EQ(text.Records[1].Fields.back(), "z");
    }
}

TEST(RankingsReaderTest, FilesThatCannotBeReadSayWhy) {
    support::TTempDir dir;
    std::filesystem::create_directory(dir / "folder");
    const std::string fifo = dir / "fifo";
    // Opening a fifo for reading normally waits for a writer, and none ever comes here. The reader
    // has to notice the file type, or this test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct {
        std::string Path;
        const char* Message;
    } cases[] = {
        {dir / "missing.csv", "No such file or directory"},
        {dir / "folder", "a directory"},
        {fifo, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const TRankingsText text = ReadRankingsFile(c.Path);
        ASSERT_TRUE(text.Error);
        // No line of the file is at fault, so the line is 0.
        EXPECT_EQ(text.Error->Line, 0);
        EXPECT_EQ(text.Error->Message, c.Message);
    }
}

TEST(RankingsReaderTest, AHundredMegabyteLineStopsAtTheLimit) {
    support::TTempDir dir;
    const std::string path = dir / "huge.csv";
    {
        // The inner block closes the stream, so all bytes are written out before the file is read
        // back.
        std::ofstream out(path, std::ios::binary);
        out << "RK,PLAYER NAME,POS\r\n";
        const std::string block(1 << 20, 'x');
        // Writes one block of 1 MiB a hundred times, so the test never holds the whole line in
        // memory.
        for (int i = 0; i < 100; ++i) out << block;
        out << "\r\n";
    }
    const TRankingsText text = ReadRankingsFile(path);
    ASSERT_TRUE(text.Error);
    EXPECT_EQ(text.Error->Line, 2);
    // The message names the bound on a single line, as the line has no quoted field that could
    // span several.
    EXPECT_EQ(text.Error->Message, "longer than 65536 bytes");
}

}  // namespace
}  // namespace cli
