#pragma once

// How the program ends, for whoever started it. A plain enum, so that a code
// is the int that main returns.

namespace cli {

enum TExitCode : int {
    ExitSuccess = 0,  // done as asked: a report, a written file, help, File, Exit
    ExitFailure = 1,  // a file unread or unwritten, help that could not be shown
    ExitMisuse = 2,   // a wrong command line, or a terminal that cannot be used
};

}  // namespace cli
