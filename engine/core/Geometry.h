// Points, sizes, rectangles and colours. Everything is measured in points, with y up.
#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// Pictures and render textures have two pixels to a point.
inline constexpr float kPixelsPerPoint = 2.0f;

/// Every frame is exactly this much game time, on any display.
inline constexpr double kFrameSeconds = 1.0 / 60.0;

using Point = glm::vec2;
using Transform = glm::mat3;

struct Size {
    float width = 0;
    float height = 0;

    /// The point that lies at these fractions of the width and the height.
    constexpr Point at(float x, float y) const { return {width * x, height * y}; }
    constexpr Point center() const { return at(0.5f, 0.5f); }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    /// Edges count as inside, here and in `meets`.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool meets(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    constexpr Rect grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    bool operator==(const Rect&) const = default;
};

/// What two rectangles have in common; empty if nothing.
Rect overlap(const Rect& a, const Rect& b);
/// The smallest rectangle that holds both. An empty one adds nothing.
Rect enclose(const Rect& a, const Rect& b);

inline Point transformed(const Transform& t, Point p) {
    return {t[0].x * p.x + t[1].x * p.y + t[2].x, t[0].y * p.x + t[1].y * p.y + t[2].y};
}
/// The upright bounds of a transformed rectangle.
Rect transformed(const Transform& t, const Rect& rect);
Transform translation(Point offset);
Transform inverted(const Transform& t);

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// The colour at an opacity of 0 to 255, premultiplied as all rendering wants it.
constexpr Rgba premultiplied(Color color, int opacity) {
    auto scaled = [opacity](int channel) {
        return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), static_cast<std::uint8_t>(opacity)};
}

}  // namespace engine
