/*
 * Finds the upright box around a transformed rectangle.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::bounds(Rect rect) const {
    // A rotation can bring any corner to the edge, so all four count: a 2 by 2 square turned by 45
    // degrees needs about 2.83 each way.
    const Vec2 p = apply({rect.x, rect.y});
    const Vec2 q = apply({rect.right(), rect.y});
    const Vec2 r = apply({rect.right(), rect.top()});
    const Vec2 s = apply({rect.x, rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

} // namespace engine
