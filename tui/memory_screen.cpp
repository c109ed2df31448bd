/*
 * Lets a test and the program under test take turns, with one mutex and one condition variable
 * between their two threads. Send, Advance and Resize add work under the lock, wake the program
 * and then block in WaitIdle. WaitEvent uses that work up, queued events before time, and parks
 * once nothing is left, which lets WaitIdle return. Flush keeps a copy of the picture for the
 * reading methods.
 */
#include "tui/memory_screen.h"

#include <algorithm>

namespace tui {

TMemoryScreen::TMemoryScreen(int width, int height, ScreenMode mode)
    : ScreenSize{width, height}, ModeValue(mode) {}

TPoint TMemoryScreen::Size() const {
    std::lock_guard<std::mutex> guard(Lock);
    return ScreenSize;
}

void TMemoryScreen::Flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible) {
    std::lock_guard<std::mutex> guard(Lock);
    ShownWidth = buffer.Width();
    ShownHeight = buffer.Height();
    Shown.resize(static_cast<size_t>(ShownWidth) * ShownHeight);
    for (int y = 0; y < ShownHeight; ++y) {
        for (int x = 0; x < ShownWidth; ++x)
            Shown[static_cast<size_t>(y) * ShownWidth + x] = buffer.At(x, y);
    }
    ShownCursor = cursor;
    ShownCursorVisible = cursorVisible;
    ++Flushes;
}

bool TMemoryScreen::WaitEvent(TEvent& event, int timeoutMs) {
    std::unique_lock<std::mutex> guard(Lock);
    // Runs with the lock held. Closing is tested before the queue, so a closed screen throws even
    // while events are still waiting.
    auto take = [&]() -> bool {
        if (Closing) throw TScreenClosed{};
        if (!Queue.empty()) {
            event = Queue.front();
            Queue.pop_front();
            return true;
        }
        return false;
    };
    if (take()) return true;
    // A wait of zero is a plain poll: it never parks, moves no time and leaves LastWait alone.
    if (timeoutMs == 0) return false;
    LastWait = timeoutMs;
    if (Budget <= 0 && !SizeChanged) {
        Parked = true;
        // WaitIdle sleeps on the same condition variable, so it has to be told that the program
        // has parked.
        Changed.notify_all();
        Changed.wait(guard, [&] { return Closing || !Queue.empty() || Budget > 0 || SizeChanged; });
        Parked = false;
        if (take()) return true;
    }
    // A resize ends the wait with no event and, when no time was given, with the clock unmoved.
    SizeChanged = false;
    if (Budget > 0) {
        // A wait with no limit lets all the time given pass at once.
        int64_t step = timeoutMs < 0 ? Budget : std::min<int64_t>(Budget, timeoutMs);
        // After Advance(250), waits of 100 move the clock by 100, 100 and 50, and the next one
        // parks.
        Now += step;
        Budget -= step;
    }
    return false;
}

int64_t TMemoryScreen::NowMs() const {
    std::lock_guard<std::mutex> guard(Lock);
    return Now;
}

void TMemoryScreen::Send(const std::vector<TEvent>& events) {
    {
        std::lock_guard<std::mutex> guard(Lock);
        for (const TEvent& e : events) Queue.push_back(e);
        Parked = false;
    }
    Changed.notify_all();
    WaitIdle();
}

void TMemoryScreen::Advance(int64_t ms) {
    {
        std::lock_guard<std::mutex> guard(Lock);
        Budget += ms;
        Parked = false;
    }
    Changed.notify_all();
    WaitIdle();
}

void TMemoryScreen::Resize(int width, int height) {
    {
        std::lock_guard<std::mutex> guard(Lock);
        ScreenSize = {width, height};
        SizeChanged = true;
        Parked = false;
    }
    Changed.notify_all();
    WaitIdle();
}

void TMemoryScreen::WaitIdle() {
    std::unique_lock<std::mutex> guard(Lock);
    // Done is needed here because a program that has ended never parks again.
    Changed.wait(guard,
                 [&] { return Done || (Parked && Queue.empty() && Budget == 0 && !SizeChanged); });
}

// Does not wait: the program throws from the wait it is parked in, or from its next WaitEvent.
void TMemoryScreen::Close() {
    {
        std::lock_guard<std::mutex> guard(Lock);
        Closing = true;
    }
    Changed.notify_all();
}

void TMemoryScreen::MarkFinished() {
    {
        std::lock_guard<std::mutex> guard(Lock);
        Done = true;
    }
    Changed.notify_all();
}

bool TMemoryScreen::Finished() const {
    std::lock_guard<std::mutex> guard(Lock);
    return Done;
}

TCell TMemoryScreen::At(int x, int y) const {
    std::lock_guard<std::mutex> guard(Lock);
    // Before the first flush both sizes are zero, so every place reads as a blank.
    if (x < 0 || y < 0 || x >= ShownWidth || y >= ShownHeight) return TCell{U' ', 0};
    return Shown[static_cast<size_t>(y) * ShownWidth + x];
}

TPoint TMemoryScreen::CursorPos() const {
    std::lock_guard<std::mutex> guard(Lock);
    return ShownCursor;
}

bool TMemoryScreen::CursorVisible() const {
    std::lock_guard<std::mutex> guard(Lock);
    return ShownCursorVisible;
}

int TMemoryScreen::LastWaitMs() const {
    std::lock_guard<std::mutex> guard(Lock);
    return LastWait;
}

int TMemoryScreen::FlushCount() const {
    std::lock_guard<std::mutex> guard(Lock);
    return Flushes;
}

}  // namespace tui
