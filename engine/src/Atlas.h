#pragma once

#include "engine/DrawList.h"
#include "engine/Host.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Lays pictures and glyphs out on the renderer's pages. Small ones share pages, so that most of a
/// frame is one draw call; a large one has a page of its own. Pixels are fetched only at the next
/// upload and are not kept.
class Atlas {
public:
    using PixelSource = std::function<Bitmap()>;

    Atlas();

    /// Finds room for a bitmap of this size.
    Region place(PixelSize size, PixelSource source);
    void upload(Renderer& renderer);

    /// Solid white, for plain rectangles.
    const Region& white() const { return m_white; }

private:
    struct Spot {
        int page, left, top;
    };

    /// From `left` to the next ledge, the page is taken down to `top`.
    struct Ledge {
        int left, top;
    };

    struct Page {
        PixelSize size;
        std::vector<Ledge> skyline; ///< Empty for a page that is not shared.
    };

    struct Upload {
        Spot spot;
        bool shared;
        PixelSource source;
    };

    Spot findSharedSpot(PixelSize size);
    std::optional<Spot> fit(int pageIndex, PixelSize size);

    std::vector<Page> m_pages;
    std::size_t m_createdPages = 0;
    std::vector<Upload> m_pending;
    Region m_white;
};

} // namespace engine
