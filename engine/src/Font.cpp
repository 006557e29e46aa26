/*
 * Measures and rasterises the characters of a font through the host, each at most once per key.
 * New glyph pixels go to the atlas, which takes them at its next upload, and the glyph keeps only
 * its rectangle and region. The fonts themselves live in the context and are shared by path.
 */
#include "Font.h"

#include "Context.h"
#include "engine/Services.h"

#include <algorithm>

namespace engine {
namespace {

/// A clear pixel all round lets the outermost row of a glyph fade out smoothly.
Bitmap withMargin(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    Bitmap result{{width + 2, height + 2}, {}};
    result.pixels.resize(static_cast<std::size_t>(width + 2) * (height + 2) * 4);
    // Rows move one pixel in and one down. With a width of 3 the new rows are 5 wide, so the first
    // pixel lands at index 6, byte 24.
    for (int y = 0; y < height; ++y)
        std::copy_n(&bitmap.pixels[y * width * 4], width * 4, &result.pixels[((y + 1) * (width + 2) + 1) * 4]);
    return result;
}

} // namespace

Font::Font(std::string path) : m_path(std::move(path)) {
    const auto metrics = context().host.glyphs.metrics(m_path);
    m_metrics = metrics.value_or(FontMetrics{});
    m_missing = !metrics;
    if (m_missing)
        reportMissing(m_path);
}

float Font::advance(char32_t character) {
    const auto [entry, isNew] = m_advances.try_emplace(character, 0.0f);
    if (isNew && !m_missing)
        entry->second = context().host.glyphs.advance(m_path, character);
    return entry->second;
}

const Font::Glyph& Font::glyph(char32_t character, float size, float outline) {
    // The entry is made before rasterising, so a space or a missing font is remembered as an empty
    // glyph too.
    const auto [entry, isNew] = m_glyphs.try_emplace({character, size, outline});
    Glyph& glyph = entry->second;
    if (!isNew || m_missing)
        return glyph;

    const GlyphImage image = context().host.glyphs.rasterise(m_path, character, size, outline);
    if (!image.bitmap.pixels.empty()) {
        Bitmap bitmap = withMargin(image.bitmap);
        const PixelSize pixels = bitmap.size;
        // The margin moves the left edge out by one and the bottom down by one: a top of 10 and a
        // height of 12 become a height of 14 and a bottom of -3.
        glyph.rect = {image.left - 1, image.top + 1 - pixels.height, pixels.width, pixels.height};
        glyph.region = context().atlas.place(pixels, [bitmap = std::move(bitmap)] { return bitmap; });
    }
    return glyph;
}

Font& loadFont(const std::string& path) {
    // References into a std::map stay valid as fonts are added, so labels can keep a pointer.
    return context().fonts.try_emplace(path, path).first->second;
}

} // namespace engine
