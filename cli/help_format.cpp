/*
 * Lays out CLI11's help around texts registered by command name. SetUsage and SetSummary fill two
 * maps, which the overridden make_ methods consult when CLI11 asks for help, so the names must
 * match those of the CLI::App objects.
 */
#include "cli/help_format.h"

#include <sstream>
#include <utility>

namespace cli {

void THelpFormat::SetUsage(const std::string& command, std::string usage) {
    usage_[command] = std::move(usage);
}

const std::string& THelpFormat::Usage(const std::string& command) const {
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const std::string none;
    auto found = usage_.find(command);
    return found == usage_.end() ? none : found->second;
}

std::string THelpFormat::make_usage(const CLI::App* app, std::string) const {
    return Usage(app->get_name());
}

void THelpFormat::SetSummary(const std::string& command, std::string summary) {
    summary_[command] = std::move(summary);
}

std::string THelpFormat::make_subcommand(const CLI::App* sub) const {
    auto found = summary_.find(sub->get_name());
    // Without a summary, CLI11's own listing is used, which shows the description.
    if (found == summary_.end()) return CLI::Formatter::make_subcommand(sub);
    std::stringstream out;
    CLI::detail::format_help(out, sub->get_display_name(true), found->second, get_column_width());
    return out.str();
}

std::string THelpFormat::make_help(const CLI::App* app, std::string name,
                                   CLI::AppFormatMode mode) const {
    // A subcommand shown expanded inside its parent's help keeps CLI11's layout, without our usage
    // lines.
    if (mode == CLI::AppFormatMode::Sub) return make_expanded(app);
    return make_usage(app, name) + "\n" + make_description(app) + make_positionals(app) +
           make_groups(app, mode) + make_subcommands(app, mode) + make_footer(app);
}

}  // namespace cli
