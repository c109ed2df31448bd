/*
 * Checks option text with CLI11 validators and turns the parsed model options into the draft's
 * opponent settings. A validator returns an empty string for text it accepts and the message to
 * show otherwise. AddTo binds the options to the struct's own fields, so the struct must outlive
 * the parse, and Opponents reads them afterwards.
 */
#include "cli/shared_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>

namespace cli {

namespace {

constexpr double MaxSpread = 2;

}  // namespace

CLI::Validator DecimalNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            uint64_t value = 0;
            const char* end = text.data() + text.size();
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
                return "'" + text + "' is no whole number";
            }
            // With only digits left, this fails only on overflow: 18446744073709551615 passes,
            // 18446744073709551616 does not.
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (error != std::errc() || stop != end) {
                return "'" + text + "' is too large";
            }
            return {};
        },
        "", "decimal");
}

CLI::Validator NonEmpty() {
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "the name is empty" : ""; },
        "", "non-empty");
}

void TModelOptions::AddTo(CLI::App& app) {
    ModelOption =
        app.add_option("--opponents", Model, "seed (the tier rule, default) or rank (boards)")
            ->check(CLI::IsMember({"seed", "rank"}).description(""))
            ->type_name("M");
    SpreadOption =
        app.add_option("--spread", Spread, "rank: deviation per pick of rank, 0 to 2 (0.25)")
            ->check(CLI::Range(0.0, MaxSpread).description(""))
            ->type_name("S");
}

draft::TOpponents TModelOptions::Opponents() const {
    draft::TOpponents opponents;
    // Any name but rank means seed; the check in AddTo lets no third name through.
    opponents.Model = Model == "rank" ? draft::TOpponentModel::Rank : draft::TOpponentModel::Seed;
    opponents.Spread = Spread;
    return opponents;
}

}  // namespace cli
