/*
 * Tests readability by really opening the path and closing it at once, keeping only the reason.
 */
#include "cli/regular_file.h"

#include <unistd.h>

namespace cli {

std::optional<std::string> WhyUnreadable(const std::string& path) {
    std::string reason;
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0) return reason;
    ::close(fd);
    return std::nullopt;
}

}  // namespace cli
