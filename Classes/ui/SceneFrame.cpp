/*
 * Runs a scene's step every frame and, once a next scene is set, empties this one and fades over.
 */
#include "ui/SceneFrame.h"

#include "engine/Director.h"
#include "engine/Services.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1;

} // namespace

void SceneFrame::startMainRoop() {
    everyFrame([this](float dt) { mainRoop(dt); });
}

void SceneFrame::roopEnd() {
    if (!isLeaving())
        return;
    // With the wait at 5, six calls only count, from 0 to 6.
    if (m_nNextCount <= m_nNextWait) {
        ++m_nNextCount;
        return;
    }
    release();
    director().fadeToScene(createSceneFor(m_nNextScene), kFadeSeconds);
}

void SceneFrame::release() {
    stopTimers();
    removeButtons();
    removeChildren();
}
