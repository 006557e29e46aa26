#pragma once

#include "PackedBitmap.h"
#include "engine/DrawList.h"
#include "engine/Host.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Lays pictures and glyphs out on the renderer's pages. Small ones share pages, so that most of a
/// frame is one draw call; a large one has a page of its own. Pixels are fetched only at the next
/// upload and are not kept. Pictures that fill the screen would together outweigh all the rest, so
/// these backdrops are kept packed, and the renderer holds only those that were drawn last.
class Atlas {
public:
    using PixelSource = std::function<Bitmap()>;

    Atlas();

    /// Finds room for a bitmap of this size.
    Region place(PixelSize size, PixelSource source);
    /// Gives the renderer all that is new, and the backdrops that the frame needs.
    void upload(Renderer& renderer, const DrawList& frame);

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
        std::vector<Ledge> skyline;             ///< Empty for a page that is not shared.
        std::optional<PackedBitmap> backdrop{}; ///< Only for a page that comes and goes.

        bool isBackdrop() const;
    };

    struct Upload {
        Spot spot;
        bool shared;
        PixelSource source;
    };

    Spot findSharedSpot(PixelSize size);
    std::optional<Spot> fit(int pageIndex, PixelSize size);
    void uploadBackdrops(Renderer& renderer, const DrawList& frame);

    std::vector<Page> m_pages;
    std::size_t m_createdPages = 0;
    std::vector<Upload> m_pending;
    /// The backdrops' pages that the renderer holds, the last drawn first.
    std::vector<int> m_heldBackdrops;
    Region m_white;
};

} // namespace engine
