#pragma once

// Opening a file without ever blocking on it: a FIFO or a device named by
// mistake cannot hang the open. The player file, the settings file, the
// rankings export and the pick log all open this way.

#include <sys/stat.h>

#include <string>

namespace runtime {

// Opens path with flags (and mode, for O_CREAT) and O_NONBLOCK, so that the
// open returns at once whatever the file is, then clears O_NONBLOCK for the
// reads or writes; info receives what fstat says of it. A descriptor, or -1
// with errno set (ENOENT for a name with a NUL in it, which no file has).
int OpenWithoutBlocking(const std::string& path, int flags, struct stat& info, mode_t mode = 0);

// A regular file (through its links) open for reading, or -1 with reason
// set: the system's reason ("No such file or directory"), "a directory" or
// "not a regular file".
int OpenRegularFile(const std::string& path, std::string& reason);

}  // namespace runtime
