// Every option the command line knows is described in the manual: the
// top level's under OPTIONS, each subcommand's in its own section.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace cli {
namespace {

// A line of roff as it reads: "\-" a minus, the font changes ("\fB") gone.
std::string Plain(const std::string& line) {
    std::string text;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '-') {
            text += '-';
            ++i;
        } else if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'f') {
            i += 2;
        } else {
            text += line[i];
        }
    }
    return text;
}

// The page's sections by title ("OPTIONS", "simulate"), their text plain.
std::map<std::string, std::string> Sections(const std::string& page) {
    std::map<std::string, std::string> sections;
    std::istringstream lines(page);
    std::string title;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(".SH ") || line.starts_with(".SS ")) {
            title = line.substr(4);
            continue;
        }
        sections[title] += Plain(line) + "\n";
    }
    return sections;
}

bool NamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

// name ("--seed", "-o") as a word of text, not as the start of a longer one.
bool Mentions(const std::string& text, const std::string& name) {
    for (size_t at = 0; (at = text.find(name, at)) != std::string::npos; ++at) {
        const size_t end = at + name.size();
        if ((at == 0 || !NamePart(text[at - 1])) && (end == text.size() || !NamePart(text[end]))) {
            return true;
        }
    }
    return false;
}

// Each option of app and its subcommands, at every depth, that its section
// of the page does not name, as "section: --name". A subcommand's --help is
// the top level's, described there.
void Undocumented(const CLI::App& app, const std::map<std::string, std::string>& sections,
                  std::vector<std::string>& missing) {
    const bool top = app.get_parent() == nullptr;
    const std::string title = top ? "OPTIONS" : app.get_name();
    const std::string where = title + ": ";
    const auto section = sections.find(title);
    const std::string text = section == sections.end() ? "" : section->second;
    for (const CLI::Option* option : app.get_options()) {
        if (!top && option == app.get_help_ptr()) continue;
        std::vector<std::string> names;
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
        for (const std::string& name : option->get_snames()) names.push_back("-" + name);
        for (const std::string& name : names) {
            if (!Mentions(text, name)) missing.push_back(where + name);
        }
    }
    for (const CLI::App* command : app.get_subcommands({})) {
        Undocumented(*command, sections, missing);
    }
}

std::string ManPage() {
    std::ifstream file(PELLMORA_MAN_PAGE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ManPageTest, DescribesEveryOptionInItsCommandsSection) {
    const std::string page = ManPage();
    ASSERT_NE(page, "") << PELLMORA_MAN_PAGE;
    const auto sections = Sections(page);
    TCommandLine outcome;
    const std::unique_ptr<CLI::App> app = MakeCommandLine(outcome);
    ASSERT_EQ(app->get_subcommands({}).size(), 3u);
    std::vector<std::string> missing;
    Undocumented(*app, sections, missing);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST(ManPageTest, AnOptionAddedUndescribedIsFound) {
    const auto sections = Sections(
        ".SH OPTIONS\n.BI \\-\\-seed \" N\"\n.SS board\n.BI \\-\\-x \"\\fR, \\fP\\-\\-csv\"\n"
        "or \\-\\-rankings\n.SS import\n.B \\-\\-ranks\n");
    CLI::App app;
    app.set_help_flag("--help");
    app.add_flag("--seed");
    app.add_flag("--rankings");  // only under board
    CLI::App* board = app.add_subcommand("board");
    board->add_flag("--csv");
    board->add_flag("--html");
    CLI::App* importCommand = app.add_subcommand("import");
    importCommand->add_flag("-o,--rank");  // only a longer name in the text
    std::vector<std::string> missing;
    Undocumented(app, sections, missing);
    EXPECT_EQ(missing, (std::vector<std::string>{"OPTIONS: --help", "OPTIONS: --rankings",
                                                 "board: --html", "import: --rank", "import: -o"}));
}

}  // namespace
}  // namespace cli
