// Turns real time into game frames for the desktop host: 60 a second, whatever the display's refresh rate.
#pragma once

#include <algorithm>
#include <chrono>

namespace host {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

    /// After a longer stall the game carries on from where it was, rather than rush to make up the time.
    static constexpr int kMostFramesAtOnce = 4;

    explicit FrameClock(Clock::time_point now) : next_(now) {}

    /// How many frames to run now. They count as run.
    int takeDueFrames(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / kFrame + 1;
        next_ += due * kFrame;
        return static_cast<int>(std::min<decltype(+due)>(due, kMostFramesAtOnce));
    }

    Clock::time_point nextFrame() const { return next_; }

private:
    Clock::time_point next_;
};

}  // namespace host
