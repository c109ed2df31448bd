#pragma once

// Opening a file that a command was named to read: only a regular file, and
// never blocking (a FIFO named by mistake cannot hang the open).

#include <optional>
#include <string>

#include "runtime/regular_file.h"

namespace cli {

// Opening such a file: runtime::OpenRegularFile.
using runtime::OpenRegularFile;

// Why path cannot be read that way; nothing when it can.
std::optional<std::string> WhyUnreadable(const std::string& path);

}  // namespace cli
