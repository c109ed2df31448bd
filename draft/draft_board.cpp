#include "draft/draft_board.h"

#include <algorithm>
#include <cstdio>

#include "unicode/utf8.h"

namespace draft {

void TDraftBoard::Add(TBoardCell cell) {
    turns_.push_back(std::move(cell));
}

bool TDraftBoard::RemoveLast() {
    if (turns_.empty()) return false;
    turns_.pop_back();
    return true;
}

const TBoardCell* TDraftBoard::At(int16_t round, int16_t team) const {
    // Turn n of the draft sits in round (n - 1) / 8 + 1; within the round
    // the snake's direction decides the team.
    const int place = TeamAtPlace(RoundDirection(round), team);
    const size_t index = static_cast<size_t>((round - 1) * league::TeamCount + place - 1);
    return index < turns_.size() ? &turns_[index] : nullptr;
}

const TBoardCell* TDraftBoard::LatestPick() const {
    auto pick =
        std::find_if(turns_.rbegin(), turns_.rend(), [](const TBoardCell& c) { return !c.Passed; });
    return pick == turns_.rend() ? nullptr : &*pick;
}

TDraftBoard BoardOfTurns(const std::vector<TTurnRecord>& turns, const league::TPlayerTable& players,
                         int16_t homeTeam, bool over) {
    TDraftBoard board;
    board.HomeTeam = homeTeam;
    board.Over = over;
    for (const TTurnRecord& turn : turns) {
        TBoardCell cell;
        cell.Overall = turn.Overall;
        cell.Round = turn.Order.Round;
        cell.Team = turn.Team();
        cell.By = turn.By;
        cell.Passed = turn.Outcome != TOutcome::Pick;
        if (!cell.Passed && turn.Pick.Player >= 1 && turn.Pick.Player <= players.Count()) {
            const league::TPlayer& player = *players[turn.Pick.Player];
            cell.Player = turn.Pick.Player;
            cell.Slot = turn.Pick.Slot;
            cell.Tier = turn.Pick.Tier;
            cell.Position = player.Position;
            cell.Name = player.Name.Str();
        }
        board.Add(std::move(cell));
    }
    return board;
}

std::string FitChars(std::string_view text, size_t width) {
    std::string cut(unicode::CutChars(text, width));
    const size_t n = unicode::CountChars(cut);
    if (n < width) cut.append(width - n, ' ');
    return cut;
}

std::string BoardTeamName(int16_t team, int16_t homeTeam) {
    return team == homeTeam ? std::string("Home") : "Team " + std::to_string(team);
}

std::string BoardCellText(const TBoardCell& cell, const TBoardLayout& layout) {
    const auto width = static_cast<size_t>(layout.TextWidth());
    if (cell.Passed) return FitChars("passed", width);
    std::string text;
    if (layout.ShowOverall) {
        // The number leads, so that it reads with its own name and not
        // with the next cell's.
        char number[8];
        std::snprintf(number, sizeof number, "%3d ", cell.Overall);
        text = number;
    }
    text += FitChars(cell.Name, static_cast<size_t>(layout.NameWidth)) + " " +
            FitChars(league::PositionLabel(cell.Position), 2);
    return FitChars(text, width);
}

TBoardLayout LayOutBoard(int width) {
    TBoardLayout layout;
    layout.CellWidth =
        std::clamp((width - layout.RoundWidth) / league::TeamCount, MinCellWidth, MaxCellWidth);
    // The text: the name, a blank, two for the position; with room for a
    // whole name, three for the pick number and a blank before them.
    const int text = layout.TextWidth();
    layout.ShowOverall = text >= static_cast<int>(league::NameLength) + 3 + 4;
    layout.NameWidth = std::min<int>(text - 3 - (layout.ShowOverall ? 4 : 0),
                                     static_cast<int>(league::NameLength));
    return layout;
}

}  // namespace draft
