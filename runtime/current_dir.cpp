/*
 * Uses the error-code overload, so a failed lookup ends in RunTimeError's report and not in a
 * thrown filesystem_error.
 */
#include "runtime/current_dir.h"

#include <filesystem>
#include <system_error>

#include "runtime/run_time_error.h"

namespace runtime {

std::string CurrentDirectory() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    if (error) RunTimeError("cannot read the current directory: " + error.message());
    return path.string();
}

}  // namespace runtime
