#pragma once

#include "engine/DrawList.h"
#include "engine/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    Color color = kWhite;
    /// The width of the black outline.
    float outline = 0;
    /// Fixed dimensions, within which the text wraps. Without them the label is as large as its text.
    Size box{};
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    /// A label without a box whose text is wider than this sets it smaller. 0 for no limit.
    float maxWidth = 0;
};

/// TrueType text, anchored at its centre. Its size, outline included, follows its text at once.
class Label : public Node {
public:
    Label(std::string_view text, const std::string& font, float fontSize, const TextStyle& style);

    const std::string& text() const { return m_text; }
    /// Text that is not valid UTF-8 leaves the previous text.
    void setText(std::string_view text);

    /// The room that the text takes, which may exceed a fixed box.
    Size textSize() const { return m_textSize; }

protected:
    void draw(DrawList& list, const Transform& transform) const override;

private:
    struct Letter {
        char32_t character;
        Vec2 pen;
    };

    struct Stamp {
        Rect rect;
        Region region;
    };

    void layOut(std::u32string_view text);
    void stampGlyphs(int density) const;

    Font* m_font;
    float m_fontSize;
    TextStyle m_style;
    std::string m_text;
    Size m_textSize;
    float m_shrink = 1;
    std::vector<Letter> m_letters;

    // Made when the label is first drawn, and again when the screen's density changes.
    mutable std::vector<Stamp> m_outlines;
    mutable std::vector<Stamp> m_fills;
    mutable int m_stampedDensity = 0;
};

Ref<Label> label(std::string_view text, const std::string& font, float fontSize, const TextStyle& style = {});

} // namespace engine
