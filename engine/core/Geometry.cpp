/*
 * Works out overlaps, bounds and transforms of rectangles stored as a corner and a size.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const Rect common{x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
    // Spans 0 to 10 and 20 to 30 give x 20 and width -10; such a result, or a mere shared edge,
    // becomes the zero rectangle.
    return common.empty() ? Rect{} : common;
}

Rect enclose(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

Rect transformed(const Transform& t, const Rect& rect) {
    const Point corner = transformed(t, rect.origin());
    const Point across{t[0].x * rect.width, t[0].y * rect.width};
    const Point up{t[1].x * rect.height, t[1].y * rect.height};
    // Edges that point left or down pull the corner with them. A quarter turn of a 4 by 2
    // rectangle gives across (0, 4) and up (-2, 0): the corner moves left by 2 and the bounds are
    // 2 by 4.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform translation(Point offset) {
    // The matrix is filled column by column, so the offset lands in `t[2]`.
    return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1};
}

Transform inverted(const Transform& t) {
    return glm::affineInverse(t);
}

}  // namespace engine
