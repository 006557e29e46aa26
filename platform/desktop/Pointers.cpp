/*
 * Turns SDL's mouse and finger events into touches for the runtime. Both kinds meet in `deliver`
 * as points in window units, which become a fraction of the view and then design coordinates.
 */
#include "desktop/Pointers.h"

#include "engine/Director.h"
#include "engine/Services.h"

using namespace engine;

namespace platform {
namespace {

/// Fingers count from 1.
constexpr int kMouseId = 0;

} // namespace

void Pointers::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            deliver(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, kMouseId,
                    {event.button.x, event.button.y});
        break;
    case SDL_MOUSEMOTION:
        // Movement counts only with the left button held, as a finger has no hovering.
        if (event.motion.state & SDL_BUTTON_LMASK)
            deliver(TouchPhase::Moved, kMouseId, {event.motion.x, event.motion.y});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    }
}

void Pointers::handleFinger(const SDL_TouchFingerEvent& finger) {
    const std::pair key{finger.touchId, finger.fingerId};
    // The counter rises with each press, so an id isn't used again after its finger lifts.
    if (finger.type == SDL_FINGERDOWN)
        m_fingerIds.try_emplace(key, ++m_lastFingerId);
    const auto known = m_fingerIds.find(key);
    // A finger whose press wasn't seen has no id, and its events are dropped.
    if (known == m_fingerIds.end())
        return;

    const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                           : TouchPhase::Moved;
    const Size window = m_window.windowSize();
    // SDL gives finger positions as fractions of the window: 0.5 in a window 1280 wide becomes
    // 640, in the same units as the mouse.
    deliver(phase, known->second, {finger.x * window.width, finger.y * window.height});
    // The entry goes only after the delivery, which still reads the id from it.
    if (phase == TouchPhase::Ended)
        m_fingerIds.erase(known);
}

void Pointers::deliver(TouchPhase phase, int id, Vec2 windowPoint) {
    // The view spans 0 to 1 both ways, so a point in the bars falls outside that range.
    const Vec2 fraction = m_window.toViewFraction(windowPoint);
    // A touch may wander into the bars, but it can't begin there.
    if (phase == TouchPhase::Began && !Rect{0, 0, 1, 1}.contains(fraction))
        return;
    const Touch touch{id, director().toDesign(fraction)};
    m_runtime.touch(phase, {&touch, 1});
}

} // namespace platform
