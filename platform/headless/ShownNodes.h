#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <vector>

namespace platform {

/// Every visible sprite and label of the scene that is drawn, in draw order.
std::vector<engine::Node*> shownNodes();

/// Empty for a plain rectangle.
std::string pictureOf(const engine::Sprite& sprite);

} // namespace platform
