#pragma once

#include "engine/DrawList.h"
#include "engine/Geometry.h"

#include <string>

namespace engine {

/// A picture in the texture cache, where it stays for as long as the engine runs.
struct Texture {
    std::string path;
    Size size; ///< Empty when the picture is missing.
    Region region;

    bool isMissing() const { return size.width == 0; }
    /// The region of a rectangle counted from the picture's top left.
    Region cell(Rect rect) const;
};

/// Loads the picture, unless the cache has it. A missing one is logged once, and draws nothing.
const Texture& loadTexture(const std::string& path);

const Shader& loadShader(const std::string& vertexPath, const std::string& fragmentPath);

} // namespace engine
