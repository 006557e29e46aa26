/*
 * Opens the game's window and fits a 16:9 view into whatever size the player gives it. openView()
 * must succeed before anything else is called, since it fills the optional window and painter that
 * the other methods dereference. viewport() is worked out afresh from the drawable size on each
 * call, so a resize or a switch to full screen needs no bookkeeping. Drawing, captures and
 * toViewFraction() all go by it, which keeps touches aligned with the picture.
 */
#include "desktop/WindowRenderer.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace platform {
namespace {

constexpr PixelSize kFirstSize{1280, 720};
constexpr PixelSize kSmallestSize{320, 180};

/// With no display SDL falls back on drivers that show nothing, which nobody wants unless they ask.
bool fellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An empty hint counts as not asked, the same as an unset one.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

} // namespace

Size WindowRenderer::openView(const std::string& name, const GlAttributes& attributes) {
    // Without this SDL would also report a finger as a mouse, and Pointers, which listens to both,
    // would see one touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const SdlSubsystem video(SDL_INIT_VIDEO);
    // isRunning() has to be tested first: without a video driver SDL_GetCurrentVideoDriver()
    // returns null, from which no string_view may be made.
    if (!video.isRunning() || fellBackOnInvisibleDriver())
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session.");

    m_window.emplace(name, kFirstSize, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, attributes);
    m_painter.emplace(m_assets);
    SDL_SetWindowMinimumSize(m_window->handle(), kSmallestSize.width, kSmallestSize.height);
    SDL_GL_SetSwapInterval(1);
    // An input method would otherwise take Escape for itself.
    SDL_StopTextInput();
    // The view keeps this size for good; a resized window changes the viewport instead.
    return {kFirstSize.width, kFirstSize.height};
}

void WindowRenderer::draw(const DrawList& list) {
    m_painter->clear();
    drawOver(list);
}

// Takes the size of the viewport, so the black bars are not in the picture.
std::optional<std::string> WindowRenderer::capture(const DrawList& list, const std::string& file) {
    const Viewport view = viewport();
    return m_painter->capture(list, {view.width, view.height}, file);
}

bool WindowRenderer::isMinimised() const {
    return SDL_GetWindowFlags(m_window->handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void WindowRenderer::toggleFullScreen() {
    const bool isFull = SDL_GetWindowFlags(m_window->handle()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_window->handle(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Size WindowRenderer::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window->handle(), &width, &height);
    // At least 1, because toViewFraction() divides by it.
    return {std::max(width, 1), std::max(height, 1)};
}

PixelSize WindowRenderer::surfaceSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window->handle(), &size.width, &size.height);
    return size;
}

Viewport WindowRenderer::viewport() const {
    const PixelSize surface = surfaceSize();
    // The side that is too long gives way. A surface of 1920x1200 allows a width of 2133, so 1920
    // stays, and the height becomes 1080, with bars of 60 above and below.
    const int width = std::max(1, std::min(surface.width, surface.height * kFirstSize.width / kFirstSize.height));
    const int height = std::max(1, std::min(surface.height, surface.width * kFirstSize.height / kFirstSize.width));
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

// Goes from window units to pixels, then to fractions. A point on a bar gives a value below 0 or
// above 1.
Vec2 WindowRenderer::toViewFraction(Vec2 windowPoint) const {
    const Size window = windowSize();
    const PixelSize surface = surfaceSize();
    const Viewport view = viewport();
    const Vec2 pixel{windowPoint.x * surface.width / window.width, windowPoint.y * surface.height / window.height};
    // OpenGL counts the viewport's y from the bottom, but window points count from the top. The
    // two bars differ by a pixel when the spare height is odd: 439 leaves 219 below and 220 above.
    const int barAbove = surface.height - view.y - view.height;
    return {(pixel.x - view.x) / view.width, (pixel.y - barAbove) / view.height};
}

} // namespace platform
