#pragma once

#include "common/Assets.h"
#include "engine/Host.h"

#include <memory>

namespace platform {

class GlPainter;
class GlWindow;

/// The real renderer without a display. It starts OpenGL only when it is first given something to
/// draw, and throws std::runtime_error then if it can't.
class OffscreenRenderer : public engine::Renderer {
public:
    OffscreenRenderer(Assets assets, engine::PixelSize size);
    ~OffscreenRenderer() override;

    engine::Size openView(const std::string&, const engine::GlAttributes&) override {
        return {m_size.width, m_size.height};
    }
    int pixelWidth() const override { return m_size.width; }
    void createPage(int page, engine::PixelSize size) override;
    void destroyPage(int page) override;
    void upload(int page, int left, int top, const engine::Bitmap& bitmap) override;
    /// Returns when the frame is complete, so that it can be timed.
    void draw(const engine::DrawList& list) override;
    std::optional<std::string> capture(const engine::DrawList& list, const std::string& file) override;

    engine::Bitmap snapshot(const engine::DrawList& list);

private:
    GlPainter& painter();

    Assets m_assets;
    engine::PixelSize m_size;
    std::unique_ptr<GlWindow> m_window;
    std::unique_ptr<GlPainter> m_painter;
};

} // namespace platform
