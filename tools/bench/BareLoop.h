#pragma once

#include "common/GlWindow.h"
#include "engine/DrawList.h"

namespace bench {

/// The yardstick for the renderer: the least that OpenGL needs to blend a frame's quads, in one call
/// from one texture. It has a context of its own, and shares no drawing code with the game.
class BareLoop {
public:
    /// The game's context must be current, and is so again after every call.
    explicit BareLoop(engine::PixelSize size);
    ~BareLoop();

    /// Returns the seconds until the frame was complete.
    double draw(const engine::DrawList& list);

private:
    void leave() const { SDL_GL_MakeCurrent(m_gameWindow, m_gameContext); }

    SDL_Window* m_gameWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext m_gameContext = SDL_GL_GetCurrentContext();
    std::optional<platform::GlWindow> m_window;
    SDL_GLContext m_context = nullptr;
    int m_view = -1;
    std::vector<std::uint16_t> m_indices;
};

} // namespace bench
