// How the renderer leaves out what changes nothing: it knows where each painting is opaque and where clear,
// square by square, and which squares of its picture a quad draws each square of the target from.
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {
namespace {

/// In pixels: below this, a quad is not looked at square by square for what it may hide or leave alone.
constexpr float kLargeQuad = 128 * 128;

}  // namespace

/// Leaves the quad whole, drops it, or cuts it into upright parts that together hold all of it that does not
/// lie on a square of the target that is left out.
template <class LeftOut>
void Renderer::cutAway(Placed& placed, const Squares& target, LeftOut leftOut) {
    const PixelBox touched = target.squaresMeeting(PixelBox::around(placed.pixels));
    const int columns = touched.right - touched.left;
    std::vector<char>& out = leftOutSquares_;
    out.assign(static_cast<std::size_t>(columns * (touched.bottom - touched.top)), false);
    long marked = 0;
    for (int row = touched.top; row < touched.bottom; ++row) {
        for (int column = touched.left; column < touched.right; ++column) {
            const bool gone = leftOut(column, row);
            out[static_cast<std::size_t>((row - touched.top) * columns + column - touched.left)] = gone;
            marked += gone;
        }
    }
    const auto isOut = [&](int column, int row) {
        return out[static_cast<std::size_t>((row - touched.top) * columns + column - touched.left)] != 0;
    };
    if (marked == 0) return;
    if (marked == static_cast<long>(out.size())) {
        placed.parts = 0;
        return;
    }
    if (!placed.upright) return;

    // Runs of squares that are kept, row by row; a row with the same runs as the one above lengthens those.
    placed.firstPart = static_cast<int>(parts_.size());
    std::size_t rowAbove = parts_.size();
    for (int row = touched.top; row < touched.bottom; ++row) {
        const std::size_t rowStart = parts_.size();
        for (int column = touched.left; column < touched.right;) {
            if (isOut(column, row)) {
                ++column;
                continue;
            }
            const int runStart = column;
            while (column < touched.right && !isOut(column, row)) ++column;
            parts_.push_back({runStart, row, column, row + 1});
        }
        const std::size_t runs = parts_.size() - rowStart;
        const bool same = runs == rowStart - rowAbove &&
                          std::equal(parts_.begin() + static_cast<long>(rowStart), parts_.end(),
                                     parts_.begin() + static_cast<long>(rowAbove),
                                     [](const PixelBox& run, const PixelBox& above) {
                                         return run.left == above.left && run.right == above.right;
                                     });
        if (!same || runs == 0) {
            rowAbove = rowStart;
            continue;
        }
        parts_.resize(rowStart);
        for (std::size_t above = rowAbove; above < rowStart; ++above) parts_[above].bottom = row + 1;
    }
    placed.parts = static_cast<int>(parts_.size()) - placed.firstPart;
}

Renderer::Placed Renderer::place(const Quad& quad, Texture* sampled, const Transform& toTarget,
                                 const Rect& pixels) const {
    const Target& target = targets_.back();
    const Point scale = target.scale();
    const auto pixelOf = [&](Point at) { return Point{at.x, target.points.height - at.y} * scale; };
    Placed placed{.quad = quad,
                  .rule = &BlendRule::of(quad.blend),
                  .sampled = sampled,
                  .toTarget = toTarget,
                  .upright = toTarget[0].y == 0 && toTarget[1].x == 0,
                  .pixels = pixels,
                  .corner = pixelOf(transformed(toTarget, quad.area.origin())),
                  .farCorner = pixelOf(transformed(toTarget, Point{quad.area.right(), quad.area.top()}))};
    const Texture* texture = quad.texture;
    if (!texture || !placed.upright || texture->repeats()) return placed;

    // Texels of the whole picture, from its top left, against pixels of the target.
    const Point first = Point{quad.source.x, quad.source.top()} * kPixelsPerPoint;
    const Point last = Point{quad.source.right(), quad.source.y} * kPixelsPerPoint;
    placed.mapsTexels = true;
    placed.texelsPerPixel = (last - first) / (placed.farCorner - placed.corner);
    placed.texelAtOrigin = first - placed.corner * placed.texelsPerPixel;
    if (sampled != texture) {
        // Each halving mixes a few more texels into one.
        const float shrink =
            std::max(static_cast<float>(texture->width_) / static_cast<float>(sampled->width_),
                     static_cast<float>(texture->height_) / static_cast<float>(sampled->height_));
        placed.filterReach = 2 * shrink + 1;
    }
    return placed;
}

std::optional<PixelBox> Renderer::texelsUnder(const Placed& placed, const PixelBox& square) {
    if (!placed.mapsTexels) return std::nullopt;
    // The texels under the middles of the square's pixels, and those that filtering takes from around them.
    const Point one = placed.texelAtOrigin +
                      Point{static_cast<float>(square.left) + 0.5f, static_cast<float>(square.top) + 0.5f} *
                          placed.texelsPerPixel;
    const Point other = placed.texelAtOrigin + Point{static_cast<float>(square.right) - 0.5f,
                                                     static_cast<float>(square.bottom) - 0.5f} *
                                                   placed.texelsPerPixel;
    const Point low = glm::min(one, other);
    const Point high = glm::max(one, other);
    if (placed.filterReach == 0) {
        // Filtering mixes the two texels on either side of a point, but takes nothing from one that the point
        // lies on the far edge of; allow for how far the card's arithmetic may stray.
        constexpr float kStray = 1.0f / 1024;
        return PixelBox{static_cast<int>(std::floor(low.x - 0.5f + kStray)),
                        static_cast<int>(std::floor(low.y - 0.5f + kStray)),
                        static_cast<int>(std::ceil(high.x - 0.5f - kStray)) + 1,
                        static_cast<int>(std::ceil(high.y - 0.5f - kStray)) + 1};
    }
    const float reach = placed.filterReach;
    return PixelBox{static_cast<int>(std::floor(low.x - reach)), static_cast<int>(std::floor(low.y - reach)),
                    static_cast<int>(std::ceil(high.x + reach)) + 1,
                    static_cast<int>(std::ceil(high.y + reach)) + 1};
}

bool Renderer::coversSquare(const Placed& placed, const PixelBox& square) {
    if (placed.quad.tint.a != 255 || !placed.upright) return false;
    const Texture* texture = placed.quad.texture;
    if (!texture || texture->opaque()) return true;
    const auto texels = texelsUnder(placed, square);
    return texels && texture->opaqueSquares_.allMarkedIn(*texels);
}

bool Renderer::clearOver(const Placed& placed, const PixelBox& square) {
    const auto texels = texelsUnder(placed, square);
    return texels && placed.quad.texture->clearSquares_.allMarkedIn(*texels);
}

bool Renderer::mayChangeNothing(const Placed& placed) {
    const Texture* texture = placed.quad.texture;
    if (!texture || !placed.upright) return false;
    return placed.rule->keepsUnderOpaque ||
           (placed.rule->keepsUnderClear && !texture->opaque() && !texture->clearSquares_.none());
}

bool Renderer::changesNothingOn(const Placed& placed, const PixelBox& square) {
    const Texture* texture = placed.quad.texture;
    if (!texture) return false;
    if (placed.rule->keepsUnderClear && !texture->opaque() && clearOver(placed, square)) return true;
    return placed.rule->keepsUnderOpaque && coversSquare(placed, square);
}

void Renderer::leaveOutWhatChangesNothingOn(Placed& placed, const Texture& painting) {
    // Rubbing out or masking what is clear already changes nothing, and so does drawing under what is opaque.
    const Squares* unchanged = placed.rule->keepsClearPixels()  ? &painting.clearSquares_
                               : placed.rule->keepsOpaquePixels ? &painting.opaqueSquares_
                                                                : nullptr;
    if (!unchanged || (unchanged->none() && !mayChangeNothing(placed))) return;
    cutAway(placed, *unchanged, [&](int column, int row) {
        return unchanged->isMarked(column, row) || changesNothingOn(placed, unchanged->pixelsOf(column, row));
    });
}

void Renderer::noteSquares(Texture& painting, const Placed& placed) {
    const BlendRule& rule = *placed.rule;
    const auto covers = [&](const PixelBox& square) { return coversSquare(placed, square); };
    painting.opaqueSquares_.note(placed.pixels, rule.opaqueCovered, rule.opaqueElsewhere, covers);
    painting.clearSquares_.note(placed.pixels, rule.clearCovered, rule.clearElsewhere, covers);
}

// From the last quad to the first: what a quad hides is left out of those under it, and so is any part of a
// quad whose picture changes nothing there.
void Renderer::leaveOutWhatChangesNothing() {
    const auto canHide = [](const Placed& placed) {
        return placed.upright && placed.rule->hides && placed.quad.tint.a == 255;
    };
    const bool hiding = pending_.size() > 1 && std::any_of(pending_.begin() + 1, pending_.end(), canHide);
    const Target& target = targets_.back();
    Squares hidden{static_cast<int>(target.pixels.width), static_cast<int>(target.pixels.height)};
    for (auto placed = pending_.rbegin(); placed != pending_.rend(); ++placed) {
        // Looking at every square of a small quad would cost more than it could save.
        const bool large = placed->pixels.width * placed->pixels.height >= kLargeQuad;
        const bool tryPicture = large && mayChangeNothing(*placed);
        if (placed->parts < 0 && (!hidden.none() || tryPicture)) {
            cutAway(*placed, hidden, [&](int column, int row) {
                return hidden.isMarked(column, row) ||
                       (tryPicture && changesNothingOn(*placed, hidden.pixelsOf(column, row)));
            });
        }
        if (!hiding || !large || !canHide(*placed) || placed + 1 == pending_.rend()) continue;
        hidden.note(placed->pixels, Mark::made, Mark::kept,
                    [&](const PixelBox& square) { return coversSquare(*placed, square); });
    }
}

}  // namespace engine
