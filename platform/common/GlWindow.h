#pragma once

#include "common/Owned.h"
#include "common/SdlSubsystem.h"
#include "engine/Host.h"

namespace platform {

/// A window whose OpenGL ES 2 context is current for as long as it exists.
class GlWindow {
public:
    /// Throws std::runtime_error when there is no display or no OpenGL.
    GlWindow(const std::string& title, engine::PixelSize size, Uint32 flags, const engine::GlAttributes& attributes);

    SDL_Window* handle() const { return m_window.get(); }

private:
    SdlSubsystem m_video{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> m_window;
    Owned<void, SDL_GL_DeleteContext> m_context;
};

} // namespace platform
