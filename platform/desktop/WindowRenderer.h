#pragma once

#include "common/GlPainter.h"
#include "common/GlWindow.h"

namespace platform {

/// The game's window, which shows a 16:9 view with black bars where it has other proportions.
class WindowRenderer : public engine::Renderer {
public:
    explicit WindowRenderer(Assets assets) : m_assets(std::move(assets)) {}

    /// Throws std::runtime_error when there is no display.
    engine::Size openView(const std::string& name, const engine::GlAttributes& attributes) override;
    int pixelWidth() const override { return viewport().width; }
    void createPage(int page, engine::PixelSize size) override { m_painter->createPage(page, size); }
    void destroyPage(int page) override { m_painter->destroyPage(page); }
    void upload(int page, int left, int top, const engine::Bitmap& bitmap) override {
        m_painter->upload(page, left, top, bitmap);
    }
    std::optional<std::string> capture(const engine::DrawList& list, const std::string& file) override;

    /// A frame is one `draw`, any number of `drawOver`, and `present`.
    void draw(const engine::DrawList& list) override;
    void drawOver(const engine::DrawList& list) { m_painter->paint(list, viewport()); }
    void present() { SDL_GL_SwapWindow(m_window->handle()); }

    bool isMinimised() const;
    void toggleFullScreen();

    /// In the units of mouse events, which on a high-density screen are not pixels.
    engine::Size windowSize() const;
    /// A point of the window, as fractions of the view from its top left.
    engine::Vec2 toViewFraction(engine::Vec2 windowPoint) const;

private:
    engine::PixelSize surfaceSize() const;
    Viewport viewport() const;

    Assets m_assets;
    std::optional<GlWindow> m_window;
    std::optional<GlPainter> m_painter;
};

} // namespace platform
