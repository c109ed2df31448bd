#pragma once

// The pick log: a CSV file that keeps every draft of every run. It listens
// to the pick history and appends one line per event: a draft (with the
// run's seed, the league file and the options in force), written as its first
// turn is taken; the options again whenever one changes during the draft;
// each pick and passed turn, and each turn taken back. So a log holds what
// a replay needs. A file that is new or empty gets a header line first. Each line goes out whole in
// one write on an O_APPEND descriptor and is flushed to disk before the call returns, so a crash or
// a kill loses no recorded turn and never leaves half a line.

#include <cstdint>
#include <optional>
#include <string>

#include "draft/pick_history.h"

namespace draft {

// The log's first line, naming its columns.
extern const char* const PickLogHeader;

class TPickLog : public THistoryListener {
  public:
    // Opens (or creates) path for appending; a failure shows in Failed().
    // seed is the seed of the run's random generator, written with every
    // new draft.
    TPickLog(const std::string& path, uint64_t seed);
    ~TPickLog() override;
    TPickLog(const TPickLog&) = delete;
    TPickLog& operator=(const TPickLog&) = delete;

    void DraftStarted() override;
    void TurnRecorded(const TTurnRecord& turn) override;
    void TurnUndone(const TTurnRecord& turn) override;
    void OptionsChanged() override;

    // The log could not be opened or written: it is closed and takes no
    // more lines. Every line written before stays whole.
    bool Failed() const { return fd_ < 0; }
    // True once, the first time it is asked after the log failed, so that
    // the failure is reported a single time.
    bool TakeFailure();

  private:
    // The options a replay needs, as the log last wrote them.
    struct TOptions {
        int16_t Seconds, HomeTeam, DraftPosition;
        bool ListByValue, Perpetual;
        friend bool operator==(const TOptions&, const TOptions&) = default;
    };
    static TOptions OptionsNow();
    // Writes the draft's line before its first turn, an options line when
    // the options differ from those last written.
    void NoteOptions();
    void WriteOptions(const char* event, const TOptions& options);
    void Write(const std::string& line);
    void Fail();

    int fd_ = -1;
    uint64_t seed_;
    int draftNumber_ = 0;              // drafts begun in this run
    std::optional<TOptions> written_;  // empty until the draft's line is out
    bool failureReported_ = false;
};

}  // namespace draft
