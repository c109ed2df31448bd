/*
 * Rebuilds a draft from its pick log in two steps. ReadLoggedDraft streams the file's records into
 * a TReader, which maps the header's names to columns, counts the draft lines and gathers the
 * turns of the draft asked for, dropping those that an undo takes back. StateAfter then replays
 * these turns on a new draft state and checks them against the order, the players left and the
 * open slots. Both return an empty optional and a Problem text when something does not fit.
 */
#include "cli/logged_draft.h"

#include <charconv>
#include <map>

#include "cli/rankings_reader.h"
#include "draft/engine.h"
#include "draft/order.h"

namespace cli {

namespace {

// Field name of the header to its column.
using TColumns = std::map<std::string, size_t, std::less<>>;

// The whole text has to be the number: an empty field, 12x, a leading blank or a plus sign all
// give nothing, as from_chars skips no blanks and takes no plus.
std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Collects one draft from records given in file order. Take is the entry point; once Problem is
// set it ignores what follows, so the message tells of the earliest fault.
struct TReader {
    int Wanted = 0;  // the draft to read, from 1; 0 for the latest
    int Drafts = 0;  // draft lines met so far
    TColumns Columns;
    bool HeaderRead = false;
    std::optional<TLoggedDraft> Draft;
    bool Reading = false;  // the lines belong to the draft wanted
    std::string Problem;

    // Null when the header lacks the column or the record is too short to reach it. The pointer
    // leads into record and is good only while that lives.
    const std::string* Field(const TRankingsRecord& record, std::string_view name) const {
        const auto column = Columns.find(name);
        if (column == Columns.end() || column->second >= record.Fields.size()) return nullptr;
        return &record.Fields[column->second];
    }

    // A whole number from min to max in the column, or nothing (and the problem set).
    std::optional<int16_t> Small(const TRankingsRecord& record, std::string_view name, int min,
                                 int max) {
        const std::string* text = Field(record, name);
        const std::optional<long long> value = text ? Number(*text) : std::nullopt;
        if (!value || *value < min || *value > max) {
            if (Problem.empty()) {
                Problem = "line " + std::to_string(record.Line) + ": no " + std::string(name) +
                          " from " + std::to_string(min) + " to " + std::to_string(max);
            }
            return std::nullopt;
        }
        return static_cast<int16_t>(*value);
    }

    // Serves both the draft line and later options lines, so the latest values stand. A home team
    // out of range sets Problem, while a log without league_type leaves Perpetual as it was.
    void Options(const TRankingsRecord& record) {
        if (const auto home = Small(record, "home_team", 1, league::TeamCount)) {
            Draft->HomeTeam = *home;
        }
        if (const std::string* type = Field(record, "league_type")) {
            Draft->Perpetual = *type == "perpetual";
        }
    }

    void Turn(const TRankingsRecord& record, bool undo) {
        TLoggedTurn turn;
        turn.Line = record.Line;
        const std::string* kind = Field(record, "turn");
        turn.Pick = kind && *kind == "pick";
        const auto overall = Small(record, "overall", 1, league::TeamCount * league::LastRound);
        const auto round = Small(record, "round", 1, league::LastRound);
        const auto pick = Small(record, "pick", 1, league::TeamCount);
        const auto team = Small(record, "team", 1, league::TeamCount);
        if (!overall || !round || !pick || !team) return;
        turn.Overall = *overall;
        turn.Round = *round;
        turn.PickInRound = *pick;
        turn.Team = *team;
        const std::string* by = Field(record, "by");
        turn.ByUser = by && *by == "user";
        // A passed turn is stored too, with Slot, Player and Tier left at 0, because StateAfter
        // needs it to keep the order in step.
        if (turn.Pick) {
            if (const std::string* name = Field(record, "name")) turn.Name = *name;
            if (const std::string* position = Field(record, "position")) {
                const std::optional<long long> code = Number(*position);
                // A position that cannot be read or does not fit stays 0 and is no problem, unlike
                // slot, player and tier.
                if (code && *code >= INT16_MIN && *code <= INT16_MAX) {
                    turn.Position = static_cast<int16_t>(*code);
                }
            }
            const auto slot = Small(record, "slot", 1, league::SlotCount);
            const auto player = Small(record, "player", 1, league::MaxPlayers);
            const auto tier = Small(record, "tier", 1, league::TierTop);
            if (!slot || !player || !tier) return;
            turn.Slot = *slot;
            turn.Player = *player;
            turn.Tier = *tier;
        }
        // An undo names the turn it takes back, which has to be the last one still standing: after
        // turns 13 and 14, an undo of 14 removes it and one of 13 may follow, but 13 straight away
        // is a problem.
        if (!undo) {
            Draft->Turns.push_back(turn);
        } else if (!Draft->Turns.empty() && Draft->Turns.back().Overall == turn.Overall) {
            Draft->Turns.pop_back();
        } else if (Problem.empty()) {
            Problem = "line " + std::to_string(record.Line) + ": takes back a turn not taken";
        }
    }

    void Take(const TRankingsRecord& record) {
        if (!Problem.empty()) return;
        if (!HeaderRead) {
            HeaderRead = true;
            // emplace does not overwrite, so a name that appears twice keeps its first column.
            for (size_t i = 0; i < record.Fields.size(); ++i) Columns.emplace(record.Fields[i], i);
            for (const char* needed : {"event", "seed", "league", "home_team", "overall", "turn",
                                       "slot", "player", "tier"}) {
                if (!Columns.contains(needed)) {
                    Problem = "no pick log: line 1 has no column " + std::string(needed);
                    return;
                }
            }
            return;
        }
        const std::string* event = Field(record, "event");
        if (!event) return;
        if (*event == "draft") {
            // Each draft line counts, wanted or not. With Wanted 0 each one starts Draft afresh,
            // so the last in the file remains; with Wanted 2 the third line ends the reading and
            // leaves the second draft in place.
            ++Drafts;
            if (Wanted != 0 && Drafts != Wanted) {
                Reading = false;
                return;
            }
            Reading = true;
            Draft.emplace();
            Draft->League = *Field(record, "league");
            // A seed takes all 64 bits.
            const std::string& seed = *Field(record, "seed");
            uint64_t value = 0;
            const auto [end, error] =
                std::from_chars(seed.data(), seed.data() + seed.size(), value);
            Draft->Seed = error == std::errc() && end == seed.data() + seed.size() ? value : 0;
            Options(record);
        } else if (!Draft || !Reading) {
            return;  // turns of a draft whose line is not in the log
        } else if (*event == "options") {
            Options(record);
        } else if (*event == "pick" || *event == "pass" || *event == "undo") {
            Turn(record, *event == "undo");
        }
    }
};

}  // namespace

TLogReading ReadLoggedDraft(const std::string& path, int draft) {
    TReader reader;
    reader.Wanted = draft;
    const TRankingsText text =
        ReadRankingsFile(path, [&reader](const TRankingsRecord& record) { reader.Take(record); });
    if (text.Error) {
        return {std::nullopt,
                (text.Error->Line > 0 ? "line " + std::to_string(text.Error->Line) + ": "
                                      : std::string()) +
                    text.Error->Message};
    }
    if (!reader.Problem.empty()) return {std::nullopt, reader.Problem};
    if (!reader.HeaderRead) return {std::nullopt, "no pick log: the file is empty"};
    // The count of draft lines tells a log without drafts from a number the log does not have, and
    // the second message gives the count to choose from.
    if (!reader.Draft) {
        if (reader.Drafts == 0) return {std::nullopt, "no draft in the log"};
        return {std::nullopt,
                "no draft " + std::to_string(draft) + ": the log holds " +
                    std::to_string(reader.Drafts) + (reader.Drafts == 1 ? " draft" : " drafts"),
                0, reader.Drafts};
    }
    return {std::move(reader.Draft), "", draft == 0 ? reader.Drafts : draft, reader.Drafts};
}

TLoggedState StateAfter(const TLoggedDraft& logged, const league::TPlayerFileContents& league) {
    draft::TDraftState state =
        draft::MakeDraftState(league.Players, league.TierCount, logged.HomeTeam, logged.Perpetual);
    auto refuse = [](const TLoggedTurn& turn, const std::string& why) {
        return TLoggedState{std::nullopt, "line " + std::to_string(turn.Line) + ": " + why};
    };
    for (const TLoggedTurn& turn : logged.Turns) {
        const draft::TOrder next = draft::NextOrder(state);
        // The state's own order has to arrive at the same overall pick and team as the log, so a
        // gap or a swapped line is caught at the first turn that differs.
        if (draft::OrderOver(next) || draft::OverallPick(next) != turn.Overall ||
            next.CurrentTeam != turn.Team) {
            return refuse(turn, "pick " + std::to_string(turn.Overall) + " of team " +
                                    std::to_string(turn.Team) + " is not the draft's next turn");
        }
        // The order moves on before the test for a pick, so a passed turn uses up its place as
        // well.
        state.Order = next;
        if (!turn.Pick) continue;
        if (turn.Player > state.PlayerCount || state.Kind[turn.Player] == 0 ||
            state.Drafted(turn.Player)) {
            return refuse(turn, "player " + std::to_string(turn.Player) +
                                    " is not one the league has left to draft");
        }
        // Slot 1 is bit 0, so slot 4 gives 1 << 3 = 8. The slot must be open on the team and among
        // those the player's kind may fill.
        const draft::TSlotMask slot = draft::TSlotMask{1} << (turn.Slot - 1);
        if ((state.Filled[turn.Team] & slot) != 0 ||
            (draft::KindSlots[state.Kind[turn.Player]] & slot) == 0) {
            return refuse(turn, "slot " + std::to_string(turn.Slot) + " does not take him");
        }
        draft::CommitPickIn(state, turn.Team, {turn.Player, turn.Slot, turn.Tier}, turn.Overall);
    }
    return {state, ""};
}

}  // namespace cli
