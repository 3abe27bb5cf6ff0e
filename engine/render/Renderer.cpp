// What the renderer draws: each quad is cut down to what can matter, then joins the batch.
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {
namespace {

/// Beyond this many texels to a pixel, plain filtering starts to shimmer.
constexpr float kMostTexelsPerPixel = 1.6f;
/// In pixels: below this, a quad is not looked at square by square for what it may hide or leave alone.
constexpr float kLargeQuad = 128 * 128;
/// In points: how far filtering can smear a picture's edge when it is shown small.
constexpr float kInkMargin = 6;

/// Whether a clear texel changes nothing. Not so for a mask, which needs its whole quad.
bool clearTexelsDoNothing(Blend blend) {
    return blend.destination == BlendFactor::one || blend.destination == BlendFactor::oneMinusSourceAlpha;
}

Point sourcePerArea(const Quad& quad) {
    return {quad.source.width / quad.area.width, quad.source.height / quad.area.height};
}

/// Shrinks a quad to a part of its area, and its source to match.
void cutToArea(Quad& quad, const Rect& area) {
    const Point ratio = sourcePerArea(quad);
    quad.source = {quad.source.x + (area.x - quad.area.x) * ratio.x,
                   quad.source.y + (quad.area.top() - area.top()) * ratio.y, area.width * ratio.x,
                   area.height * ratio.y};
    quad.area = area;
}

void cutToSource(Quad& quad, const Rect& source) {
    const Point ratio = sourcePerArea(quad);
    quad.area = {quad.area.x + (source.x - quad.source.x) / ratio.x,
                 quad.area.y + (quad.source.top() - source.top()) / ratio.y, source.width / ratio.x,
                 source.height / ratio.y};
    quad.source = source;
}

/// A strip millions of points long would lose all precision, so draw only the tiles in view.
void cutToTilesInView(Quad& quad, const Rect& view) {
    cutToArea(quad, overlap(quad.area, view));
    const Size tile = quad.texture->size();
    quad.source.x = std::fmod(quad.source.x, tile.width);
    quad.source.y = std::fmod(quad.source.y, tile.height);
}

bool isUnscaled(const Transform& t) {
    return std::abs(t[0].x - 1) + std::abs(t[0].y) + std::abs(t[1].x) + std::abs(t[1].y - 1) < 1e-6f;
}

/// The whole pixels that a rectangle touches once scaled, with one more all round.
Rect pixelsAround(const Rect& rect, Point scale) {
    const float left = std::floor(rect.x * scale.x) - 1;
    const float top = std::floor(rect.y * scale.y) - 1;
    return {left, top, std::ceil(rect.right() * scale.x) + 1 - left,
            std::ceil(rect.top() * scale.y) + 1 - top};
}

float roundDownToPixel(float points) {
    return std::floor(points * kPixelsPerPoint + 1e-3f) / kPixelsPerPoint;
}

PixelBox outward(const Rect& rect) {
    return {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
            static_cast<int>(std::ceil(rect.right())), static_cast<int>(std::ceil(rect.top()))};
}

PixelBox inward(const Rect& rect) {
    return {static_cast<int>(std::ceil(rect.x)), static_cast<int>(std::ceil(rect.y)),
            static_cast<int>(std::floor(rect.right())), static_cast<int>(std::floor(rect.top()))};
}

bool contains(const PixelBox& box, int column, int row) {
    return column >= box.left && column < box.right && row >= box.top && row < box.bottom;
}

/// Whether the result no longer depends on what lay under a pixel where the picture is opaque.
bool hides(const Quad& quad) {
    return quad.tint.a == 255 && (quad.blend == kBlendNormal || quad.blend == kBlendReplace);
}

}  // namespace

/// Leaves the quad whole, drops it, or cuts it into upright parts that together hold all of it that does not
/// lie on a square of the target that is left out.
template <class LeftOut>
void Renderer::cutAway(Placed& placed, const Squares& target, LeftOut leftOut) {
    const PixelBox touched = target.squaresMeeting(outward(placed.pixels));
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

void Renderer::draw(Quad quad, Transform toTarget) {
    const Target& target = targets_.back();
    Texture* texture = quad.texture;
    const bool skipsClear = clearTexelsDoNothing(quad.blend);
    if (quad.area.empty() || (skipsClear && quad.tint == Rgba{})) return;

    if (texture && texture->origin_ == Texture::Origin::painted && texture->stored_.empty()) {
        // Nothing has been drawn on it, so it samples as clear everywhere, as plain clear colour does.
        if (skipsClear || texture == target.texture) return;
        texture = quad.texture = nullptr;
        quad.tint = {};
    }
    if (texture) {
        if (texture == target.texture || quad.source.empty()) return;
        texture->awaitDecoding();
        // Paint is copied from one render texture to the next again and again; it must not blur.
        if (target.texture && texture->origin_ == Texture::Origin::painted && isUnscaled(toTarget)) {
            toTarget = translation({roundDownToPixel(toTarget[2].x), roundDownToPixel(toTarget[2].y)});
        }
        if (texture->repeats()) {
            cutToTilesInView(quad, transformed(inverted(toTarget), target.visible()));
        } else if (skipsClear) {
            if (texture->inked_.empty()) return;
            cutToSource(quad, overlap(quad.source, texture->inked_.grown(kInkMargin)));
        }
    }
    const Rect bounds = overlap(transformed(toTarget, quad.area), target.visible());
    if (quad.area.empty() || bounds.empty()) return;

    if (target.texture && quad.blend.source != BlendFactor::zero) {
        const Rect fromTop{bounds.x, target.points.height - bounds.top(), bounds.width, bounds.height};
        target.texture->inked_ = enclose(target.texture->inked_, fromTop);
        const Point scale{target.pixels.width / target.points.width,
                          target.pixels.height / target.points.height};
        reserve(*target.texture, pixelsAround(fromTop, scale));
    }
    const bool opaque = quad.tint.a == 255 && (!texture || texture->opaque_);
    if (opaque && quad.blend == kBlendNormal) quad.blend = kBlendReplace;
    Texture* sampled = texture ? textureToSample(quad, toTarget) : nullptr;
    Placed placed = place(quad, sampled, toTarget, bounds);
    if (Texture* painting = targets_.back().texture) {
        // Rubbing out or masking what is clear already changes nothing, and so does drawing under what is
        // opaque.
        if (quad.blend.source == BlendFactor::zero &&
            (!painting->clearSquares_.none() || mayChangeNothing(placed))) {
            const Squares& clear = painting->clearSquares_;
            cutAway(placed, clear, [&](int column, int row) {
                return clear.isMarked(column, row) || changesNothingOn(placed, clear.pixelsOf(column, row));
            });
        } else if (quad.blend == kBlendUnder &&
                   (!painting->opaqueSquares_.none() || mayChangeNothing(placed))) {
            // Nothing shows under what is opaque already.
            const Squares& opaque = painting->opaqueSquares_;
            cutAway(placed, opaque, [&](int column, int row) {
                return opaque.isMarked(column, row) || changesNothingOn(placed, opaque.pixelsOf(column, row));
            });
        }
        noteOpacity(*painting, placed);
        noteClearing(*painting, placed);
    }
    if (placed.parts != 0) enqueue(placed);
}

/// A picture that is shown small is read from a copy that has been halved often enough. The driver's mipmaps
/// would do the same, but it makes all sizes at once and builds shaders for that: a pause in mid-play.
Texture* Renderer::textureToSample(const Quad& quad, const Transform& toTarget) {
    const Target& target = targets_.back();
    const Point stretch{glm::length(Point{toTarget[0]}), glm::length(Point{toTarget[1]})};
    const Point pixels = stretch * (target.pixels.width / target.points.width);
    const Point texels = sourcePerArea(quad) * kPixelsPerPoint / pixels;

    Texture* sampled = quad.texture;
    for (float perPixel = std::max(texels.x, texels.y);
         perPixel > kMostTexelsPerPixel && std::min(sampled->width_, sampled->height_) > 1; perPixel /= 2) {
        sampled = halfOf(*sampled);
    }
    return sampled;
}

Texture* Renderer::halfOf(Texture& texture) {
    if (!texture.half_) {
        texture.half_ = Texture::createTarget((texture.width_ + 1) / 2, (texture.height_ + 1) / 2);
        texture.half_->setRepeat(texture.repeatsX_, texture.repeatsY_);
        texture.halfIsFresh_ = false;
    }
    Texture* half = texture.half_;
    if (std::exchange(texture.halfIsFresh_, true)) return half;

    // The half of a painting needs room only where the painting has some.
    const Rect whole = Rect::of(texture.size());
    const Point ratio{static_cast<float>(half->width_) / static_cast<float>(texture.width_),
                      static_cast<float>(half->height_) / static_cast<float>(texture.height_)};
    const bool painted = texture.origin_ == Texture::Origin::painted && !texture.repeats();
    reserve(*half, painted ? pixelsAround(texture.keptPart(), ratio)
                           : Rect{0, 0, static_cast<float>(half->width_), static_cast<float>(half->height_)});
    pushTarget(
        {half, {static_cast<float>(half->width_), static_cast<float>(half->height_)}, texture.size(), {}});
    enqueue(place({&texture, whole, whole, {255, 255, 255, 255}, kBlendReplace}, &texture, translation({}),
                  whole));
    popTarget();
    half->halfIsFresh_ = false;
    return half;
}

Renderer::Placed Renderer::place(const Quad& quad, Texture* sampled, const Transform& toTarget,
                                 const Rect& bounds) const {
    const Target& target = targets_.back();
    const Point scale{target.pixels.width / target.points.width, target.pixels.height / target.points.height};
    const auto pixelOf = [&](Point at) { return Point{at.x, target.points.height - at.y} * scale; };
    const Point low = pixelOf({bounds.x, bounds.top()});
    Placed placed{.quad = quad,
                  .sampled = sampled,
                  .toTarget = toTarget,
                  .upright = toTarget[0].y == 0 && toTarget[1].x == 0,
                  .pixels = {low.x, low.y, bounds.width * scale.x, bounds.height * scale.y},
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
    if (!texture || texture->opaque_) return true;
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
    return placed.quad.blend == kBlendMask ||
           (clearTexelsDoNothing(placed.quad.blend) && !texture->opaque_ && !texture->clearSquares_.none());
}

bool Renderer::changesNothingOn(const Placed& placed, const PixelBox& square) {
    const Texture* texture = placed.quad.texture;
    if (!texture) return false;
    if (clearTexelsDoNothing(placed.quad.blend) && !texture->opaque_ && clearOver(placed, square))
        return true;
    // What lies under a mask's opaque part stays as it is.
    return placed.quad.blend == kBlendMask && coversSquare(placed, square);
}

void Renderer::noteClearing(Texture& painting, const Placed& placed) {
    Squares& squares = painting.clearSquares_;
    const Blend blend = placed.quad.blend;
    if (blend.source != BlendFactor::zero) {
        const PixelBox touched = squares.squaresMeeting(outward(placed.pixels));
        for (int row = touched.top; row < touched.bottom; ++row) {
            for (int column = touched.left; column < touched.right; ++column)
                squares.mark(column, row, false);
        }
        return;
    }
    // Nothing is added, so what was clear stays clear; and a rubber rubs out all of what it is opaque over.
    if (blend.destination != BlendFactor::oneMinusSourceAlpha) return;
    const PixelBox within = squares.squaresWithin(inward(placed.pixels));
    for (int row = within.top; row < within.bottom; ++row) {
        for (int column = within.left; column < within.right; ++column) {
            if (!squares.isMarked(column, row) && coversSquare(placed, squares.pixelsOf(column, row)))
                squares.mark(column, row, true);
        }
    }
}

void Renderer::noteOpacity(Texture& painting, const Placed& placed) {
    const Blend blend = placed.quad.blend;
    // Where the picture is opaque: the result is opaque, or stays as opaque as it was.
    const bool makesOpaque =
        blend.source != BlendFactor::zero && blend.source != BlendFactor::oneMinusSourceAlpha;
    const bool keepsOpaque = makesOpaque || blend.destination == BlendFactor::sourceAlpha;
    // Anywhere: an opaque pixel stays opaque.
    const bool neverClears = blend.destination == BlendFactor::one || blend == kBlendNormal;

    Squares& squares = painting.opaqueSquares_;
    const PixelBox touched = squares.squaresMeeting(outward(placed.pixels));
    const PixelBox within = squares.squaresWithin(inward(placed.pixels));
    for (int row = touched.top; row < touched.bottom; ++row) {
        for (int column = touched.left; column < touched.right; ++column) {
            const bool was = squares.isMarked(column, row);
            const bool covered =
                contains(within, column, row) && coversSquare(placed, squares.pixelsOf(column, row));
            squares.mark(column, row, covered ? makesOpaque || (keepsOpaque && was) : neverClears && was);
        }
    }
}

void Renderer::enqueue(const Placed& placed) {
    // Only what leaves a painting's clear part clear comes here without room made for it.
    if (targets_.back().texture && targets_.back().texture->stored_.empty()) return;
    pending_.push_back(placed);
}

// From the last quad to the first: what a quad hides is left out of those under it, and so is any part of a
// quad whose picture changes nothing there.
void Renderer::leaveOutWhatChangesNothing() {
    const auto canHide = [](const Placed& placed) { return placed.upright && hides(placed.quad); };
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
        const PixelBox within = hidden.squaresWithin(inward(placed->pixels));
        for (int row = within.top; row < within.bottom; ++row) {
            for (int column = within.left; column < within.right; ++column) {
                if (!hidden.isMarked(column, row) && coversSquare(*placed, hidden.pixelsOf(column, row)))
                    hidden.mark(column, row, true);
            }
        }
    }
}

void Renderer::addToBatch(const Quad& quad, Texture* sampled, const Transform& toTarget) {
    if (sampled != batchTexture_ || quad.blend != batchBlend_ || batch_.full()) submitBatch();
    batchTexture_ = sampled;
    batchBlend_ = quad.blend;

    // Textures are stored top row first, so a pass draws upside down as GL sees it.
    const Target& target = targets_.back();
    const float up = target.texture ? -1.0f : 1.0f;
    const Rect kept = sampled ? sampled->keptPart() : Rect{0, 0, 1, 1};
    const Point pixelsPerPoint = sampled ? Point{sampled->width_ / quad.texture->size().width,
                                                 sampled->height_ / quad.texture->size().height}
                                         : Point{};
    const auto corner = [&](float right, float top) {
        const Point at = transformed(toTarget, quad.area.origin() + quad.area.size().at(right, top));
        const Point texel = quad.source.origin() + quad.source.size().at(right, 1 - top);
        return QuadBatch::Vertex{
            {2 * at.x / target.points.width - 1, up * (2 * at.y / target.points.height - 1)},
            (texel * pixelsPerPoint - kept.origin()) / Point{kept.width, kept.height},
            quad.tint};
    };
    batch_.add({corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

void Renderer::flush() {
    if (!pending_.empty()) leaveOutWhatChangesNothing();
    for (const Placed& placed : pending_) {
        if (placed.parts < 0) {
            addToBatch(placed.quad, placed.sampled, placed.toTarget);
            continue;
        }
        const Rect& area = placed.quad.area;
        const Point across = placed.farCorner - placed.corner;
        for (int part = placed.firstPart; part < placed.firstPart + placed.parts; ++part) {
            const PixelBox pixels = parts_[static_cast<std::size_t>(part)];
            const auto areaPoint = [&](int column, int row) {
                const Point at{static_cast<float>(column * Squares::kSide),
                               static_cast<float>(row * Squares::kSide)};
                return area.origin() + (at - placed.corner) / across * Point{area.width, area.height};
            };
            const Point one = areaPoint(pixels.left, pixels.top);
            const Point other = areaPoint(pixels.right, pixels.bottom);
            const Point low = glm::min(one, other);
            const Point high = glm::max(one, other);
            Quad piece = placed.quad;
            cutToArea(piece, overlap({low.x, low.y, high.x - low.x, high.y - low.y}, area));
            if (!piece.area.empty()) addToBatch(piece, placed.sampled, placed.toTarget);
        }
    }
    pending_.clear();
    parts_.clear();
    submitBatch();
}

void Renderer::submitBatch() {
    if (batch_.empty()) return;
    if (batchTexture_) batchTexture_->bindForSampling();
    batch_.submit(batchTexture_ != nullptr, batchBlend_);
    ++totals_.drawCalls;
}

}  // namespace engine
