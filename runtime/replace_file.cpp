#include "runtime/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace runtime {

namespace {

int WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// Moves temp to target unless target exists. A hard link claims the name
// atomically; on a file system without hard links the check and the rename
// are two steps.
int RenameKeeping(const std::string& temp, const std::string& target) {
    if (::link(temp.c_str(), target.c_str()) == 0) {
        ::unlink(temp.c_str());
        return 0;
    }
    const int error = errno;
    if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != EMLINK) return error;
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) return EEXIST;
    return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

int ReplaceFile(const std::string& target, std::string_view content, TExistingFile existing) {
    const std::string temp = target + ".tmp" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = 0;
    // A file that takes the place of another keeps its permissions, so a
    // settings file the user made private stays private.
    struct stat old {};
    if (existing == TExistingFile::Replace && ::stat(target.c_str(), &old) == 0 &&
        S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0) error = WriteAll(fd, content);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) {
        if (existing == TExistingFile::Keep) {
            error = RenameKeeping(temp, target);
        } else if (::rename(temp.c_str(), target.c_str()) != 0) {
            error = errno;
        }
    }
    if (error != 0) ::unlink(temp.c_str());
    return error;
}

}  // namespace runtime
