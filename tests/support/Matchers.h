// Matchers for colours, points and boxes, and how a failed test prints them.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Geometry.h"

/// Each of red, green and blue is within the tolerance; alpha is not looked at.
testing::Matcher<engine::Rgba> IsColor(engine::Color color, int tolerance = 8);
/// The same, alpha included.
testing::Matcher<engine::Rgba> IsRgba(engine::Rgba color, int tolerance = 8);
testing::Matcher<engine::Point> IsNear(engine::Point point, float tolerance = 0.5f);
/// A box that lies wholly within another, or within the window, give or take half a point.
testing::Matcher<engine::Rect> IsInside(engine::Rect bounds);
testing::Matcher<engine::Rect> IsInWindow();

namespace engine {
void PrintTo(const Rgba& color, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
}  // namespace engine

namespace glm {
void PrintTo(const vec2& point, std::ostream* out);
}
