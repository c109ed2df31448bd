#include "league/player_file.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "league/settings_file.h"
#include "runtime/text_reader.h"
#include "unicode/compose.h"
#include "unicode/utf8.h"

namespace league {

namespace {

// The reader keeps this many characters of a line; enough to see every
// comma of an acceptable line and to tell a line of 17 from one of 16.
constexpr size_t WorkingLineChars = 20;
constexpr size_t MaxUtf8Bytes = 4;
// A character composed from decomposed parts was at most this many code
// points before (a letter and up to three marks).
constexpr size_t MaxDecomposedChars = 4;

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A number field: leading blanks, an optional sign, decimal digits or $ and
// hexadecimal digits, nothing after; its value must fit 16 signed bits.
std::optional<int16_t> ParseNumber(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < field.size() && field[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == field.size()) return std::nullopt;
    int32_t magnitude = 0;
    for (; i < field.size(); ++i) {
        const int digit = DigitValue(field[i]);
        if (digit < 0 || digit >= base) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > 32768) return std::nullopt;
    }
    const int32_t value = negative ? -magnitude : magnitude;
    if (value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(value);
}

}  // namespace

TPlayerLine ParsePlayerLine(std::string_view line) {
    TPlayerLine result;
    if (unicode::CountChars(line) > MaxLineChars) result.Code = LoadLineTooLong;

    const size_t firstComma = line.find(',');
    const size_t secondComma =
        firstComma == std::string_view::npos ? firstComma : line.find(',', firstComma + 1);
    std::string_view tierField;
    if (firstComma == std::string_view::npos || secondComma == std::string_view::npos) {
        result.Code = LoadMissingComma;
    } else {
        result.Name = line.substr(0, firstComma);
        tierField = line.substr(firstComma + 1, secondComma - firstComma - 1);
    }

    const auto tier = ParseNumber(tierField);
    if (!tier || *tier < 1 || *tier > TierTop) result.Code = LoadBadTier;
    if (result.Code != LoadClean) return result;

    result.Tier = *tier;
    result.Counted = true;
    const auto position = ParseNumber(line.substr(secondComma + 1));
    if (position) {
        result.Position = *position;
    } else {
        result.Code = LoadBadPosition;
    }
    result.Stored = true;
    return result;
}

TPlayerFileContents ReadPlayerFile(const std::string& path) {
    TPlayerFileContents contents;
    runtime::TTextReader reader;
    if (!reader.Open(path)) {
        contents.Code = LoadCannotOpen;
        return contents;
    }
    // A line longer than the reader keeps has over 16 characters, so the
    // reading ends with it and the rest of it is never needed. The line is
    // composed before it is counted and cut, so an accent written as a mark
    // of its own neither counts as a character nor shows as one.
    while (contents.Code == LoadClean && !reader.AtEnd()) {
        const std::string raw =
            reader.ReadLineStart(WorkingLineChars * MaxDecomposedChars * MaxUtf8Bytes);
        if (reader.Failed()) break;
        const std::string composed = unicode::ComposeNfc(raw);
        const TPlayerLine line = ParsePlayerLine(unicode::CutChars(composed, WorkingLineChars));
        contents.Code = line.Code;
        if (line.Stored && contents.Players.Full()) {
            // No room for a record: the line is neither counted nor stored.
            if (line.Code == LoadClean) contents.Code = LoadTooManyPlayers;
            break;
        }
        if (line.Counted) ++contents.TierCount[line.Tier];
        if (line.Stored) contents.Players.Append({line.Name, line.Tier, line.Position, false});
    }
    if (reader.Failed()) {
        contents.Code = LoadReadFailed;
        contents.ReadFailed = true;
    }
    reader.Close();
    contents.Details = FileOrderDetails(contents.Players);
    return contents;
}

int16_t CheckPlayerFile(const std::string& path) {
    return ReadPlayerFile(path).Code;
}

int16_t LoadPlayers() {
    TPlayerFileContents contents = ReadPlayerFile(DataFileName);
    if (contents.Code == LoadCannotOpen) return contents.Code;
    Players = std::move(contents.Players);
    PlayerDetails = std::move(contents.Details);
    TierCount = contents.TierCount;
    // The records are new: a draft over the old ones, if any, is void.
    PlayerCount = 0;
    return contents.Code;
}

void AdoptPlayerTable(TPlayerFileContents&& contents) {
    Players = std::move(contents.Players);
    PlayerDetails = std::move(contents.Details);
    TierCount = contents.TierCount;
    PlayerCount = Players.Count();
}

TReloadResult ReloadLeague(const std::string& chosenPath, TSettingsFile settings) {
    TPlayerFileContents contents = ReadPlayerFile(chosenPath);
    if (contents.Code != LoadClean) return TReloadResult::BadFile;
    const bool saved = settings == TSettingsFile::Leave || WriteSettings(chosenPath);
    std::error_code error;
    const auto absolute = std::filesystem::absolute(chosenPath, error);
    DataFileName = error ? chosenPath : absolute.lexically_normal().string();
    AdoptPlayerTable(std::move(contents));
    return saved ? TReloadResult::Loaded : TReloadResult::LoadedSettingsNotSaved;
}

}  // namespace league
