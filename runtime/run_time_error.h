#pragma once

// The report that ends the program when something it cannot carry on without
// fails: a read or close of a file it opened, the settings file's directory
// vanishing, memory running out.

#include <functional>
#include <string_view>

namespace runtime {

// Runs the installed terminal restorer, prints "pellmora: <what>" as one line
// to standard error and ends the process with exit code 1.
[[noreturn]] void RunTimeError(std::string_view what);

// Installs what puts the terminal back into its normal mode; the application
// installs it once the screen is set up. It runs at most once per report.
void SetTerminalRestorer(std::function<void()> restorer);

// Makes a failed memory allocation end the program through RunTimeError.
void InstallMemoryErrorReport();

}  // namespace runtime
