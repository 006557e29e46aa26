/*
 * Turns UTF-8 text into lines of placed letters, and these into textured rectangles. setText
 * decodes and lays out at once; the glyphs are stamped only at the next draw, and again when the
 * glyph density changes. Letter positions are in design units and already include the shrinking,
 * while glyph rectangles are in pixels and are scaled when stamped. Text that is not valid UTF-8
 * leaves the label as it was.
 */
#include "engine/Label.h"

#include "Context.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory_resource>

namespace engine {
namespace {

using Characters = std::pmr::u32string;
using Lines = std::pmr::vector<std::u32string_view>;

/// Room on the stack for working on a short text, so that a ticking counter stays off the heap.
class Scratch {
public:
    std::pmr::memory_resource* memory() { return &m_memory; }

private:
    std::array<std::byte, 512> m_bytes;
    // Once the bytes are used up, this goes on to the heap. Nothing is given back before it is
    // destroyed, so strings and lines made from it must not outlive the Scratch.
    std::pmr::monotonic_buffer_resource m_memory{m_bytes.data(), m_bytes.size()};
};

std::optional<Characters> decodeUtf8(std::string_view text, Scratch& scratch) {
    constexpr char32_t kSmallestByLength[] = {0, 0, 0x80, 0x800, 0x10000};
    Characters result(scratch.memory());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length of a sequence: none for ASCII, two to four for longer
        // ones. Just one marks a continuation byte, which cannot come first.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4)
            return std::nullopt;
        // Keeps the payload bits of the first byte. For C3 A9 that is 3, and the next byte makes
        // it 3 * 64 + 0x29 = 0xE9.
        char32_t character = lead & (0x7f >> length);
        for (int n = 1; n < length; ++n, ++i) {
            if (i == text.size() || (text[i] & 0xc0) != 0x80)
                return std::nullopt;
            character = character << 6 | (text[i] & 0x3f);
        }
        const bool surrogate = character >= 0xd800 && character <= 0xdfff;
        // Rejects characters written with more bytes than they need, such as C0 80 for zero.
        if (character < kSmallestByLength[length] || character > 0x10ffff || surrogate)
            return std::nullopt;
        result += character;
    }
    return result;
}

/// Breaks at newlines and, where a line outgrows `limit`, at its last space or else inside the word.
/// Widths are in font sizes.
Lines breakLines(std::u32string_view text, Font& font, float limit, Scratch& scratch) {
    Lines lines(scratch.memory());
    std::size_t length = 0;
    float width = 0;
    while (length < text.size()) {
        const char32_t character = text[length];
        if (character != '\n') {
            width += font.advance(character);
            // The first character is accepted however wide it is, or a narrow limit would never
            // let the loop advance.
            if (width <= limit || length == 0) {
                ++length;
                continue;
            }
            // The search includes the character that did not fit, so a space that overflows is
            // itself the break. With a limit of 4 and widths of 1, "ab cd" overflows at the d and
            // breaks after "ab".
            if (const auto space = text.rfind(' ', length); space != text.npos)
                length = space;
        }
        lines.push_back(text.substr(0, length));
        // The newline or space at the break belongs to neither line. After a break inside a word
        // nothing is dropped.
        text.remove_prefix(length + (text[length] == '\n' || text[length] == ' ' ? 1 : 0));
        length = 0;
        width = 0;
    }
    // What is left is a line even when empty, so there is at least one, and a final newline adds
    // an empty one.
    lines.push_back(text);
    return lines;
}

/// The share of the spare room that goes before the text.
float leading(auto alignment) {
    // Relies on the values of the enumerators: 0 puts no room before the text, 1 half of it and 2
    // all of it.
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label::Label(std::string_view text, const std::string& font, float fontSize, const TextStyle& style)
    : m_font(&loadFont(font)), m_fontSize(fontSize), m_style(style) {
    setAnchor(kCentre);
    setColor(style.color);
    // Text that cannot be decoded is never laid out, so the size is set here first.
    setSize(style.box);
    setText(text);
}

void Label::setText(std::string_view text) {
    if (text == m_text)
        return;
    Scratch scratch;
    if (const auto characters = decodeUtf8(text, scratch)) {
        m_text = text;
        layOut(*characters);
    }
}

void Label::layOut(std::u32string_view text) {
    const Size box = m_style.box;
    const float margins = 2 * m_style.outline;
    // A box 200 wide with an outline of 2 and a font size of 20 leaves 9.8 font sizes. Without a
    // box width, only newlines break.
    const float limit = box.width > 0 ? (box.width - margins) / m_fontSize : INFINITY;
    Scratch scratch;
    const Lines lines = breakLines(text, *m_font, limit, scratch);
    const auto widthOf = [&](std::u32string_view line) {
        float width = margins;
        for (const char32_t character : line)
            width += m_font->advance(character) * m_fontSize;
        return width;
    };

    const auto [ascent, descent] = m_font->metrics();
    const float lineHeight = (ascent + descent) * m_fontSize + margins;
    Size natural;
    if (!text.empty())
        natural = {widthOf(std::ranges::max(lines, {}, widthOf)), lineHeight * lines.size()};
    // Shrinking applies only where no box width makes the text wrap: a width of 125 with a maximum
    // of 100 is scaled by 0.8.
    const bool tooWide = box.width == 0 && m_style.maxWidth > 0 && natural.width > m_style.maxWidth;
    m_shrink = tooWide ? m_style.maxWidth / natural.width : 1;
    m_textSize = {natural.width * m_shrink, natural.height * m_shrink};
    setSize({box.width > 0 ? box.width : m_textSize.width, box.height > 0 ? box.height : m_textSize.height});

    m_letters.clear();
    // No real density is 0, so the next draw stamps the new letters.
    m_stampedDensity = 0;
    // Uses the height set just above. With a height of 100, text 40 high and a share of a half,
    // the first line starts at 70.
    float top = height() - (height() - m_textSize.height) * leading(m_style.valign);
    for (const auto line : lines) {
        Vec2 pen{(width() - widthOf(line) * m_shrink) * leading(m_style.align) + m_style.outline * m_shrink,
                 top - (m_style.outline + ascent * m_fontSize) * m_shrink};
        for (const char32_t character : line) {
            m_letters.push_back({character, pen});
            pen.x += m_font->advance(character) * m_fontSize * m_shrink;
        }
        top -= lineHeight * m_shrink;
    }
}

void Label::stampGlyphs(int density) const {
    // Glyphs are rasterised at the density's size and scaled back, so a density of 2 gives twice
    // the pixels in the same space. The shrinking is left to this scale and needs no glyphs of
    // another size.
    const float scale = m_shrink / density;
    const auto stamp = [&](std::vector<Stamp>& stamps, float outline) {
        stamps.clear();
        for (const auto& [character, pen] : m_letters) {
            const auto& [rect, region] = m_font->glyph(character, m_fontSize * density, outline * density);
            if (rect.width > 0) {
                const Vec2 corner = pen + Vec2{rect.x, rect.y} * scale;
                stamps.push_back({{corner.x, corner.y, rect.width * scale, rect.height * scale}, region});
            }
        }
    };
    if (m_style.outline > 0)
        stamp(m_outlines, m_style.outline);
    stamp(m_fills, 0);
    m_stampedDensity = density;
}

void Label::draw(DrawList& list, const Transform& transform) const {
    if (const int density = context().glyphDensity; density != m_stampedDensity)
        stampGlyphs(density);
    // All the outlines go first, so that none covers the letter before it.
    const VertexColor black = vertexColor(kBlack, opacity());
    for (const auto& [rect, region] : m_outlines)
        list.add(transform, rect, region, black);
    const VertexColor tint = vertexColor(color(), opacity());
    for (const auto& [rect, region] : m_fills)
        list.add(transform, rect, region, tint);
}

Ref<Label> label(std::string_view text, const std::string& font, float fontSize, const TextStyle& style) {
    return std::make_shared<Label>(text, font, fontSize, style);
}

} // namespace engine
