#pragma once

// Opening a file that a command was named to read: only a regular file, and
// never blocking (a FIFO named by mistake cannot hang the open).

#include <optional>
#include <string>

namespace cli {

// A descriptor open for reading, in blocking mode, or -1 with reason set:
// the system's reason ("No such file or directory", also for a name with a
// NUL in it), "a directory" or "not a regular file".
int OpenRegularFile(const std::string& path, std::string& reason);

// Why path cannot be read that way; nothing when it can.
std::optional<std::string> WhyUnreadable(const std::string& path);

}  // namespace cli
