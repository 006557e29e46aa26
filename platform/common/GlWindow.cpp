/*
 * Opens an SDL window and creates an OpenGL ES 2 context for it. The steps depend on each other:
 * video has to run before the window is made, and the window must exist before its context. A step
 * that fails throws, and the members made so far are released in reverse order, the context before
 * the window and the window before video.
 */
#include "common/GlWindow.h"

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep some memory in globals, which would count as leaked once they were unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL leaves D-Bus running on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

using namespace engine;

namespace platform {
namespace {

[[noreturn]] void fail(const std::string& what) {
    // SDL keeps the text of its last error, so this has to run before another SDL call can replace
    // it.
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

} // namespace

GlWindow::GlWindow(const std::string& title, PixelSize size, Uint32 flags, const GlAttributes& attributes) {
    if (!m_video.isRunning())
        fail("There is no display to open a window on");

    // SDL picks the pixel format while it creates the window, so attributes set after that would
    // come too late for it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);

    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, flags | SDL_WINDOW_OPENGL));
    if (!m_window)
        fail("The window can't be opened");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        fail("OpenGL ES 2 is not available");
}

} // namespace platform
