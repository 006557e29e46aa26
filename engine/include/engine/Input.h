#pragma once

#include "engine/Geometry.h"

#include <span>

namespace engine {

/// A finger, at a point in design coordinates.
struct Touch {
    int id = 0;
    Vec2 at;
};

using Touches = std::span<const Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back, Other };

} // namespace engine
