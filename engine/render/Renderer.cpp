// What the renderer draws: each quad is cut down to what can matter, then joins the batch.
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {
namespace {

/// Beyond this many texels to a pixel, plain filtering starts to shimmer.
constexpr float kMostTexelsPerPixel = 1.6f;
/// In points: how far filtering can smear a picture's edge when it is shown small.
constexpr float kInkMargin = 6;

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

}  // namespace

void Renderer::draw(Quad quad, Transform toTarget) {
    const Target& target = targets_.back();
    Texture* texture = quad.texture;
    const BlendRule& rule = BlendRule::of(quad.blend);
    const bool skipsClear = rule.keepsUnderClear;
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
    const Rect pixels = target.pixelsOf(bounds);
    if (quad.area.empty() || pixels.empty()) return;

    if (target.texture && !rule.keepsClearPixels()) {
        const Rect fromTop{bounds.x, target.points.height - bounds.top(), bounds.width, bounds.height};
        target.texture->inked_ = enclose(target.texture->inked_, fromTop);
        reserve(*target.texture, pixelsAround(pixels, {1, 1}));
    }
    const bool opaque = quad.tint.a == 255 && (!texture || texture->opaque());
    if (opaque && quad.blend == kBlendNormal) quad.blend = kBlendReplace;
    Texture* sampled = texture ? textureToSample(quad, toTarget) : nullptr;
    Placed placed = place(quad, sampled, toTarget, pixels);
    if (Texture* painting = targets_.back().texture) {
        leaveOutWhatChangesNothingOn(placed, *painting);
        noteSquares(*painting, placed);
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
    const Placed placed = place({&texture, whole, whole, {255, 255, 255, 255}, kBlendReplace}, &texture,
                                translation({}), targets_.back().pixelsOf(whole));
    // Its marks must tell what it holds now, not what it held when it was made.
    noteSquares(*half, placed);
    enqueue(placed);
    popTarget();
    half->halfIsFresh_ = false;
    return half;
}

void Renderer::enqueue(const Placed& placed) {
    // Only what leaves a painting's clear part clear comes here without room made for it.
    if (targets_.back().texture && targets_.back().texture->stored_.empty()) return;
    pending_.push_back(placed);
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
