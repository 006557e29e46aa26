/*
 * Draws pictures, plain rectangles and radial bars from regions of the atlas. Choosing a texture
 * rectangle fixes both the region and the node's size, and drawing stretches the region over
 * whatever size the node has by then. A sprite without a texture uses the atlas's white region,
 * which its colour tints.
 */
#include "engine/Sprite.h"

#include "Context.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

Rect whole(Size size) {
    return {0, 0, size.width, size.height};
}

} // namespace

Sprite::Sprite(const Texture* texture) : m_texture(texture) {
    setAnchor(kCentre);
    setTextureRect(texture ? whole(texture->size) : Rect{});
}

void Sprite::setTextureRect(Rect rect) {
    m_textureRect = rect;
    m_region = m_texture ? m_texture->cell(rect) : context().atlas.white();
    setSize(rect.size());
}

Region Sprite::shownRegion() const {
    Region region = m_region;
    // Only the texture's edges swap, so the node's box and position stay as they were.
    if (m_flippedX)
        std::swap(region.left, region.right);
    return region;
}

void Sprite::draw(DrawList& list, const Transform& transform) const {
    if (width() <= 0 || (m_texture && m_texture->isMissing()))
        return;
    list.add(transform, whole(size()), shownRegion(), vertexColor(color(), opacity(), m_blend), m_shader);
}

Ref<Sprite> sprite(const std::string& path) {
    return std::make_shared<Sprite>(&loadTexture(path));
}

Ref<Sprite> sprite(const std::string& path, Rect cell) {
    auto result = sprite(path);
    result->setTextureRect(cell);
    return result;
}

Ref<Sprite> rectangle(Size size, Color color) {
    auto result = std::make_shared<Sprite>(nullptr);
    // With no texture, the rectangle serves only to set the size.
    result->setTextureRect(whole(size));
    result->setColor(color);
    return result;
}

Ref<Sprite> mirrored(Ref<Sprite> sprite, bool flipped) {
    sprite->setFlippedX(flipped);
    return sprite;
}

void RadialBar::setPercent(float percent) {
    // The upper limit keeps `draw` within one full turn.
    m_percent = std::clamp(percent, 0.0f, 100.0f);
}

void RadialBar::draw(DrawList& list, const Transform& transform) const {
    if (width() <= 0)
        return;
    const Region region = shownRegion();
    const VertexColor tint = vertexColor(color(), opacity(), blend());
    const auto vertex = [&](Vec2 fraction) {
        return Vertex{
            transform.apply({fraction.x * width(), fraction.y * height()}),
            {std::lerp(region.left, region.right, fraction.x), std::lerp(region.bottom, region.top, fraction.y)},
            tint};
    };
    // Where the hand meets the edge of the picture after this much of a turn.
    const auto rim = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 hand{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the hand out to the edge. A turn of 0 points
        // straight up, and 0.125 gives equal components, which is the top right corner.
        return vertex(kCentre + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y))));
    };

    const float end = m_percent / 100;
    // Each pass covers up to a quarter turn with four points: the centre, the start, the corner
    // and the end. At 60 percent the passes start at 0, 0.25 and 0.5; in the last, both remaining
    // points stop at 0.6, which leaves a triangle. Zero percent draws nothing.
    for (float from = 0; from < end; from += 0.25f) {
        list.add({vertex(kCentre), rim(from), rim(std::min(from + 0.125f, end)), rim(std::min(from + 0.25f, end))},
                 region.page, shader());
    }
}

Ref<RadialBar> radialBar(const std::string& path, float percent) {
    auto bar = std::make_shared<RadialBar>(&loadTexture(path));
    bar->setPercent(percent);
    return bar;
}

Sprite* SpriteBatch::addSprite(const Placement& placement) {
    return add(std::make_shared<Sprite>(m_texture), placement);
}

Ref<SpriteBatch> spriteBatch(const std::string& path) {
    return std::make_shared<SpriteBatch>(loadTexture(path));
}

} // namespace engine
