/*
 * Opens files without waiting on them; OpenRegularFile builds on OpenWithoutBlocking and judges
 * the file type from the open descriptor, so a path that changes meanwhile cannot mislead it.
 */
#include "runtime/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace runtime {

int OpenWithoutBlocking(const std::string& path, int flags, struct stat& info, mode_t mode) {
    // No file's name holds a NUL: the system would end the name there.
    if (path.find('\0') != std::string::npos) {
        errno = ENOENT;
        return -1;
    }
    // O_NOCTTY keeps a terminal device named by path from becoming the process's controlling
    // terminal.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
    if (fd < 0) return -1;
    const int now = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || now < 0 || ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK) != 0) {
        // close may overwrite errno, so the first failure is saved across it for the caller.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int OpenRegularFile(const std::string& path, std::string& reason) {
    struct stat info {};
    const int fd = OpenWithoutBlocking(path, O_RDONLY, info);
    if (fd < 0) {
        reason = std::generic_category().message(errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? "a directory" : "not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace runtime
