#pragma once

// The help text's layout: our own usage lines first (the option list CLI11
// makes cannot show which options belong together), then the description,
// the options and the subcommands as CLI11 lists them.

#include <CLI/CLI.hpp>
#include <map>
#include <string>

namespace cli {

class THelpFormat : public CLI::Formatter {
  public:
    THelpFormat() { column_width(20); }

    // The usage text shown for the (sub)command of that name; each line ends
    // in a line end.
    void SetUsage(const std::string& command, std::string usage);
    const std::string& Usage(const std::string& command) const;

    // The one line that lists the subcommand of that name in its parent's
    // help; without one, its description.
    void SetSummary(const std::string& command, std::string summary);

    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;

  private:
    std::map<std::string, std::string> usage_;
    std::map<std::string, std::string> summary_;
};

}  // namespace cli
