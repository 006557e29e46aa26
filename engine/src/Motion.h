#pragma once

#include <memory>

namespace engine {

class Node;
struct Task;

/// Durations are floats and frames are sixtieths, so an end this close counts as reached.
inline constexpr double kTimeSlack = 1e-4;

/// The working part of an `Action`. It can be played again and again without allocating.
class Motion {
public:
    explicit Motion(double duration) : m_duration(duration) {}
    virtual ~Motion() = default;

    double duration() const { return m_duration; }
    virtual std::unique_ptr<Motion> clone() const = 0;

    /// Rewinds, and takes the starting point from the node.
    virtual void start(Node& node) = 0;
    /// Shows the state at `time`, which an easing curve may push beyond either end.
    /// `last` is set exactly once, for the final state.
    virtual void seek(Task& task, double time, bool last) = 0;

private:
    double m_duration;
};

} // namespace engine
