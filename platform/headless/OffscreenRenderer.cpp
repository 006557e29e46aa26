/*
 * Draws with GlPainter into a hidden window of fixed size. The page, drawing and picture methods
 * all go through painter(), which creates the window and then the painter on first use, so a run
 * that draws nothing needs no OpenGL.
 */
#include "headless/OffscreenRenderer.h"

#include "common/GlPainter.h"
#include "common/GlWindow.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace platform {

OffscreenRenderer::OffscreenRenderer(Assets assets, PixelSize size) : m_assets(std::move(assets)), m_size(size) {}

// Defined here because the unique_ptrs need the complete GlPainter and GlWindow, which the header
// only declares.
OffscreenRenderer::~OffscreenRenderer() = default;

GlPainter& OffscreenRenderer::painter() {
    if (!m_window) {
        // The override priority beats an SDL_VIDEODRIVER in the environment. It has to be set
        // before the window starts SDL's video.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        m_window = std::make_unique<GlWindow>("", m_size, SDL_WINDOW_HIDDEN, GlAttributes{});
    }
    // Tested apart from the window, so that if this throws, the next call tries again with the
    // window it has.
    if (!m_painter)
        m_painter = std::make_unique<GlPainter>(m_assets);
    return *m_painter;
}

void OffscreenRenderer::createPage(int page, PixelSize size) {
    painter().createPage(page, size);
}

void OffscreenRenderer::destroyPage(int page) {
    painter().destroyPage(page);
}

void OffscreenRenderer::upload(int page, int left, int top, const Bitmap& bitmap) {
    painter().upload(page, left, top, bitmap);
}

void OffscreenRenderer::draw(const DrawList& list) {
    painter().clear();
    painter().paint(list, {0, 0, m_size.width, m_size.height});
    // Blocks until OpenGL has carried out the commands.
    glFinish();
}

std::optional<std::string> OffscreenRenderer::capture(const DrawList& list, const std::string& file) {
    return painter().capture(list, m_size, file);
}

Bitmap OffscreenRenderer::snapshot(const DrawList& list) {
    return painter().snapshot(list, m_size);
}

} // namespace platform
