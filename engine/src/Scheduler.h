#pragma once

#include "engine/Node.h"

#include <optional>

namespace engine {

/// An action or a timer of one node.
struct Task {
    /// Null once it has ended or been stopped.
    Node* node = nullptr;
    std::optional<Action> action{};
    std::function<void(float)> timer{};
    /// For a timer that fires once; the others fire every frame.
    std::optional<float> delay{};
    double elapsed = 0;
    bool started = false;
    bool paused = false;
};

/// Steps all actions and then all timers, each in the order they were started.
class Scheduler {
public:
    ~Scheduler() { clear(); }

    Handle start(Task task);
    void step(float dt);
    void clear();

    /// The task's closures outlive this call, so a callback may stop its own task.
    static void stop(Task& task);
    static void stopActions(Node& node);
    static void stopTimers(Node& node);

private:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    Tasks m_actions;
    Tasks m_timers;
};

} // namespace engine
