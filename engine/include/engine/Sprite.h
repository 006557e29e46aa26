#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

#include <string>

namespace engine {

/// A picture, a cell of one, or without a picture a plain rectangle. Anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(const Texture* texture);

    /// Null for a plain rectangle.
    const Texture* texture() const { return m_texture; }

    /// The part of the picture that is shown, from its top left. It sets the content size.
    Rect textureRect() const { return m_textureRect; }
    void setTextureRect(Rect rect);

    /// Mirrors the picture within its box; the children stay as they are.
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }

    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }
    const Shader* shader() const { return m_shader; }
    void setShader(const Shader& shader) { m_shader = &shader; }

protected:
    void draw(DrawList& list, const Transform& transform) const override;

    /// What the content box shows, mirroring included.
    Region shownRegion() const;

private:
    const Texture* m_texture;
    const Shader* m_shader = nullptr;
    Rect m_textureRect;
    Region m_region;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
};

Ref<Sprite> sprite(const std::string& path);
Ref<Sprite> sprite(const std::string& path, Rect cell);
Ref<Sprite> rectangle(Size size, Color color);
/// The sprite given, mirrored or not: `add(mirrored(sprite(path)), ...)`.
Ref<Sprite> mirrored(Ref<Sprite> sprite, bool flipped = true);

/// A picture uncovered clockwise from twelve o'clock.
class RadialBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return m_percent; }
    void setPercent(float percent);

protected:
    void draw(DrawList& list, const Transform& transform) const override;

private:
    float m_percent = 0;
};

Ref<RadialBar> radialBar(const std::string& path, float percent);

/// A group of sprites of one picture, which are drawn together and found by their tags.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(const Texture& texture) : m_texture(&texture) {}

    Sprite* addSprite(const Placement& placement);
    Sprite* at(int tag) const { return child<Sprite>(tag); }

private:
    const Texture* m_texture;
};

Ref<SpriteBatch> spriteBatch(const std::string& path);

} // namespace engine
