/*
 * Builds the matchers on gmock's macros and keeps those in an unnamed namespace, so that tests use
 * only the plain functions with fixed argument types. The PrintTo functions below supply the text
 * for values in failure messages and in the matchers' own descriptions.
 */
#include "tests/support/Matchers.h"

#include "engine/Engine.h"

using namespace engine;
using testing::Matcher;
using testing::PrintToString;

namespace {

MATCHER_P2(HasColor, color, tolerance, fmt::format("is within {} of {}", tolerance, PrintToString(color))) {
    // The channel that is furthest off decides, so differences of 2, 9 and 0 fail a tolerance of
    // 8.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <=
           tolerance;
}

MATCHER_P2(HasAlpha, alpha, tolerance, fmt::format("has an alpha within {} of {}", tolerance, alpha)) {
    return std::abs(arg.a - alpha) <= tolerance;
}

MATCHER_P2(LiesNear, point, tolerance, fmt::format("is within {} of {}", tolerance, PrintToString(point))) {
    return glm::distance(arg, point) <= tolerance;
}

MATCHER_P(LiesInside, bounds, "is inside " + PrintToString(bounds)) {
    // Half a point is allowed for rounding. Two opposite corners are enough, since both boxes are
    // upright.
    const Rect room = bounds.grown(0.5f);
    return room.contains(arg.origin()) && room.contains({arg.right(), arg.top()});
}

}  // namespace

Matcher<Rgba> IsColor(Color color, int tolerance) {
    return HasColor(color, tolerance);
}

Matcher<Rgba> IsRgba(Rgba color, int tolerance) {
    // Alpha has a matcher of its own because HasColor leaves it out.
    return testing::AllOf(HasColor(Color{color.r, color.g, color.b}, tolerance),
                          HasAlpha(int{color.a}, tolerance));
}

Matcher<Point> IsNear(Point point, float tolerance) {
    return LiesNear(point, tolerance);
}

Matcher<Rect> IsInside(Rect bounds) {
    return LiesInside(bounds);
}

Matcher<Rect> IsInWindow() {
    // The window's size is read when the matcher is made, not when it is applied.
    return IsInside(Rect::of(windowSize()));
}

void engine::PrintTo(const Rgba& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgb({}, {}, {})", color.r, color.g, color.b);
}

void engine::PrintTo(const Size& size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

// Point is glm's vec2, and googletest finds a PrintTo through the namespace of the type, so this
// one has to be in glm.
void glm::PrintTo(const vec2& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}
