#pragma once

#include "engine/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A shader program, by the paths of its sources. The renderer builds it when it first meets it.
struct Shader {
    std::string vertexPath;
    std::string fragmentPath;
};

/// Premultiplied, and blended as (one, one minus source alpha). Added light is a colour with
/// no alpha, so that a glow needs no draw call of its own.
using VertexColor = std::array<std::uint8_t, 4>;

enum class Blend { Normal, Additive };

VertexColor vertexColor(Color color, int opacity, Blend blend = Blend::Normal);

struct Vertex {
    Vec2 position;
    Vec2 uv;
    VertexColor color;
};

/// The corners in order round the quad: its triangles are (0, 1, 2) and (0, 2, 3).
using Quad = std::array<Vertex, 4>;

/// A part of a texture page. `top` and `bottom` are the coordinates of the picture's edges.
struct Region {
    int page = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Consecutive quads that one draw call can show.
struct Batch {
    int page = 0;
    const Shader* shader = nullptr; ///< Null for the standard one.
    std::optional<Rect> clip;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// One frame as quads in design coordinates, back to front, over black. Sprites and glyphs
/// share it, and it keeps its memory from frame to frame.
class DrawList {
public:
    void reset(Rect view);

    void add(const Quad& quad, int page, const Shader* shader = nullptr);
    void add(const Transform& transform, Rect rect, const Region& region, VertexColor color,
             const Shader* shader = nullptr);

    const std::optional<Rect>& clip() const { return m_clip; }
    void setClip(const std::optional<Rect>& clip) { m_clip = clip; }

    /// The part of design space that fills the view.
    Rect view() const { return m_view; }
    std::span<const Quad> quads() const { return m_quads; }
    std::span<const Batch> batches() const { return m_batches; }

private:
    Rect m_view;
    std::optional<Rect> m_clip;
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
};

} // namespace engine
