/*
 * Packs pictures into texture pages and brings the renderer up to date with them. Placing a
 * picture settles its page and region at once but only queues its pixel source; the next upload
 * creates the new pages, runs the queued sources and empties the queue. Small pictures share
 * square pages, while bigger ones get a page each. The largest of those keep their pixels here and
 * go to the renderer when a frame draws them, giving up their pages to others later.
 */
#include "Atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kFirstPageSide = 4096;
constexpr int kLaterPageSide = 2048;
constexpr int kMaxSharedSide = 1024;
constexpr int kMaxSharedArea = 360 * 360;
constexpr int kBackdropArea = 1920 * 1080;
/// Enough for a battle under its result. A frame that draws more gets more.
constexpr std::size_t kHeldBackdrops = 2;
constexpr int kBytesPerPixel = 4;

/// Repeats the outermost pixels once, so that filtering at an edge never picks up a neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    Bitmap result{{width + 2, height + 2}, {}};
    result.pixels.resize(static_cast<std::size_t>(width + 2) * (height + 2) * kBytesPerPixel);
    for (int y = 0; y < height + 2; ++y) {
        // The clamp reads the first row for y 0 and 1, and the last row for the two at the bottom.
        const auto* from = &bitmap.pixels[std::clamp(y - 1, 0, height - 1) * width * kBytesPerPixel];
        auto* to = &result.pixels[y * (width + 2) * kBytesPerPixel];
        std::memcpy(to, from, kBytesPerPixel);
        std::memcpy(to + kBytesPerPixel, from, width * kBytesPerPixel);
        std::memcpy(to + (width + 1) * kBytesPerPixel, from + (width - 1) * kBytesPerPixel, kBytesPerPixel);
    }
    return result;
}

} // namespace

// A shared page always has a ledge, so an empty skyline marks a picture's own page. By area alone,
// the shared 4096 by 4096 page would pass too.
bool Atlas::Page::isBackdrop() const {
    return skyline.empty() && size.width * size.height >= kBackdropArea;
}

Atlas::Atlas() {
    const Region texel = place({1, 1}, [] { return Bitmap{{1, 1}, {255, 255, 255, 255}}; });
    const float u = (texel.left + texel.right) / 2;
    const float v = (texel.top + texel.bottom) / 2;
    // Both corners are the texel's centre, so a plain quad samples a single point of white
    // whatever its size.
    m_white = {texel.page, u, v, u, v};
}

Region Atlas::place(PixelSize size, PixelSource source) {
    // 400 by 300 is 120000 pixels and shares a page; 400 by 400 is 160000, over the limit of
    // 129600, and doesn't.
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
        // Ends at the latest on a new page, as a shared picture with its border is at most 1026
        // wide or high. Pages with an empty skyline never fit.
        if (const auto spot = fit(page, size))
            return *spot;
    }
}

/// Takes the highest place on the page's skyline that is wide enough.
std::optional<Atlas::Spot> Atlas::fit(int pageIndex, PixelSize size) {
    const PixelSize pageSize = m_pages[pageIndex].size;
    auto& skyline = m_pages[pageIndex].skyline;
    auto first = skyline.end();
    auto last = skyline.end();
    // One more than the lowest top that fits, since the test below is strict. Equal tops therefore
    // go to the leftmost ledge.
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
    // Read before the first ledge is lowered, as that may also be the last one covered. On an
    // empty page, 102 by 52 turns the ledge (0, 0) into (0, 52) and (102, 0).
    const Ledge remainder{spot.left + size.width, std::prev(last)->top};
    const bool hasRemainder = remainder.left < (last == skyline.end() ? pageSize.width : last->left);
    first->top = bestTop + size.height;
    const auto next = skyline.erase(std::next(first), last);
    if (hasRemainder)
        skyline.insert(next, remainder);
    return spot;
}

void Atlas::upload(Renderer& renderer, const DrawList& frame) {
    for (; m_createdPages < m_pages.size(); ++m_createdPages) {
        if (const Page& page = m_pages[m_createdPages]; !page.isBackdrop())
            renderer.createPage(static_cast<int>(m_createdPages), page.size);
    }
    for (const auto& [spot, shared, source] : m_pending) {
        if (Page& page = m_pages[spot.page]; page.isBackdrop())
            page.backdrop.emplace(source());
        else
            renderer.upload(spot.page, spot.left, spot.top, shared ? withBorder(source()) : source());
    }
    m_pending.clear();
    // Comes after the queue, so that a backdrop placed since the last upload has its pixels when
    // this frame draws it.
    uploadBackdrops(renderer, frame);
}

void Atlas::uploadBackdrops(Renderer& renderer, const DrawList& frame) {
    const auto isDrawn = [&](int page) { return std::ranges::count(frame.batches(), page, &Batch::page) > 0; };
    for (const Batch& batch : frame.batches()) {
        const Page& page = m_pages[batch.page];
        if (!page.backdrop)
            continue;
        // The list runs from the latest drawn to the longest unused. With 5 and 3 held, drawing
        // only 7 drops 3 and leaves 7, 5. If the frame also draws 3, nothing is dropped and three
        // are held.
        if (std::erase(m_heldBackdrops, batch.page) == 0) {
            while (m_heldBackdrops.size() >= kHeldBackdrops && !isDrawn(m_heldBackdrops.back())) {
                renderer.destroyPage(m_heldBackdrops.back());
                m_heldBackdrops.pop_back();
            }
            renderer.createPage(batch.page, page.size);
            page.backdrop->upload(renderer, batch.page);
        }
        m_heldBackdrops.insert(m_heldBackdrops.begin(), batch.page);
    }
}

} // namespace engine
