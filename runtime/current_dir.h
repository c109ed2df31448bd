#pragma once

#include <string>

namespace runtime {

// The process's current directory as an absolute path, whole. A current
// directory that cannot be read (it was removed, say) ends the program with
// the run-time error report.
std::string CurrentDirectory();

}  // namespace runtime
