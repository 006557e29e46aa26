/*
 * Packs a bitmap into runs of equal pixels and later unpacks them, strip by strip, into a
 * renderer's page. The constructor writes the runs in row order and `upload` walks them once in
 * that order, so neither needs an index. `upload` changes no member and can be repeated.
 */
#include "PackedBitmap.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kLongestRun = 255;
/// A strip stays in the processor's cache on its way to the renderer.
constexpr int kStripRows = 16;

} // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : m_size(bitmap.size) {
    const std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < m_size.height; ++y) {
        for (int x = 0; x < m_size.width; ++x, pixel += kBytesPerPixel) {
            // The first test also keeps `back()` off an empty vector. A length must fit a byte, so
            // 300 equal pixels in a row become runs of 255 and 45.
            if (x == 0 || m_runs.back().length == kLongestRun ||
                std::memcmp(m_runs.back().pixel.data(), pixel, kBytesPerPixel) != 0)
                m_runs.push_back({{pixel[0], pixel[1], pixel[2], pixel[3]}, 0});
            ++m_runs.back().length;
        }
    }
    m_runs.shrink_to_fit();
}

void PackedBitmap::upload(Renderer& renderer, int page) const {
    auto run = m_runs.begin();
    Bitmap strip;
    for (int top = 0; top < m_size.height; top += kStripRows) {
        // A height of 40 gives strips of 16, 16 and 8 rows.
        strip.size = {m_size.width, std::min(kStripRows, m_size.height - top)};
        strip.pixels.resize(static_cast<std::size_t>(strip.size.width) * strip.size.height * kBytesPerPixel);
        std::uint8_t* to = strip.pixels.data();
        // Runs end with their row, so `to` meets `end` exactly.
        for (const std::uint8_t* end = to + strip.pixels.size(); to < end; ++run) {
            const auto [pixel, length] = *run;
            for (int i = 0; i < length; ++i, to += kBytesPerPixel)
                std::memcpy(to, pixel.data(), kBytesPerPixel);
        }
        renderer.upload(page, 0, top, strip);
    }
}

} // namespace engine
