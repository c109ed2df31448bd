#include "runtime/text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>

#include "runtime/regular_file.h"
#include "runtime/run_time_error.h"
#include "unicode/utf8.h"

namespace runtime {

namespace {

constexpr size_t BufferSize = size_t{64} * 1024;
constexpr int CtrlZ = 26;
constexpr int CR = '\r';
constexpr int LF = '\n';
constexpr unsigned char Bom[] = {0xEF, 0xBB, 0xBF};

// Bytes kept beyond maxBytes, so the final cut can take a whole character.
constexpr size_t CharSlack = 3;

}  // namespace

TTextReader::~TTextReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool TTextReader::Open(const std::string& path) {
    if (fd_ >= 0) Close();
    // The file is looked at only once it is open, through the links.
    std::string reason;
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = path;
    // Not cleared first: only what read() put there is looked at.
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(BufferSize);
    pos_ = length_ = 0;
    physicalEnd_ = ctrlZSeen_ = failed_ = false;

    if (EnsureAvailable(sizeof Bom) && std::memcmp(buffer_.get() + pos_, Bom, sizeof Bom) == 0) {
        pos_ += sizeof Bom;
    }
    return true;
}

bool TTextReader::EnsureAvailable(size_t count) {
    while (length_ - pos_ < count && !physicalEnd_) {
        if (pos_ > 0) {
            std::memmove(buffer_.get(), buffer_.get() + pos_, length_ - pos_);
            length_ -= pos_;
            pos_ = 0;
        }
        const ssize_t got = ::read(fd_, buffer_.get() + length_, BufferSize - length_);
        if (got < 0) {
            if (errno == EINTR) continue;
            failed_ = true;
            physicalEnd_ = true;
            break;
        }
        if (got == 0) physicalEnd_ = true;
        length_ += static_cast<size_t>(got);
    }
    return length_ - pos_ >= count;
}

int TTextReader::Peek() {
    if (fd_ < 0 || ctrlZSeen_ || !EnsureAvailable(1)) return EndOfData;
    const auto byte = static_cast<unsigned char>(buffer_[pos_]);
    if (byte == CtrlZ) {
        // The Ctrl-Z itself is not consumed; the flag keeps every later Peek at the end.
        ctrlZSeen_ = true;
        return EndOfData;
    }
    return byte;
}

int TTextReader::Get() {
    const int byte = Peek();
    if (byte != EndOfData) ++pos_;
    return byte;
}

bool TTextReader::AtEnd() {
    return Peek() == EndOfData;
}

std::string TTextReader::ReadLine(size_t maxBytes) {
    return Read(maxBytes, true);
}

std::string TTextReader::ReadLineStart(size_t maxBytes) {
    return Read(maxBytes, false);
}

std::string TTextReader::Read(size_t maxBytes, bool wholeLine) {
    std::string line;
    const size_t keep = maxBytes > SIZE_MAX - CharSlack ? SIZE_MAX : maxBytes + CharSlack;
    // A run of the buffer at a time, up to the line end, a Ctrl-Z or the
    // end of what is buffered.
    while (fd_ >= 0 && !ctrlZSeen_ && EnsureAvailable(1)) {
        const char* begin = buffer_.get() + pos_;
        const char* end = buffer_.get() + length_;
        const char* stop = begin;
        while (stop != end && *stop != CR && *stop != LF && *stop != CtrlZ) ++stop;
        const auto run = static_cast<size_t>(stop - begin);
        const size_t room = keep - line.size();
        if (run > room && !wholeLine) {
            // The byte past what is kept is read, and no more.
            line.append(begin, room);
            pos_ += room + 1;
            break;
        }
        line.append(begin, std::min(run, room));
        pos_ += run;
        if (stop == end) continue;
        if (*stop == CtrlZ) {
            ctrlZSeen_ = true;
            break;
        }
        ++pos_;
        if (*stop == CR && Peek() == LF) ++pos_;
        break;
    }
    if (line.size() > maxBytes) line.resize(unicode::CutBytes(line, maxBytes).size());
    return line;
}

void TTextReader::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    buffer_.reset();
    if (::close(fd) != 0)
        RunTimeError("cannot close " + path_ + ": " + std::generic_category().message(errno));
}

}  // namespace runtime
