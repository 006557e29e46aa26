#pragma once

#include "core/Helpers.h"
#include "ui/TouchFrame.h"

enum class SceneCode { None, Ranch, WorldMap, Intro, Title, Battle };

/// Builds the scene of a code, music and all.
engine::Ref<engine::Scene> createSceneFor(SceneCode code);

/// Wraps a new layer of type `T` in a scene: the body of every `createScene`.
template <class T>
engine::Ref<engine::Scene> sceneWith() {
    setGlviewType(GlviewType::FixedWidth);
    auto scene = std::make_shared<engine::Scene>();
    scene->add(T::create());
    return scene;
}

/// The base of the five scenes: a step that runs every frame, and the hand-over to the next scene.
class SceneFrame : public TouchFrame {
public:
    SceneFrame() { m_bTouch = true; }

    bool isLeaving() const { return m_nNextScene != SceneCode::None; }

    /// Set this to leave. The change follows in the seventh frame.
    SceneCode m_nNextScene = SceneCode::None;
    int m_nNextCount = 0;
    int m_nNextWait = 5;

protected:
    /// Starts calling `mainRoop`, whose last step is `roopEnd`.
    void startMainRoop();
    virtual void mainRoop(float dt) = 0;
    void roopEnd();

    /// Ends the scene's timers and empties it. Overrides do their own part first.
    virtual void release();

    bool takesNewTouch() const override { return !isLeaving() && takesTouch(); }
};
