// The actions that are made of other actions.

#include "engine/Action.h"

#include "Motion.h"
#include "Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

double totalDuration(const std::vector<Action>& steps) {
    double total = 0;
    for (const Action& step : steps)
        total += step.motion().duration();
    return total;
}

double longestDuration(const std::vector<Action>& parts) {
    double longest = 0;
    for (const Action& part : parts)
        longest = std::max(longest, part.motion().duration());
    return longest;
}

/// Steps one after another, `count` in all, going round the list as often as that takes.
class Sequence final : public Motion {
public:
    Sequence(std::vector<Action> steps, double duration, std::size_t count)
        : Motion(duration), m_steps(std::move(steps)), m_count(count) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Sequence>(*this); }

    void start(Node&) override {
        m_index = 0;
        m_stepStart = 0;
        m_stepStarted = false;
    }

    void seek(Task& task, double time, bool last) override {
        // A callback in one step may have stopped the task, and the steps after it must not run.
        while (m_index < m_count && task.node) {
            Motion& step = m_steps[m_index % m_steps.size()].motion();
            if (!std::exchange(m_stepStarted, true))
                step.start(*task.node);
            // A curve may take the time below zero, which must not hold an instant step open.
            if (!last && std::max(time, 0.0) < m_stepStart + step.duration() - kTimeSlack)
                return step.seek(task, time - m_stepStart, false);
            step.seek(task, step.duration(), true);
            m_stepStart += step.duration();
            m_stepStarted = false;
            ++m_index;
        }
    }

private:
    std::vector<Action> m_steps;
    std::size_t m_count;
    std::size_t m_index = 0;
    double m_stepStart = 0;
    bool m_stepStarted = false;
};

class Together final : public Motion {
public:
    explicit Together(std::vector<Action> parts)
        : Motion(longestDuration(parts)), m_parts(std::move(parts)), m_done(m_parts.size()) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Together>(*this); }

    void start(Node& node) override {
        m_done.assign(m_parts.size(), false);
        for (const Action& part : m_parts)
            part.motion().start(node);
    }

    void seek(Task& task, double time, bool last) override {
        for (std::size_t i = 0; i < m_parts.size() && task.node; ++i) {
            if (m_done[i])
                continue;
            Motion& part = m_parts[i].motion();
            // The longest parts stay open, so that they follow a curve that overshoots and returns.
            const bool over = part.duration() < duration() && std::max(time, 0.0) >= part.duration() - kTimeSlack;
            m_done[i] = last || over;
            part.seek(task, m_done[i] ? part.duration() : time, m_done[i]);
        }
    }

private:
    std::vector<Action> m_parts;
    std::vector<bool> m_done;
};

} // namespace

Action::Action(std::unique_ptr<Motion> motion) : m_motion(std::move(motion)) {}
Action::Action(const Action& other) : m_motion(other.m_motion->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept {
    m_motion = std::move(other.m_motion);
    return *this;
}

float Action::duration() const {
    return static_cast<float>(m_motion->duration());
}

Action sequence(std::vector<Action> steps) {
    const double duration = totalDuration(steps);
    const std::size_t count = steps.size();
    return Action(std::make_unique<Sequence>(std::move(steps), duration, count));
}

Action together(std::vector<Action> parts) {
    return Action(std::make_unique<Together>(std::move(parts)));
}

Action repeat(int times, Action action) {
    if (times <= 0)
        return wait(0);
    const double duration = action.motion().duration() * times;
    return Action(std::make_unique<Sequence>(std::vector{std::move(action)}, duration, times));
}

Action forever(Action action) {
    // A round that takes no time would never let the frame end.
    if (action.motion().duration() <= 0)
        return action;
    constexpr auto kAlways = std::numeric_limits<std::size_t>::max();
    return Action(std::make_unique<Sequence>(std::vector{std::move(action)}, kEndless, kAlways));
}

} // namespace engine
