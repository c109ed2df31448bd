#include "tui/wakeup.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace tui {

TWakeup::TWakeup() : Descriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (Descriptor < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

TWakeup::~TWakeup() {
    close(Descriptor);
}

void TWakeup::Signal() {
    uint64_t one = 1;
    // A full counter (EAGAIN) already wakes the loop; nothing else can fail.
    while (write(Descriptor, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

bool TWakeup::Take() {
    uint64_t count = 0;
    for (;;) {
        if (read(Descriptor, &count, sizeof count) == sizeof count) return true;
        if (errno != EINTR) return false;
    }
}

}  // namespace tui
