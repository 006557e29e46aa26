#pragma once

#include "common/Assets.h"
#include "engine/DrawList.h"
#include "engine/Host.h"

#include <map>

namespace platform {

/// Pixels of a surface, counted from its bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Paints draw lists with OpenGL ES 2. What it makes belongs to the current context and goes with it.
class GlPainter {
public:
    explicit GlPainter(Assets assets);

    void createPage(int page, engine::PixelSize size);
    void destroyPage(int page);
    void upload(int page, int left, int top, const engine::Bitmap& bitmap);

    /// Makes the whole surface black.
    void clear();
    void paint(const engine::DrawList& list, Viewport viewport);
    /// The list over black, painted off screen.
    engine::Bitmap snapshot(const engine::DrawList& list, engine::PixelSize size);
    /// The same into a PNG file; returns its full path.
    std::optional<std::string> capture(const engine::DrawList& list, engine::PixelSize size,
                                       const std::filesystem::path& file);

private:
    struct Program {
        unsigned id = 0;
        int projection = -1;
    };

    const Program& programFor(const engine::Shader* shader);
    void drawQuads(std::size_t first, std::size_t count);

    Assets m_assets;
    Program m_standard;
    std::map<const engine::Shader*, Program> m_programs;
    std::vector<unsigned> m_pages;
};

} // namespace platform
