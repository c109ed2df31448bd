#pragma once

// Writing a whole file safely: the content goes to a new, unnamed file in
// the target's directory (so it can take its place without crossing file
// systems), is flushed to disk and only then given the target's name. The
// target thus holds either its old content or the new one, whole, whatever
// fails on the way, and a write that fails or is killed leaves no file
// behind. A target that is a symlink is written through its links (the new
// file beside the file they lead to); only a regular file, or no file at
// all, is ever replaced.

#include <string>
#include <string_view>

namespace runtime {

enum class TExistingFile {
    Replace,  // the new file takes the place of one already there
    Keep,     // anything already there is left as it is, and the write fails with EEXIST
};

// The failure of a target that is neither a regular file nor a directory
// (a FIFO, a device, a socket); a directory fails with EISDIR.
inline constexpr int NotRegularFile = -1;

// 0 when the file is written, else NotRegularFile or the errno of the step
// that failed (EFBIG for a file past the size limit, when SIGXFSZ is
// ignored).
int ReplaceFile(const std::string& target, std::string_view content,
                TExistingFile existing = TExistingFile::Replace);

// What a failure of ReplaceFile says: "not a regular file" or the system's text.
std::string ReplaceFileError(int error);

}  // namespace runtime
