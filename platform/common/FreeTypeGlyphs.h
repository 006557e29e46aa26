#pragma once

#include "common/Assets.h"
#include "common/Owned.h"
#include "engine/Host.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

namespace platform {

/// Reads the TrueType fonts under the resource root. Nothing is hinted, so that text takes the
/// same room at every density.
class FreeTypeGlyphs : public engine::Glyphs {
public:
    explicit FreeTypeGlyphs(Assets assets);

    std::optional<engine::FontMetrics> metrics(const std::string& font) override;
    float advance(const std::string& font, char32_t character) override;
    engine::GlyphImage rasterise(const std::string& font, char32_t character, float size, float outline) override;

private:
    /// Null for a missing font.
    FT_Face faceOf(const std::string& font);

    Assets m_assets;
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_library;
    std::map<std::string, Owned<FT_FaceRec, FT_Done_Face>> m_faces;
};

} // namespace platform
