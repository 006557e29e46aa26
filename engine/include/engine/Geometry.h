#pragma once

#include <cstdint>

namespace engine {

/// A point or an offset in design coordinates: origin bottom left, y up.
/// Layouts mix whole and fractional numbers freely, so any arithmetic type is accepted.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(auto px, auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(auto px, auto py, auto w, auto h)
        : x(static_cast<float>(px)), y(static_cast<float>(py)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect bounds(Rect rect) const;

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {.a = a * inner.a + c * inner.b,
                .b = b * inner.a + d * inner.b,
                .c = a * inner.c + c * inner.d,
                .d = b * inner.c + d * inner.d,
                .tx = origin.x,
                .ty = origin.y};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Anchors, as fractions of a node's size.
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};

} // namespace engine
