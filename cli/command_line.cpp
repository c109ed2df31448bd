/*
 * Defines the whole command line and turns its arguments into a single outcome. MakeCommandLine
 * registers the draft program's options and the three subcommands, each with a callback that
 * stores its options in the outcome. ParseCommandLine runs the parser, during which the chosen
 * callback fires, and returns the outcome. Help, version and misuse leave the parser as exceptions
 * instead, which Answer turns into text and an exit code.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <string>

#include "cli/draft_command.h"
#include "cli/help_format.h"
#include "cli/terminal_text.h"

#ifndef PELLMORA_VERSION
// Used only when the build does not define the version itself.
#define PELLMORA_VERSION "0.1.0"
#endif

namespace cli {

namespace {

constexpr const char* ProgramName = "pellmora";

// Written by hand rather than derived from the registered options, so a new option has to be added
// here too.
constexpr const char* MainUsage =
    "usage: pellmora [--seed N] [--log FILE] [--rankings FILE]\n"
    "                [--opponents M] [--spread S]\n"
    "       pellmora simulate [LEAGUE] [--drafts N] [--seed N] [--home T]\n"
    "                         [--rounds R] [--threads N] [--csv] [--all]\n"
    "                         [--opponents M] [--spread S] [--from LOG] [--coach]\n"
    "       pellmora import RANKINGS.csv [-o PLAYER-FILE] [--force] [--rank NAME]\n"
    "       pellmora board LOG [--draft N] [--csv | --html FILE] [--opponents M]\n"
    "       pellmora --help | --version\n";

constexpr const char* Description =
    "A draft simulator for an eight-team baseball league, in the terminal.\n"
    "Run it in the directory of its pellmora.ini, which names the player file.";

// The subcommand that the error arose in (the last one parsed), for its usage.
const CLI::App* InnermostCommand(const CLI::App& app) {
    // Goes down through the subcommands that were parsed until one has none below it. After
    // "pellmora board --bad" that is board; with no subcommand it is the app itself.
    const CLI::App* current = &app;
    for (;;) {
        auto chosen = current->get_subcommands();
        if (chosen.empty()) return current;
        current = chosen.back();
    }
}

// Help or version shown, or the misuse named with the usage.
TEndNow Answer(const CLI::App& app, const CLI::ParseError& error, std::ostream& out,
               std::ostream& err) {
    // The parser reports requests for help and version through the same exception type as errors,
    // with a success code.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
        app.exit(error, out, err);
        // Help or version text that did not reach its reader is a failure.
        out.flush();
        if (out.good()) return {ExitSuccess};
        err << ProgramName << ": cannot write the "
            << (dynamic_cast<const CLI::CallForVersion*>(&error) ? "version" : "help") << "\n";
        return {ExitFailure};
    }
    // The cast relies on MakeCommandLine having installed a THelpFormat; with another formatter it
    // would throw.
    const auto& format = dynamic_cast<const THelpFormat&>(*app.get_formatter());
    const CLI::App* command = InnermostCommand(app);
    std::string help = ProgramName;
    // The app's own name is already in help, so only a subcommand is appended: "pellmora board" or
    // plain "pellmora".
    if (command != &app) help += " " + command->get_name();
    err << ProgramName << ": " << Printable(error.what()) << "\n"
        << format.Usage(command->get_name()) << "Try '" << help << " --help' for more.\n";
    return {ExitMisuse};
}

}  // namespace

// The callbacks keep a reference to outcome, so it must outlive the returned app.
std::unique_ptr<CLI::App> MakeCommandLine(TCommandLine& outcome) {
    auto format = std::make_shared<THelpFormat>();
    format->SetUsage(ProgramName, MainUsage);
    auto app = std::make_unique<CLI::App>(Description, ProgramName);
    app->formatter(format);
    app->set_help_flag("--help", "Show this help and exit");
    app->set_version_flag("--version", std::string(ProgramName) + " " + PELLMORA_VERSION,
                          "Show the version and exit");
    // One generic lambda serves all the commands: the type of the options it receives selects the
    // alternative of the variant.
    auto choose = [&outcome](auto options) { outcome = std::move(options); };
    const std::vector<CLI::Option*> draftOptions = AddDraftOptions(*app, choose);
    for (CLI::App* command :
         {AddSimulateCommand(*app, *format, choose), AddImportCommand(*app, *format, choose),
          AddBoardCommand(*app, *format, choose)}) {
        // The draft program's options do not combine with a subcommand, so "pellmora --seed 3
        // board LOG" is misuse and the seed is not silently dropped.
        for (CLI::Option* option : draftOptions) command->excludes(option);
    }
    return app;
}

TCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err) {
    // The program's name alone starts the draft program with no option; the
    // parser is not built for it, which would cost start-up time.
    if (argc <= 1) return draft::TStartOptions{};
    // Declared before the app, whose callbacks refer to it, so it is also destroyed after it.
    TCommandLine outcome;
    const std::unique_ptr<CLI::App> app = MakeCommandLine(outcome);
    try {
        app->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return Answer(*app, error, out, err);
    }
    return outcome;
}

}  // namespace cli
