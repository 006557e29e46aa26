#pragma once

#include <algorithm>
#include <chrono>

namespace platform {

/// Deals out 60 fixed steps a second, whatever the rate at which it is asked.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr int kStepsPerSecond = 60;
    /// After a longer stall the rest of the time is dropped, and the game doesn't race to make it up.
    static constexpr int kMostStepsAtOnce = 8;

    explicit FramePacer(Time now) : m_nextStep(now) {}

    Time nextStep() const { return m_nextStep; }

    int takeDueSteps(Time now) {
        if (now < m_nextStep)
            return 0;
        const std::int64_t due = (now - m_nextStep) / kInterval + 1;
        m_nextStep += due * kInterval;
        return static_cast<int>(std::min<std::int64_t>(due, kMostStepsAtOnce));
    }

private:
    static constexpr std::chrono::nanoseconds kInterval{1'000'000'000 / kStepsPerSecond};

    Time m_nextStep;
};

} // namespace platform
