#pragma once

#include "desktop/WindowRenderer.h"
#include "engine/Runtime.h"

#include <map>

namespace platform {

/// Turns the left mouse button and real fingers into the game's touches.
class Pointers {
public:
    Pointers(const WindowRenderer& window, engine::Runtime& runtime) : m_window(window), m_runtime(runtime) {}

    /// Ignores events of other kinds.
    void handle(const SDL_Event& event);

private:
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void deliver(engine::TouchPhase phase, int id, engine::Vec2 windowPoint);

    const WindowRenderer& m_window;
    engine::Runtime& m_runtime;
    /// The system's ids are wide, and only unique within a device.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> m_fingerIds;
    int m_lastFingerId = 0;
};

} // namespace platform
