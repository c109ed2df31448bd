#include "runtime/text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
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
    buffer_.assign(BufferSize, 0);
    pos_ = length_ = 0;
    physicalEnd_ = ctrlZSeen_ = failed_ = false;

    if (EnsureAvailable(sizeof Bom) && std::memcmp(buffer_.data() + pos_, Bom, sizeof Bom) == 0) {
        pos_ += sizeof Bom;
    }
    return true;
}

bool TTextReader::EnsureAvailable(size_t count) {
    while (length_ - pos_ < count && !physicalEnd_) {
        if (pos_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + pos_, length_ - pos_);
            length_ -= pos_;
            pos_ = 0;
        }
        const ssize_t got = ::read(fd_, buffer_.data() + length_, buffer_.size() - length_);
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
    for (int byte = Get(); byte != EndOfData; byte = Get()) {
        if (byte == CR) {
            if (Peek() == LF) Get();
            break;
        }
        if (byte == LF) break;
        if (line.size() < keep) {
            line.push_back(static_cast<char>(byte));
        } else if (!wholeLine) {
            break;
        }
    }
    if (line.size() > maxBytes) line.resize(unicode::CutBytes(line, maxBytes).size());
    return line;
}

void TTextReader::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    buffer_.clear();
    buffer_.shrink_to_fit();
    if (::close(fd) != 0)
        RunTimeError("cannot close " + path_ + ": " + std::generic_category().message(errno));
}

}  // namespace runtime
