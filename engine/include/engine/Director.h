#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class DrawList;

/// How a design size is fitted to a view of other proportions.
enum class ResolutionPolicy {
    NoBorder,    ///< The design size stays and fills the view; the overflow is cropped.
    FixedHeight, ///< The design width follows the view.
    FixedWidth,  ///< The design height follows the view.
};

/// Owns the view and the running scene, and changes scenes.
class Director {
public:
    using CaptureHandler = std::function<void(bool ok, const std::string& path)>;

    bool hasView() const { return m_viewSize.width > 0; }
    void openView(const std::string& name);

    void setDesignSize(Size size, ResolutionPolicy policy);
    Size designSize() const { return m_designSize; }
    /// The part of design space that the view shows.
    Rect visibleRect() const;
    /// The design point at the given fractions of the view, counted from its top left.
    Vec2 toDesign(Vec2 fraction) const;

    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    float frameInterval() const { return m_frameInterval; }

    /// Puts the scene on stage in place of the running one, with no transition.
    void runScene(Ref<Scene> scene);
    /// The same through a fade to black and back, during which no input is delivered.
    /// The old scene stands still, and is shown for the first half.
    void fadeToScene(Ref<Scene> scene, float seconds);
    bool isFading() const { return m_fadeDuration > 0; }

    /// The scene on stage, and the one that is drawn. Either may be null.
    Scene* runningScene() const { return m_scene.get(); }
    Scene* shownScene() const;

    void stopFrames() { m_stopped = true; }
    void startFrames() { m_stopped = false; }

    /// Asks the host to end the game.
    void end() { m_ended = true; }

    /// Saves the frame as a PNG file after the next step.
    void captureScreen(std::string file, CaptureHandler done);

private:
    friend class Runtime;

    struct Capture {
        std::string file;
        CaptureHandler done;
    };

    void advanceFade();
    void draw(DrawList& list) const;

    Size m_viewSize;
    Size m_designSize;
    float m_frameInterval = 1.0f / 60;
    Ref<Scene> m_scene;
    Ref<Scene> m_outgoing;
    float m_fadeDuration = 0;
    double m_fadeElapsed = 0;
    bool m_stopped = false;
    bool m_ended = false;
    std::vector<Capture> m_captures;
};

} // namespace engine
