/*
 * Collects the quads of a frame in drawing order and groups neighbours with the same page, shader
 * and clip into batches. Only the last batch can grow, so alternating between two pages starts a
 * new batch each time.
 */
#include "engine/DrawList.h"

namespace engine {

VertexColor vertexColor(Color color, int opacity, Blend blend) {
    // Colours are premultiplied, so an additive one with alpha 0 adds light and covers nothing.
    // Adding 127 rounds to the nearest: 200 at opacity 128 gives 100. The opacity must lie within
    // 0 to 255.
    const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(blend == Blend::Additive ? 0 : 255)};
}

void DrawList::reset(Rect view) {
    m_view = view;
    m_clip.reset();
    m_quads.clear();
    m_batches.clear();
}

void DrawList::add(const Quad& quad, int page, const Shader* shader) {
    const bool continues = !m_batches.empty() && m_batches.back().page == page && m_batches.back().shader == shader &&
                           m_batches.back().clip == m_clip;
    // The batch is opened before its first quad is stored, so that firstQuad is that quad's index.
    if (!continues)
        m_batches.push_back({.page = page, .shader = shader, .clip = m_clip, .firstQuad = m_quads.size()});
    ++m_batches.back().quadCount;
    m_quads.push_back(quad);
}

void DrawList::add(const Transform& transform, Rect rect, const Region& region, VertexColor color,
                   const Shader* shader) {
    add({{{transform.apply({rect.x, rect.y}), {region.left, region.bottom}, color},
          {transform.apply({rect.right(), rect.y}), {region.right, region.bottom}, color},
          {transform.apply({rect.right(), rect.top()}), {region.right, region.top}, color},
          {transform.apply({rect.x, rect.top()}), {region.left, region.top}, color}}},
        region.page, shader);
}

} // namespace engine
