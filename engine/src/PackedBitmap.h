#pragma once

#include "engine/Host.h"

#include <array>

namespace engine {

/// A bitmap as runs of equal pixels. The game's flat art shrinks to a quarter, and unpacks many times
/// faster than its file decodes.
class PackedBitmap {
public:
    explicit PackedBitmap(const Bitmap& bitmap);

    /// Fills a page of the bitmap's size.
    void upload(Renderer& renderer, int page) const;

private:
    /// No run goes past the end of a row.
    struct Run {
        std::array<std::uint8_t, 4> pixel;
        std::uint8_t length;
    };

    PixelSize m_size;
    std::vector<Run> m_runs;
};

} // namespace engine
