#pragma once

// The league: the player table, the eight rosters, the tier counters, the
// draft's order state and options, and the names of the two files. There is
// one league in the program; its state is global, read and written directly
// by the draft engine and the views, and lives for the whole run.
//
// Before InitLeague every variable here is zero, False or empty and the
// tables hold no records.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/fixed_text.h"
#include "runtime/one_based.h"

namespace league {

using runtime::TBoundedArray;
using runtime::TOneBased;
using runtime::TText;

inline constexpr int16_t MaxPlayers = 454;
inline constexpr int16_t TeamCount = 8;
inline constexpr int16_t SlotCount = 26;
inline constexpr int16_t StarterSlots = 14;  // slots 1 to 14 start, 15 to 26 are reserve
inline constexpr int16_t TierTop = 10;       // tiers run from 1 to TierTop, searched from the top
inline constexpr int16_t LastRound = 26;     // one round for each roster slot
inline constexpr int16_t GroupCount = 8;

inline constexpr size_t NameLength = 10;
inline constexpr size_t LastNameLength = 15;

// Position codes. A player with any other code is loaded but fits no slot.
inline constexpr int16_t PosC = 2;
inline constexpr int16_t Pos1B = 3;
inline constexpr int16_t Pos2B = 4;
inline constexpr int16_t Pos3B = 5;
inline constexpr int16_t PosSS = 6;
inline constexpr int16_t PosOF = 7;
inline constexpr int16_t PosRP = 11;
inline constexpr int16_t PosSP = 12;

// Direction values: odd rounds run from team 1 to 8, even rounds back.
inline constexpr int16_t Ascending = 1;
inline constexpr int16_t Descending = 2;

inline constexpr std::string_view NoPickName = "ZZZZ";  // LastPlayerName before any pick
inline constexpr int16_t RandomDraftPosition = 9;       // DraftPosition: a random place

using TName = TText<NameLength>;

struct TPlayer {
    TName Name;
    int16_t Tier = 0;  // 1 to 10
    int16_t Position = 0;
    bool Drafted = false;
};
using PPlayer = TPlayer*;

struct TRosterSlot {
    TName Name;  // empty while the slot is open
    bool Filled = false;
};
using PRosterSlot = TRosterSlot*;

// The player records, in data-file order, in cells 1 to Count(). The table
// owns them; a loaded table is built apart and moved in whole.
class TPlayerTable {
  public:
    TPlayerTable() { records_.reserve(MaxPlayers); }

    // Cell i, 1 to Count().
    PPlayer operator[](int i) {
        Check(i);
        return &records_[static_cast<size_t>(i - 1)];
    }
    const TPlayer* operator[](int i) const {
        Check(i);
        return &records_[static_cast<size_t>(i - 1)];
    }

    int16_t Count() const { return static_cast<int16_t>(records_.size()); }
    bool Full() const { return Count() == MaxPlayers; }
    // Stores a record in the next cell; the table must not be full.
    void Append(const TPlayer& player);
    void Clear() { records_.clear(); }

  private:
    void Check([[maybe_unused]] int i) const { assert(i >= 1 && i <= Count()); }

    std::vector<TPlayer> records_;
};

// The 8 x 26 slot records. InitLeague creates them; from then on they stay
// where they are (views may keep pointers to them) and ResetDraft empties them
// in place. Rosters[t][s] is team t's slot s.
class TRosterTable {
  public:
    class TRow {
      public:
        PRosterSlot operator[](int slot) const {
            assert(slot >= 1 && slot <= SlotCount);
            return table_.slots_[(team_ - 1) * SlotCount + (slot - 1)].get();
        }

      private:
        friend class TRosterTable;
        TRow(const TRosterTable& table, int team) : table_(table), team_(team) {}
        const TRosterTable& table_;
        int team_;
    };

    TRow operator[](int team) const {
        assert(team >= 1 && team <= TeamCount);
        assert(Created());
        return TRow(*this, team);
    }
    bool Created() const { return slots_[0] != nullptr; }

  private:
    friend uint64_t InitLeague(std::optional<uint64_t> seed);
    friend void ClearLeagueForTests();

    std::unique_ptr<TRosterSlot> slots_[TeamCount * SlotCount];
};

using TTierCounts = TBoundedArray<int16_t, 0, TierTop + 1>;
using TTierLeft = TOneBased<int16_t, TierTop>;

// The tables.
extern TPlayerTable Players;
extern int16_t PlayerCount;  // TierCount[1] + ... + TierCount[10], set by ResetDraft
extern TRosterTable Rosters;
extern TTierCounts TierCount;  // players loaded per tier; only the loader writes it
extern TTierLeft TierLeft;     // players of each tier still undrafted

// The draft's state.
extern int16_t CurrentTeam;                   // the team that picks now, 1 to 8
extern int16_t LastSlot;                      // the slot filled by the latest pick
extern TText<LastNameLength> LastPlayerName;  // the latest pick; NoPickName before any
extern bool HighlightPick;                    // set only while the picking team's window is redrawn
extern int16_t Direction;                     // Ascending or Descending
extern int16_t Round;                         // from 1; past LastRound the draft is over
extern int16_t PickInRound;   // place of the latest pick in its round, 0 before the first
extern bool FirstPick;        // the next clock check finds a pick due at once
extern bool DraftRunning;     // the pick clock is running
extern int32_t LastPickTime;  // the steady clock in centiseconds when the clock was started

// The options.
extern int16_t PickSeconds;    // 2, 5, 10, 15, 30, 60 or 120
extern int16_t HomeTeam;       // the team the user drafts for, 1 to 8
extern int16_t DraftPosition;  // the home team's place, 1 to 8, or RandomDraftPosition
extern bool ListByValue;       // list players in table order (else alphabetically)
extern bool PerpetualLeague;   // rounds 1 to 5 are all picked by hand

// Hands a team number from a team window to the roster view it creates.
extern int16_t NewTeamNumber;

// The files. Paths are kept whole.
extern std::string CurrentDir;    // the current directory at start-up
extern std::string IniFileName;   // CurrentDir/pellmora.ini
extern std::string DataFileName;  // the player data file's path
extern bool IniFound;             // the settings file was read at start-up

// The roster template: slot s takes a player of position SlotPosition[s] and
// is shown with the two-character SlotLabel[s].
inline constexpr TOneBased<std::string_view, SlotCount> SlotLabel{{
    "1B", "2B", "3B", "SS", "C ", "OF", "OF", "OF", "SP", "SP", "SP", "SP", "RP",
    "RP", "1B", "2B", "3B", "SS", "C ", "OF", "OF", "OF", "SP", "SP", "RP", "RP",
}};
inline constexpr TOneBased<int16_t, SlotCount> SlotPosition{{
    Pos1B, Pos2B, Pos3B, PosSS, PosC,  PosOF, PosOF, PosOF, PosSP, PosSP, PosSP, PosSP, PosRP,
    PosRP, Pos1B, Pos2B, Pos3B, PosSS, PosC,  PosOF, PosOF, PosOF, PosSP, PosSP, PosRP, PosRP,
}};

// The pick dialog's eight player lists: group g shows the undrafted players
// of position GroupPosition[g] under the title GroupTitle[g]. Groups 1 to 4
// form the upper row, 5 to 8 the lower.
inline constexpr TOneBased<std::string_view, GroupCount> GroupTitle{{
    "Starters",
    "Relievers",
    "1B",
    "2B",
    "3B",
    "SS",
    "C",
    "OF",
}};
inline constexpr TOneBased<int16_t, GroupCount> GroupPosition{{
    PosSP,
    PosRP,
    Pos1B,
    Pos2B,
    Pos3B,
    PosSS,
    PosC,
    PosOF,
}};

// The short label of a position code as drafters write it ("SS", "C"); the
// number itself for a code that has no slot.
std::string PositionLabel(int16_t code);

// The first initialisation at program start: seeds the random generator
// with seed (from the clock when there is none), draws a HomeTeam from 1 to
// 8, creates the 208 empty slot records and sets the options to their start
// values. Returns the seed the generator got.
uint64_t InitLeague(std::optional<uint64_t> seed = std::nullopt);

// Prepares a new draft over the loaded players: PlayerCount and TierLeft from
// TierCount, every player undrafted, every slot emptied in place, the order at
// its start, FirstPick set. Leaves DraftRunning, LastPickTime, the options,
// TierCount, the player records other than Drafted, and the file names alone.
void ResetDraft();

// Returns every variable and table to its state before InitLeague, releasing
// all records. For tests, which share the globals.
void ClearLeagueForTests();

}  // namespace league
