/*
 * Appends the draft's events to a CSV file, one line at a time, as the history reports them. Turns
 * and undos first settle whether a draft or options line is due, then write their own. A new draft
 * by itself writes nothing: its line waits for the first turn. The first failed write closes the
 * descriptor, and later lines are dropped.
 */
#include "draft/pick_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "league/league_state.h"
#include "runtime/csv_field.h"
#include "runtime/regular_file.h"

namespace draft {

// TurnLine, WriteOptions and the two strings of empty columns follow this order by hand, so a
// column added here must be added there too.
const char* const PickLogHeader =
    "time,event,draft,seed,league,seconds,home_team,draft_position,listing,league_type,"
    "overall,round,pick,team,turn,by,slot,player,name,tier,position\n";

namespace {

// The columns a draft line leaves empty, and those a turn line leaves empty.
constexpr const char* TurnColumnsEmpty = ",,,,,,,,,,,";  // overall .. position
// Seven commas for seven empty columns; the comma TurnLine adds next opens overall.
constexpr const char* DraftColumnsEmpty = ",,,,,,,";     // seed .. league_type

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// An undo line has undo in the event column, while the turn column still says whether a pick or a
// pass was taken back.
std::string TurnLine(const char* event, const TTurnRecord& turn, int draftNumber) {
    std::string line = UtcNow() + "," + event + "," + std::to_string(draftNumber) +
                       DraftColumnsEmpty + "," + std::to_string(turn.Overall) + "," +
                       std::to_string(turn.Order.Round) + "," +
                       std::to_string(turn.Order.PickInRound) + "," + std::to_string(turn.Team()) +
                       "," + (turn.Outcome == TOutcome::Pick ? "pick" : "pass") + "," +
                       (turn.By == TPicker::User ? "user" : "computer") + ",";
    if (turn.Outcome == TOutcome::Pick) {
        // Name, tier and position are read from the league at the moment of writing, for undo
        // lines too, so the player's number must still index a loaded player.
        const league::TPlayer& player = *league::Players[turn.Pick.Player];
        line += std::to_string(turn.Pick.Slot) + "," + std::to_string(turn.Pick.Player) + "," +
                runtime::CsvField(player.Name.Str()) + "," + std::to_string(player.Tier) + "," +
                std::to_string(player.Position);
    } else {
        // The comma after the by column already opens slot, so four more leave slot to position
        // empty.
        line += ",,,,";
    }
    return line + "\n";
}

}  // namespace

TPickLog::TPickLog(const std::string& path, uint64_t seed) : seed_(seed) {
    // A FIFO with no reader fails at once instead of hanging the program.
    struct stat st {};
    fd_ = runtime::OpenWithoutBlocking(path, O_WRONLY | O_APPEND | O_CREAT, st, 0666);
    if (fd_ < 0) return;
    // Only an empty regular file gets the header: reopening a log adds no second one, and a pipe
    // gets none.
    if (S_ISREG(st.st_mode) && st.st_size == 0) Write(PickLogHeader);
}

TPickLog::~TPickLog() {
    if (fd_ >= 0) ::close(fd_);
}

bool TPickLog::TakeFailure() {
    if (!Failed() || failureReported_) return false;
    failureReported_ = true;
    return true;
}

TPickLog::TOptions TPickLog::OptionsNow() {
    using namespace league;
    return {PickSeconds, HomeTeam, DraftPosition, ListByValue, PerpetualLeague};
}

void TPickLog::WriteOptions(const char* event, const TOptions& options) {
    const std::string position = options.DraftPosition == league::RandomDraftPosition
                                     ? "random"
                                     : std::to_string(options.DraftPosition);
    // The seed and the league belong to the draft; an options line leaves them empty.
    const std::string draftColumns =
        std::string(event) == "draft"
            ? std::to_string(seed_) + "," + runtime::CsvField(league::DataFileName)
            : ",";
    Write(UtcNow() + "," + event + "," + std::to_string(draftNumber_) + "," + draftColumns + "," +
          std::to_string(options.Seconds) + "," + std::to_string(options.HomeTeam) + "," +
          position + "," + (options.ListByValue ? "value" : "alphabetical") + "," +
          (options.Perpetual ? "perpetual" : "standard") + TurnColumnsEmpty + "\n");
    written_ = options;
}

// For example, a draft's first turn writes a draft line; if the home team then goes from 3 to 5,
// one options line follows, and further calls with 5 write nothing.
void TPickLog::NoteOptions() {
    const TOptions now = OptionsNow();
    if (!written_) {
        WriteOptions("draft", now);
    } else if (*written_ != now) {
        WriteOptions("options", now);
    }
}

void TPickLog::DraftStarted() {
    ++draftNumber_;
    // With nothing written yet, the next turn writes a draft line even if the options are
    // unchanged. A draft restarted before any turn leaves only a gap in the numbers.
    written_.reset();
}

void TPickLog::TurnRecorded(const TTurnRecord& turn) {
    NoteOptions();
    Write(TurnLine(turn.Outcome == TOutcome::Pick ? "pick" : "pass", turn, draftNumber_));
}

void TPickLog::TurnUndone(const TTurnRecord& turn) {
    NoteOptions();
    Write(TurnLine("undo", turn, draftNumber_));
}

void TPickLog::OptionsChanged() {
    // Before the draft's first turn its own line will carry them.
    if (written_) NoteOptions();
}

void TPickLog::Write(const std::string& line) {
    if (Failed()) return;
    // On a pipe the seek gives -1, which rules out the cut below.
    const off_t before = ::lseek(fd_, 0, SEEK_END);
    ssize_t written;
    do {
        // EINTR means no byte went out, so the whole line can be sent again without doubling.
        written = ::write(fd_, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written != static_cast<ssize_t>(line.size())) {
        // A short write (a full disk) would leave half a line: cut it off.
        if (written > 0 && before >= 0) (void)!::ftruncate(fd_, before);
        Fail();
        return;
    }
    // Pipes and devices cannot be synced (EINVAL); the line is out whole.
    if (::fdatasync(fd_) != 0 && errno != EINVAL) Fail();
}

void TPickLog::Fail() {
    if (fd_ >= 0) ::close(fd_);
    // The -1 keeps the destructor from closing the descriptor a second time.
    fd_ = -1;
}

}  // namespace draft
