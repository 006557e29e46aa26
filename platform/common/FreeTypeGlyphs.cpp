/*
 * Measures and draws single characters with FreeType, opening each font at its first use. Measures
 * are fractions of the em and need no size, while `rasterise` sets a size on the shared face and
 * loads the character into that face's one slot. `render` copies the slot into a bitmap of its
 * own, so one loaded character can be drawn several times with different strokes. `paint` then
 * merges these bitmaps into one white, premultiplied image, lined up by their distances from the
 * glyph's origin.
 */
#include "common/FreeTypeGlyphs.h"

#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

using namespace engine;

namespace platform {
namespace {

using Glyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// The coverage of the glyph in the slot: filled, or with a radius only the band along its edges.
Glyph render(FT_GlyphSlot slot, float strokeRadius) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0)
        return nullptr;

    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph comes out filled.
    if (strokeRadius > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toFixed(strokeRadius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    // Stroking and rendering each free the glyph they are given and put a new one in its place.
    // Ownership is therefore taken only after both, and a glyph that fails to render is still
    // freed.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Glyph owned(glyph);
    return rendered ? std::move(owned) : nullptr;
}

const FT_BitmapGlyphRec& coverageOf(const Glyph& glyph) {
    // The cast holds only for what `render` returns, which is a bitmap glyph or null; callers rule
    // out null first.
    return *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
}

/// Adds white to the image wherever the glyph covers it.
void paint(GlyphImage& image, const FT_BitmapGlyphRec& glyph) {
    const auto [width, height] = image.bitmap.size;
    for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
            // `left` counts to the right of the origin but `top` counts upwards, so the two
            // differences are reversed. With the image's top at 10 and the glyph's at 8, the
            // glyph's first row lands on row 2.
            const int x = column + glyph.left - image.left;
            const int y = row + image.top - glyph.top;
            if (x < 0 || x >= width || y < 0 || y >= height)
                continue;
            std::uint8_t* pixel = &image.bitmap.pixels[(y * width + x) * 4];
            // The larger coverage wins, so overlapping layers neither add up past 255 nor darken
            // each other. Four equal channels are white with premultiplied alpha.
            std::fill_n(pixel, 4, std::max(*pixel, glyph.bitmap.buffer[row * glyph.bitmap.pitch + column]));
        }
    }
}

} // namespace

// The library is declared before the faces, so it is destroyed after them, as `FT_Done_FreeType`
// would free faces that are still open.
FreeTypeGlyphs::FreeTypeGlyphs(Assets assets) : m_assets(std::move(assets)) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    m_library.reset(library);
}

FT_Face FreeTypeGlyphs::faceOf(const std::string& font) {
    // The entry is made before the font is opened, and stays null if that fails, so a missing font
    // is tried only once.
    const auto [entry, isNew] = m_faces.try_emplace(font);
    FT_Face face = nullptr;
    if (isNew && FT_New_Face(m_library.get(), m_assets.file(font).c_str(), 0, &face) == 0) {
        entry->second.reset(face);
        // A font of bitmaps alone has no usable em, by which the measures are divided.
        if (!FT_IS_SCALABLE(face))
            entry->second.reset();
    }
    return entry->second.get();
}

std::optional<FontMetrics> FreeTypeGlyphs::metrics(const std::string& font) {
    const FT_Face face = faceOf(font);
    if (!face)
        return std::nullopt;
    const float em = face->units_per_EM;
    // The descender is negative below the baseline: -512 in an em of 2048 becomes a descent of
    // 0.25.
    return FontMetrics{.ascent = face->ascender / em, .descent = -face->descender / em};
}

float FreeTypeGlyphs::advance(const std::string& font, char32_t character) {
    const FT_Face face = faceOf(font);
    FT_Fixed units = 0;
    if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) != 0)
        return 0;
    return static_cast<float>(units) / face->units_per_EM;
}

GlyphImage FreeTypeGlyphs::rasterise(const std::string& font, char32_t character, float size, float outline) {
    const FT_Face face = faceOf(font);
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels. A width of 0
    // means the same as the height.
    if (!face || FT_Set_Char_Size(face, 0, toFixed(size), 72, 72) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    // The full stroke reaches furthest out, so its box sets the size of the image and the later
    // layers are cut to it.
    const Glyph outermost = render(face->glyph, outline);
    if (!outermost)
        return {};
    const FT_BitmapGlyphRec& box = coverageOf(outermost);
    const PixelSize imageSize{static_cast<int>(box.bitmap.width), static_cast<int>(box.bitmap.rows)};
    GlyphImage image{.bitmap = {imageSize, std::vector<std::uint8_t>(imageSize.width * imageSize.height * 4)},
                     .left = box.left,
                     .top = box.top};
    paint(image, box);

    // A stroke wider than a counter (the hole of an "e") folds over itself and leaves specks, and
    // no stroke covers the middle of a thick stem. A narrower stroke and the fill cover both.
    if (outline > 0) {
        for (const float radius : {outline / 2, 0.0f}) {
            if (const Glyph inner = render(face->glyph, radius))
                paint(image, coverageOf(inner));
        }
    }
    return image;
}

} // namespace platform
