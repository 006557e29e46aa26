#pragma once

#include "engine/Host.h"
#include "engine/Input.h"

#include <memory>

namespace engine {

class DrawList;
struct Context;

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual GlAttributes glAttributes() const { return {}; }
    /// Opens the view and runs the first scene; false ends the game.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

/// The engine, as a host sees it. While it exists, the functions of Services.h lead to it.
/// The flushes that the game asks for during one of its calls are committed once, as it returns.
class Runtime {
public:
    explicit Runtime(const Host& host);
    /// The orderly end: the scene leaves the stage, the application goes, the store is flushed.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    bool launch(std::unique_ptr<Application> application);

    /// Advances the game by one frame interval, unless the director is stopped.
    void step();
    /// Brings the renderer's pages up to date and lists the current frame for it.
    const DrawList& prepareFrame();

    /// Touches that make no sense (a second beginning, an end without one) are dropped.
    void touch(TouchPhase phase, Touches touches);
    void releaseKey(Key key);

    /// Cancels the touches in progress, tells the application and flushes the store.
    /// Neither does anything when the game is already there.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return m_inBackground; }

    /// The game has asked to end.
    bool hasEnded() const;

private:
    std::unique_ptr<Context> m_context;
    std::unique_ptr<Application> m_application;
    bool m_inBackground = false;
};

/// Whether a runtime exists, for entries that the platform may call at any time.
bool isRunning();

} // namespace engine
