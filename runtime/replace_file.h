#pragma once

// Writing a whole file safely: the content goes to a new file beside the
// target (the same directory, so the rename cannot cross file systems), is
// flushed to disk and then renamed to the target. The target thus holds
// either its old content or the new one, whole, whatever fails on the way;
// the temporary file is removed on every failure.

#include <string>
#include <string_view>

namespace runtime {

enum class TExistingFile {
    Replace,  // the new file takes the place of one already there
    Keep,     // one already there is left as it is, and the write fails with EEXIST
};

// 0 when the file is written, else the errno of the step that failed.
int ReplaceFile(const std::string& target, std::string_view content,
                TExistingFile existing = TExistingFile::Replace);

}  // namespace runtime
