#include "Atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kFirstPageSide = 4096;
constexpr int kLaterPageSide = 2048;
constexpr int kMaxSharedSide = 1024;
constexpr int kMaxSharedArea = 360 * 360;
constexpr int kBytesPerPixel = 4;

/// Repeats the outermost pixels once, so that filtering at an edge never picks up a neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    Bitmap result{{width + 2, height + 2}, {}};
    result.pixels.resize(static_cast<std::size_t>(width + 2) * (height + 2) * kBytesPerPixel);
    for (int y = 0; y < height + 2; ++y) {
        const auto* from = &bitmap.pixels[std::clamp(y - 1, 0, height - 1) * width * kBytesPerPixel];
        auto* to = &result.pixels[y * (width + 2) * kBytesPerPixel];
        std::memcpy(to, from, kBytesPerPixel);
        std::memcpy(to + kBytesPerPixel, from, width * kBytesPerPixel);
        std::memcpy(to + (width + 1) * kBytesPerPixel, from + (width - 1) * kBytesPerPixel, kBytesPerPixel);
    }
    return result;
}

} // namespace

Atlas::Atlas() {
    const Region texel = place({1, 1}, [] { return Bitmap{{1, 1}, {255, 255, 255, 255}}; });
    const float u = (texel.left + texel.right) / 2;
    const float v = (texel.top + texel.bottom) / 2;
    m_white = {texel.page, u, v, u, v};
}

Region Atlas::place(PixelSize size, PixelSource source) {
    if (std::max(size.width, size.height) > kMaxSharedSide || size.width * size.height > kMaxSharedArea) {
        const int page = static_cast<int>(m_pages.size());
        m_pages.push_back({size, {}});
        m_pending.push_back({{page, 0, 0}, false, std::move(source)});
        return {page, 0, 0, 1, 1};
    }
    const Spot spot = findSharedSpot({size.width + 2, size.height + 2});
    m_pending.push_back({spot, true, std::move(source)});
    const auto side = static_cast<float>(m_pages[spot.page].size.width);
    return {spot.page, (spot.left + 1) / side, (spot.top + 1) / side, (spot.left + 1 + size.width) / side,
            (spot.top + 1 + size.height) / side};
}

Atlas::Spot Atlas::findSharedSpot(PixelSize size) {
    for (int page = 0;; ++page) {
        if (page == std::ssize(m_pages)) {
            const int side = page == 0 ? kFirstPageSide : kLaterPageSide;
            m_pages.push_back({{side, side}, {{0, 0}}});
        }
        if (const auto spot = fit(page, size))
            return *spot;
    }
}

/// Takes the highest place on the page's skyline that is wide enough.
std::optional<Atlas::Spot> Atlas::fit(int pageIndex, PixelSize size) {
    auto& [pageSize, skyline] = m_pages[pageIndex];
    auto first = skyline.end();
    auto last = skyline.end();
    int bestTop = pageSize.height - size.height + 1;
    for (auto from = skyline.begin(); from != skyline.end() && from->left + size.width <= pageSize.width; ++from) {
        int top = 0;
        auto to = from;
        for (; to != skyline.end() && to->left < from->left + size.width; ++to)
            top = std::max(top, to->top);
        if (top < bestTop) {
            bestTop = top;
            first = from;
            last = to;
        }
    }
    if (first == skyline.end())
        return std::nullopt;

    const Spot spot{pageIndex, first->left, bestTop};
    const Ledge remainder{spot.left + size.width, std::prev(last)->top};
    const bool hasRemainder = remainder.left < (last == skyline.end() ? pageSize.width : last->left);
    first->top = bestTop + size.height;
    const auto next = skyline.erase(std::next(first), last);
    if (hasRemainder)
        skyline.insert(next, remainder);
    return spot;
}

void Atlas::upload(Renderer& renderer) {
    for (; m_createdPages < m_pages.size(); ++m_createdPages)
        renderer.createPage(static_cast<int>(m_createdPages), m_pages[m_createdPages].size);
    for (const auto& [spot, shared, source] : m_pending)
        renderer.upload(spot.page, spot.left, spot.top, shared ? withBorder(source()) : source());
    m_pending.clear();
}

} // namespace engine
