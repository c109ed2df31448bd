#pragma once

// Reads a rankings export: CSV as spreadsheets and rankings sites write it,
// through libcsv (quoted fields with commas, quotes and line ends inside,
// spaces around fields). A quote out of place (inside an unquoted field,
// after a closing one, or never closed) makes the file malformed. A UTF-8 byte-order mark at the
// start is skipped; lines end at CR LF, LF or CR; blank lines are no records.
//
// The text must be UTF-8 without NUL bytes, and no record may pass
// MaxRecordBytes: a file that breaks either is refused whole, with the line
// where it happened, so a binary file or a quote left open never turns into
// a list of odd players. Memory stays bounded by the records kept, whatever
// the length of a line.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr size_t MaxRecordBytes = 64 * 1024;

struct TRankingsRecord {
    int Line = 0;  // the line the record starts on, counted from 1
    std::vector<std::string> Fields;
};

struct TRankingsError {
    int Line = 0;  // 0 when the problem is the file's as a whole
    std::string Message;
};

struct TRankingsText {
    std::vector<TRankingsRecord> Records;  // the header first
    std::optional<TRankingsError> Error;   // set: the records are not to be used
};

// Takes the text in pieces of any size, then Finish.
class TRankingsParser {
  public:
    TRankingsParser();
    ~TRankingsParser();
    TRankingsParser(const TRankingsParser&) = delete;
    TRankingsParser& operator=(const TRankingsParser&) = delete;

    // False once an error has been met; later pieces are ignored.
    bool Feed(std::string_view bytes);
    TRankingsText Finish();

  private:
    struct TState;
    bool FeedLine(std::string_view lineEnd);  // the line read so far, ended by lineEnd
    bool Fail(int line, std::string message);

    std::unique_ptr<TState> State;
};

TRankingsText ParseRankings(std::string_view bytes);

// Reads the file at path. A file that cannot be opened or read is an error of
// line 0 naming the reason.
TRankingsText ReadRankingsFile(const std::string& path);

}  // namespace cli
