#pragma once

// Reads a rankings export: CSV as spreadsheets and rankings sites write it,
// through libcsv (quoted fields with commas, quotes and line ends inside,
// spaces around fields). The delimiter, a comma, a tab or a semicolon, is
// the one that the first lines hold most consistently (outside quotes): the
// most lines with the same count of it, then the larger count; a comma when
// none holds any. A quote out of place (inside an unquoted field,
// after a closing one, or never closed) makes the file malformed. A UTF-8 byte-order mark at the
// start is skipped; lines end at CR LF, LF or CR; blank lines are no records.
//
// The text must be UTF-8 without NUL bytes, and no record may pass
// MaxRecordBytes: a file that breaks either is refused whole, with the line
// where it happened, so a binary file or a quote left open never turns into
// a list of odd players. Memory stays bounded by the records kept, whatever
// the length of a line.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr size_t MaxRecordBytes = size_t{64} * 1024;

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
    char Delimiter = ',';
};

// Takes each record as it is read.
using TRecordSink = std::function<void(const TRankingsRecord& record)>;

// Takes the text in pieces of any size, then Finish.
class TRankingsParser {
  public:
    // The records are kept in the text Finish gives, or, with a sink, handed
    // to it as they are read and not kept.
    TRankingsParser();
    explicit TRankingsParser(TRecordSink sink);
    ~TRankingsParser();
    TRankingsParser(const TRankingsParser&) = delete;
    TRankingsParser& operator=(const TRankingsParser&) = delete;

    // False once an error has been met; later pieces are ignored.
    bool Feed(std::string_view bytes);
    TRankingsText Finish();

  private:
    struct TState;
    bool EndLine(std::string_view line, std::string_view lineEnd);
    bool EndSniffing();  // chooses the delimiter, parses the lines held
    bool ParseLine(std::string_view line, std::string_view lineEnd);
    bool Fail(int line, std::string message);

    std::unique_ptr<TState> State;
};

TRankingsText ParseRankings(std::string_view bytes);

// Reads the file at path, its records handed to sink when there is one. A
// file that cannot be opened or read is an error of line 0 naming the reason.
TRankingsText ReadRankingsFile(const std::string& path, TRecordSink sink = {});

}  // namespace cli
