#pragma once

// TTextReader reads a text file line by line under the program's text-file
// rules:
// - a line ends at CR LF, at CR alone or at LF alone;
// - a Ctrl-Z character (code 26) or the physical end ends the file, and
//   nothing after a Ctrl-Z is read;
// - the last line needs no line end, and a file that ends right after a line
//   end has no further (empty) line; two line ends in a row make an empty line;
// - a UTF-8 byte-order mark at the very start of the file is skipped.
//
// Only regular files are read (symlinks resolved), and opening never blocks:
// a FIFO, a device or a directory cannot be opened. A read that fails ends
// the reading as the physical end does, and Failed() tells it apart; what
// that means is the caller's to decide. A close that fails ends the program
// with the run-time error report.

#include <cstddef>
#include <memory>
#include <string>

namespace runtime {

class TTextReader {
  public:
    TTextReader() = default;
    ~TTextReader();
    TTextReader(const TTextReader&) = delete;
    TTextReader& operator=(const TTextReader&) = delete;

    // Opens path for reading. False when it cannot be opened: it does not
    // exist (a name with a NUL in it never does), may not be read, or is no
    // regular file.
    bool Open(const std::string& path);

    // True once a read has failed since Open (an I/O error).
    bool Failed() const { return failed_; }

    // True when nothing more is to be read: the physical end or a Ctrl-Z.
    bool AtEnd();

    // Reads the next line and its line end. Keeps the longest run of whole
    // characters from its start that takes at most maxBytes bytes; the rest
    // of the line is skipped. Gives an empty text once AtEnd is true.
    std::string ReadLine(size_t maxBytes);

    // Reads the next line as ReadLine does, but a line longer than it keeps
    // is read no further than that: for a caller that reads nothing after
    // such a line, so a huge file with no line end is not read to its end.
    std::string ReadLineStart(size_t maxBytes);

    // Closes the file; the destructor closes it too if still open.
    void Close();

  private:
    static constexpr int EndOfData = -1;

    std::string Read(size_t maxBytes, bool wholeLine);
    int Peek();
    int Get();
    bool EnsureAvailable(size_t count);

    int fd_ = -1;
    std::string path_;
    std::unique_ptr<char[]> buffer_;
    size_t pos_ = 0;
    size_t length_ = 0;
    bool physicalEnd_ = false;
    bool ctrlZSeen_ = false;
    bool failed_ = false;
};

}  // namespace runtime
