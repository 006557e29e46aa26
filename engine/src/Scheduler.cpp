/*
 * Steps the actions and timers of nodes. The scheduler's lists share ownership of each Task, while
 * its node keeps a plain pointer to it. Stopping cuts the link between task and node at once, but
 * the Task stays listed until the end of a step or `clear`, so indices hold while callbacks run.
 */
#include "Scheduler.h"

#include "Motion.h"

#include <utility>

namespace engine {
namespace {

bool isDue(const Task& task) {
    return task.node && task.node->isOnStage() && !task.paused;
}

void stepAction(Task& task, float dt) {
    Motion& motion = task.action->motion();
    // The motion starts on the first step in which the task is due, so it reads the node as it is
    // then.
    if (!std::exchange(task.started, true))
        motion.start(*task.node);
    task.elapsed += dt;
    // The slack keeps rounding in the summed time from costing an extra frame. A motion of 0.5
    // seconds at 0.51 is sought to 0.5.
    const bool last = task.elapsed >= motion.duration() - kTimeSlack;
    motion.seek(task, last ? motion.duration() : task.elapsed, last);
    if (last)
        Scheduler::stop(task);
}

void stepTimer(Task& task, float dt) {
    if (task.delay) {
        task.elapsed += dt;
        if (task.elapsed < *task.delay - kTimeSlack)
            return;
        // Stopped before the callback runs, so its handle already reads as not running there.
        Scheduler::stop(task);
    }
    task.timer(dt);
}

void stopKind(std::vector<Task*>& tasks, bool actions) {
    for (Task* task : tasks) {
        if (task->action.has_value() == actions)
            task->node = nullptr;
    }
    // Erased after the loop, because `Scheduler::stop` would shrink the vector being walked.
    std::erase_if(tasks, [](const Task* task) { return !task->node; });
}

} // namespace

Handle Scheduler::start(Task task) {
    Tasks& list = task.action ? m_actions : m_timers;
    const auto& started = list.emplace_back(std::make_shared<Task>(std::move(task)));
    // The node must not be null. The plain pointer survives growth of the list, which moves only
    // the shared pointers.
    started->node->m_tasks.push_back(started.get());
    return Handle(started);
}

void Scheduler::step(float dt) {
    // What a callback starts waits for the next frame, and may grow the lists meanwhile.
    const std::size_t actions = m_actions.size();
    const std::size_t timers = m_timers.size();
    for (std::size_t i = 0; i < actions; ++i) {
        if (isDue(*m_actions[i]))
            stepAction(*m_actions[i], dt);
    }
    for (std::size_t i = 0; i < timers; ++i) {
        if (isDue(*m_timers[i]))
            stepTimer(*m_timers[i], dt);
    }
    for (Tasks* list : {&m_actions, &m_timers})
        std::erase_if(*list, [](const auto& task) { return !task->node; });
}

void Scheduler::clear() {
    for (Tasks* list : {&m_actions, &m_timers}) {
        for (const auto& task : *list)
            stop(*task);
        list->clear();
    }
}

void Scheduler::stop(Task& task) {
    if (Node* node = std::exchange(task.node, nullptr))
        std::erase(node->m_tasks, &task);
}

void Scheduler::stopActions(Node& node) {
    stopKind(node.m_tasks, true);
}

void Scheduler::stopTimers(Node& node) {
    stopKind(node.m_tasks, false);
}

bool Handle::isRunning() const {
    const auto task = m_task.lock();
    return task && task->node;
}

void Handle::stop() {
    if (const auto task = m_task.lock())
        Scheduler::stop(*task);
}

} // namespace engine
