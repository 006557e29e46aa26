#pragma once

#include "common/Assets.h"
#include "engine/Host.h"

namespace platform {

/// Reads the PNG files under the resource root.
class PngPictures : public engine::Pictures {
public:
    explicit PngPictures(Assets assets) : m_assets(std::move(assets)) {}

    std::optional<engine::PixelSize> measure(const std::string& path) override;
    std::optional<engine::Bitmap> decode(const std::string& path) override;

private:
    Assets m_assets;
};

/// Writes the bytes as they are, so it suits opaque bitmaps.
bool writePng(const engine::Bitmap& bitmap, const std::filesystem::path& file);

} // namespace platform
