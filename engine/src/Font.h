#pragma once

#include "engine/DrawList.h"
#include "engine/Host.h"

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace engine {

/// One font file, with what has been measured and rasterised of it. A missing font has no width.
class Font {
public:
    struct Glyph {
        Rect rect; ///< In pixels from the pen; empty for a space.
        Region region;
    };

    explicit Font(std::string path);

    const FontMetrics& metrics() const { return m_metrics; }
    float advance(char32_t character);
    const Glyph& glyph(char32_t character, float size, float outline);

private:
    std::string m_path;
    bool m_missing = false;
    FontMetrics m_metrics;
    std::unordered_map<char32_t, float> m_advances;
    std::map<std::tuple<char32_t, float, float>, Glyph> m_glyphs;
};

Font& loadFont(const std::string& path);

} // namespace engine
