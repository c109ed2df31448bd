#include "runtime/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace runtime {

namespace {

namespace fs = std::filesystem;

constexpr int MaxLinks = 40;  // as many as the system follows in one path

// Replaces path by the file a write of it lands on: path itself, or, for a
// symlink, the file its chain of links names, whether that exists yet or
// not. 0, or why nothing may be written there.
int FollowLinks(fs::path& path) {
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
        if (S_ISREG(info.st_mode)) return 0;
        if (S_ISDIR(info.st_mode)) return EISDIR;
        if (!S_ISLNK(info.st_mode)) return NotRegularFile;
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return error.value();
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return ELOOP;
}

std::string TempNameFor(const std::string& target) {
    return target + ".tmp" + std::to_string(::getpid());
}

// The new file while it is written: its descriptor, and its name while it
// has one.
struct TNewFile {
    int Fd = -1;
    std::string TempName;

    ~TNewFile() {
        if (Fd >= 0) ::close(Fd);
        if (!TempName.empty()) ::unlink(TempName.c_str());
    }
};

int OpenNewFile(const fs::path& dir, const std::string& target, TNewFile& file) {
    // An unnamed file (O_TMPFILE) has no name until it is whole, so a kill
    // during the write leaves nothing behind: the system drops the file with
    // its last descriptor.
    file.Fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (file.Fd >= 0) return 0;
    // File systems without unnamed files (FAT, some network file systems)
    // refuse with EOPNOTSUPP, kernels older than 3.11 with EISDIR or EINVAL:
    // there the content goes to a named temporary file, which is removed on
    // every failure the program lives through.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    file.TempName = TempNameFor(target);
    ::unlink(file.TempName.c_str());
    file.Fd = ::open(file.TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.Fd >= 0) return 0;
    file.TempName.clear();
    return errno;
}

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

// Gives the unnamed file open as fd the name, which must be free.
int LinkUnnamed(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
    // Without /proc, a process that may open files by descriptor
    // (CAP_DAC_READ_SEARCH) can still name it.
    if (error == ENOENT && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return error;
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

// Gives the whole, synced file the target's name.
int Publish(TNewFile& file, const std::string& target, TExistingFile existing) {
    if (file.TempName.empty()) {
        const int error = LinkUnnamed(file.Fd, target);
        if (error != EEXIST || existing == TExistingFile::Keep) return error;
        // A link cannot take the place of a file, a rename can: the file
        // gets a name beside the target for the moment between the two.
        file.TempName = TempNameFor(target);
        ::unlink(file.TempName.c_str());
        if (const int linked = LinkUnnamed(file.Fd, file.TempName); linked != 0) {
            file.TempName.clear();
            return linked;
        }
    } else if (existing == TExistingFile::Keep) {
        const int error = RenameKeeping(file.TempName, target);
        if (error == 0) file.TempName.clear();
        return error;
    }
    if (::rename(file.TempName.c_str(), target.c_str()) != 0) return errno;
    file.TempName.clear();
    return 0;
}

}  // namespace

int ReplaceFile(const std::string& target, std::string_view content, TExistingFile existing) {
    // Anything already there is kept, links too: no need to follow them.
    fs::path path = target;
    if (existing == TExistingFile::Replace) {
        if (const int error = FollowLinks(path); error != 0) return error;
    }
    const std::string name = path.string();
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");

    TNewFile file;
    if (const int error = OpenNewFile(dir, name, file); error != 0) return error;
    // A file that takes the place of another keeps its permissions, so a
    // settings file the user made private stays private.
    struct stat old {};
    if (existing == TExistingFile::Replace && ::stat(name.c_str(), &old) == 0 &&
        S_ISREG(old.st_mode) && ::fchmod(file.Fd, old.st_mode & 07777) != 0) {
        return errno;
    }
    // A file past the size limit fails here with EFBIG, where SIGXFSZ is
    // ignored; what was written goes with the file.
    if (const int error = WriteAll(file.Fd, content); error != 0) return error;
    if (::fsync(file.Fd) != 0) return errno;
    // Once named, the file is whole on disk (fsync said so), whatever its
    // close will say.
    return Publish(file, name, existing);
}

std::string ReplaceFileError(int error) {
    return error == NotRegularFile ? "not a regular file" : std::generic_category().message(error);
}

}  // namespace runtime
