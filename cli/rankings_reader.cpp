#include "cli/rankings_reader.h"

#include <csv.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "cli/regular_file.h"
#include "unicode/utf8.h"

namespace cli {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// libcsv's state between rows: no record begun (its ROW_NOT_BEGUN).
constexpr int RowNotBegun = 0;

// Why line is no UTF-8 text without NUL bytes, or nothing when it is.
// Eight bytes at once: true when none is NUL or past ASCII.
bool PlainAscii(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    constexpr uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    return ((word | ((word - Ones) & ~word)) & Highs) == 0;
}

std::optional<std::string> TextProblem(std::string_view line) {
    for (size_t pos = 0; pos < line.size();) {
        if (pos + 8 <= line.size() && PlainAscii(line.data() + pos)) {
            pos += 8;
            continue;
        }
        const auto byte = static_cast<unsigned char>(line[pos]);
        if (byte == '\0') return "a NUL byte: this is no text file";
        if (byte < 0x80) {
            ++pos;
            continue;
        }
        const unicode::TDecoded decoded = unicode::Decode(line, pos);
        if (decoded.CodePoint == unicode::ReplacementChar && decoded.Length == 1) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(line[pos]));
            return std::string("not UTF-8 text (byte ") + byte + " at column " +
                   std::to_string(pos + 1) + "); save the export as UTF-8";
        }
        pos += decoded.Length;
    }
    return std::nullopt;
}

std::string RecordTooLong() {
    return "a record of more than " + std::to_string(MaxRecordBytes) +
           " bytes (is a quote left open?)";
}

// The delimiter the first lines hold most consistently, outside quotes: the
// most records with one same nonzero count of it, then the larger count.
char ChooseDelimiter(const std::vector<std::string>& lines) {
    char best = ',';
    size_t bestRecords = 0;
    int bestCount = 0;
    for (char delimiter : {',', '\t', ';'}) {
        std::vector<int> counts;
        bool quoted = false;
        int count = 0;
        for (const std::string& line : lines) {
            for (char c : line) {
                if (c == '"') {
                    quoted = !quoted;
                } else if (c == delimiter && !quoted) {
                    ++count;
                }
            }
            // A record goes on past a line end inside quotes.
            if (!quoted) {
                if (count > 0) counts.push_back(count);
                count = 0;
            }
        }
        std::sort(counts.begin(), counts.end());
        for (size_t i = 0; i < counts.size();) {
            size_t j = i;
            while (j < counts.size() && counts[j] == counts[i]) ++j;
            if (j - i > bestRecords || (j - i == bestRecords && counts[i] > bestCount)) {
                best = delimiter;
                bestRecords = j - i;
                bestCount = counts[i];
            }
            i = j;
        }
    }
    return best;
}

// Blanks around an unquoted field are dropped, but never the delimiter.
int IsSpace(unsigned char c) {
    return c == ' ' || c == '\t';
}
int IsSpaceNotTab(unsigned char c) {
    return c == ' ';
}

// How many lines, or bytes of them, the delimiter is chosen from.
constexpr size_t SniffLines = 10;
constexpr size_t SniffBytes = MaxRecordBytes;

}  // namespace

struct TRankingsParser::TState {
    csv_parser Csv{};
    std::string Line;        // the physical line read so far, without its line end
    bool PendingCr = false;  // the last byte was a CR: an LF may follow
    int ReadLine = 1;        // the number of the line being read
    int ParsedLine = 1;      // the number of the line being parsed
    // The first lines, held with their line ends until the delimiter is chosen.
    bool Sniffing = true;
    std::vector<std::string> Held;
    std::vector<std::string> HeldEnds;
    size_t HeldBytes = 0;
    TRankingsRecord Record;  // the record being parsed
    size_t FieldCount = 0;   // its fields so far, the first of Record.Fields
    size_t RecordBytes = 0;  // in its finished fields, a separator after each
    int OverLongRecord = 0;  // the line of a finished record past the bound, if any
    TRecordSink Sink;        // empty: the records are kept in Text
    TRankingsText Text;

    static void OnField(void* field, size_t length, void* data) {
        auto* state = static_cast<TState*>(data);
        std::string_view text(field ? static_cast<const char*>(field) : "", field ? length : 0);
        // The fields of the record before are written over: no allocation
        // a field for rows of one width.
        std::vector<std::string>& fields = state->Record.Fields;
        if (state->FieldCount < fields.size()) {
            fields[state->FieldCount].assign(text);
        } else {
            fields.emplace_back(text);
        }
        ++state->FieldCount;
        state->RecordBytes += text.size() + 1;
    }

    static void OnRecordEnd(int, void* data) {
        auto* state = static_cast<TState*>(data);
        // Its fields and the separators between them; a record over several
        // lines may pass the bound on its last one, after its fields closed.
        if (state->RecordBytes > MaxRecordBytes + 1 && state->OverLongRecord == 0) {
            state->OverLongRecord = state->Record.Line;
        }
        if (state->OverLongRecord != 0) {
            // Refused: nothing from here on is handed on.
        } else {
            state->Record.Fields.resize(state->FieldCount);
            if (state->Sink) {
                state->Sink(state->Record);
            } else {
                state->Text.Records.push_back(state->Record);
            }
        }
        state->FieldCount = 0;
        state->RecordBytes = 0;
    }
};

TRankingsParser::TRankingsParser() : TRankingsParser(TRecordSink{}) {}

TRankingsParser::TRankingsParser(TRecordSink sink) : State(std::make_unique<TState>()) {
    State->Sink = std::move(sink);
    csv_init(&State->Csv, CSV_STRICT | CSV_STRICT_FINI);
}

TRankingsParser::~TRankingsParser() {
    csv_free(&State->Csv);
}

// Returns false so that a caller can record the error and leave in one statement. A later error
// does not replace the first.
bool TRankingsParser::Fail(int line, std::string message) {
    if (!State->Text.Error) State->Text.Error = TRankingsError{line, std::move(message)};
    return false;
}

bool TRankingsParser::ParseLine(std::string_view line, std::string_view lineEnd) {
    TState& s = *State;
    if (s.ParsedLine == 1 && line.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        line.remove_prefix(ByteOrderMark.size());
    }
    if (auto problem = TextProblem(line)) return Fail(s.ParsedLine, *problem);
    // A record ends only at a line end, so one that begins begins with a line.
    if (s.Csv.pstate == RowNotBegun) s.Record.Line = s.ParsedLine;

    const bool joined = !line.empty() && line.data() + line.size() == lineEnd.data();
    const std::string_view whole(line.data(), line.size() + (joined ? lineEnd.size() : 0));
    for (std::string_view piece : {whole, joined ? std::string_view() : lineEnd}) {
        if (piece.empty()) continue;
        if (csv_parse(&s.Csv, piece.data(), piece.size(), TState::OnField, TState::OnRecordEnd,
                      &s) != piece.size()) {
            const int error = csv_error(&s.Csv);
            return Fail(s.ParsedLine, error == CSV_EPARSE
                                          ? "a quote out of place: a quoted field is quoted whole"
                                          : csv_strerror(error));
        }
    }
    // A field still open (a quote never closed) grows in libcsv's buffer.
    if (s.RecordBytes + s.Csv.entry_pos > MaxRecordBytes) s.OverLongRecord = s.Record.Line;
    if (s.OverLongRecord != 0) return Fail(s.OverLongRecord, RecordTooLong());
    ++s.ParsedLine;
    return true;
}

bool TRankingsParser::EndSniffing() {
    TState& s = *State;
    if (!s.Sniffing) return true;
    s.Sniffing = false;
    s.Text.Delimiter = ChooseDelimiter(s.Held);
    csv_set_delim(&s.Csv, static_cast<unsigned char>(s.Text.Delimiter));
    csv_set_space_func(&s.Csv, s.Text.Delimiter == '\t' ? IsSpaceNotTab : IsSpace);
    for (size_t i = 0; i < s.Held.size(); ++i) {
        if (!ParseLine(s.Held[i], s.HeldEnds[i])) return false;
    }
    s.Held = {};
    s.HeldEnds = {};
    return true;
}

bool TRankingsParser::EndLine(std::string_view line, std::string_view lineEnd) {
    TState& s = *State;
    ++s.ReadLine;
    if (!s.Sniffing) {
        const bool parsed = ParseLine(line, lineEnd);
        s.Line.clear();
        return parsed;
    }
    s.HeldBytes += line.size();
    s.Held.emplace_back(line);
    s.HeldEnds.emplace_back(lineEnd);
    s.Line.clear();
    return s.Held.size() < SniffLines && s.HeldBytes < SniffBytes ? true : EndSniffing();
}

bool TRankingsParser::Feed(std::string_view bytes) {
    TState& s = *State;
    if (s.Text.Error) return false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        if (s.PendingCr) {
            s.PendingCr = false;
            const bool lf = bytes[pos] == '\n';
            if (!EndLine(s.Line, lf ? "\r\n" : "\r")) return false;
            if (lf) ++pos;
            continue;
        }
        const char* from = bytes.data() + pos;
        const size_t left = bytes.size() - pos;
        const void* lf = std::memchr(from, '\n', left);
        const void* cr = std::memchr(from, '\r', lf ? static_cast<const char*>(lf) - from : left);
        const char* found = static_cast<const char*>(cr ? cr : lf);
        const size_t end = found ? static_cast<size_t>(found - bytes.data()) : bytes.size();
        const std::string_view piece = bytes.substr(pos, end - pos);
        if (s.Line.size() + piece.size() > MaxRecordBytes) {
            // The lines before it are read first: their faults come first.
            if (!EndSniffing()) return false;
            return Fail(s.ReadLine, "longer than " + std::to_string(MaxRecordBytes) + " bytes");
        }
        if (!found || (*found == '\r' && end + 1 == bytes.size())) {
            // The line, or whether its CR has an LF, goes on in the next piece.
            s.Line.append(piece);
            s.PendingCr = found != nullptr;
            break;
        }
        std::string_view line = piece;
        if (!s.Line.empty()) line = s.Line.append(piece);
        const bool crlf = *found == '\r' && bytes[end + 1] == '\n';
        // The line end as it stands in the piece: a line read whole is parsed
        // with its end in one call.
        if (!EndLine(line, bytes.substr(end, crlf ? 2 : 1))) return false;
        pos = end + (crlf ? 2 : 1);
    }
    return true;
}

TRankingsText TRankingsParser::Finish() {
    TState& s = *State;
    if (!s.Text.Error) {
        if (s.PendingCr) {
            s.PendingCr = false;
            EndLine(s.Line, "\r");
        } else if (!s.Line.empty()) {
            EndLine(s.Line, "");
        }
    }
    if (!s.Text.Error) EndSniffing();
    if (!s.Text.Error) {
        // csv_fini ends the last record when the file does not end in a line
        // end; the record is on the last line read.
        if (csv_fini(&s.Csv, TState::OnField, TState::OnRecordEnd, &s) != 0) {
            Fail(s.Record.Line, "the file ends inside a quoted field (is a quote left open?)");
        } else if (s.OverLongRecord != 0) {
            Fail(s.OverLongRecord, RecordTooLong());
        }
    }
    if (s.Text.Error) s.Text.Records.clear();
    return std::move(s.Text);
}

TRankingsText ParseRankings(std::string_view bytes) {
    TRankingsParser parser;
    // Feed's result is not needed: Finish returns the error it stored.
    parser.Feed(bytes);
    return parser.Finish();
}

TRankingsText ReadRankingsFile(const std::string& path, TRecordSink sink) {
    TRankingsText failed;
    const auto fail = [&](std::string message) {
        failed.Error = TRankingsError{0, std::move(message)};
        return failed;
    };
    std::string reason;
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0) return fail(reason);

    TRankingsParser parser(std::move(sink));
    std::vector<char> buffer(size_t{64} * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return fail("cannot be read: " + std::generic_category().message(error));
        }
        if (got == 0 || !parser.Feed(std::string_view(buffer.data(), static_cast<size_t>(got)))) {
            break;
        }
    }
    ::close(fd);
    return parser.Finish();
}

}  // namespace cli
