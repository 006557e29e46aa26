/*
 * Loads each picture once and turns pixel rectangles into atlas coordinates. `loadTexture` needs
 * only the measured size to get a region, and hands the atlas a callback that decodes the pixels.
 * Textures and shaders live in the context's maps, and the returned references point there.
 */
#include "engine/Texture.h"

#include "Context.h"
#include "engine/Services.h"

namespace engine {
namespace {

/// A picture that turns out to be unreadable past its header is left clear.
Bitmap decodeOrBlank(const std::string& path, PixelSize size) {
    auto bitmap = context().host.pictures.decode(path);
    // The atlas region was placed for the measured size, so a picture that decodes to another size
    // counts as unreadable.
    if (bitmap && bitmap->size.width == size.width && bitmap->size.height == size.height)
        return std::move(*bitmap);
    reportMissing(path);
    return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
}

} // namespace

Region Texture::cell(Rect rect) const {
    if (isMissing())
        return region;
    // An edge inside the picture stays half a texel short, or the next cell would bleed in.
    const auto from = [](float edge, float extent) { return edge <= 0 ? 0 : (edge + 0.5f) / extent; };
    // In a picture 64 wide, the cell from 0 to 32 spans 0 to 31.5/64, and its neighbour 32.5/64 to
    // 1.
    const auto to = [](float edge, float extent) { return edge >= extent ? 1 : (edge - 0.5f) / extent; };
    const float width = region.right - region.left;
    const float height = region.bottom - region.top;
    return {.page = region.page,
            .left = region.left + width * from(rect.x, size.width),
            .top = region.top + height * from(rect.y, size.height),
            .right = region.left + width * to(rect.x + rect.width, size.width),
            .bottom = region.top + height * to(rect.y + rect.height, size.height)};
}

const Texture& loadTexture(const std::string& path) {
    // A path that fails keeps its entry, so later calls return the missing texture without
    // measuring again.
    const auto [entry, isNew] = context().textures.try_emplace(path);
    Texture& texture = entry->second;
    if (!isNew)
        return texture;

    texture.path = path;
    if (const auto size = context().host.pictures.measure(path)) {
        texture.size = {size->width, size->height};
        // The callback copies the path and size, as it may run after this function returns.
        texture.region = context().atlas.place(*size, [path, size] { return decodeOrBlank(path, *size); });
    } else {
        reportMissing(path);
    }
    return texture;
}

const Shader& loadShader(const std::string& vertexPath, const std::string& fragmentPath) {
    return context().shaders.try_emplace({vertexPath, fragmentPath}, Shader{vertexPath, fragmentPath}).first->second;
}

} // namespace engine
