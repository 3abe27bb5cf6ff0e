// Where the renderer draws: frames, passes and clipping, and keeping textures through a lost context.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

// The target is pushed before the wipe, since wipe fills whichever framebuffer is bound.
void Renderer::beginFrame(Size surfacePixels, Size windowPoints) {
    drawCallsBeforeFrame_ = totals_.drawCalls;
    pushTarget({nullptr, surfacePixels, windowPoints, {}});
    wipe({0, 0, 0, 255});
}

void Renderer::endFrame() {
    // Popped before counting, so that draw calls made by this last flush still belong to the
    // frame.
    popTarget();
    drawCallsOfLastFrame_ = static_cast<int>(totals_.drawCalls - drawCallsBeforeFrame_);
}

void Renderer::beginPass(Texture& target) {
    ++totals_.passes;
    const Size pixels{static_cast<float>(target.width_), static_cast<float>(target.height_)};
    pushTarget({&target, pixels, target.size(), {}});
}

void Renderer::endPass() {
    targets_.back().texture->halfIsFresh_ = false;
    popTarget();
}

void Renderer::pushTarget(const Target& target) {
    // What is waiting was meant for the target bound so far, so it is drawn before the binding
    // changes.
    flush();
    // The window is whatever framebuffer the host has bound.
    if (targets_.empty()) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer_);
    targets_.push_back(target);
    bindTarget();
}

// Flushes while the finished target is still bound. When the last one goes, the host gets its
// framebuffer back with the scissor test off.
void Renderer::popTarget() {
    flush();
    targets_.pop_back();
    if (!targets_.empty()) return bindTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer_));
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::bindTarget() {
    const Target& target = targets_.back();
    if (target.texture) {
        target.texture->bindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer_));
    }
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    // A painting that is stored in part is drawn as if it were whole, and the card keeps what falls on its
    // part.
    const Point stored = target.texture ? target.texture->stored_.origin() : Point{};
    // With storage that begins at (100, 40) in an 800 by 600 painting, the viewport is (-100, -40,
    // 800, 600), so painting pixel (100, 40) lands on the storage's first pixel.
    glViewport(-whole(stored.x), -whole(stored.y), whole(target.pixels.width), whole(target.pixels.height));
    if (!target.clip) return glDisable(GL_SCISSOR_TEST);

    // The window's rows count from the bottom, and a painting's from the top.
    const PixelBox& clip = *target.clip;
    // In a window 600 pixels high, a clip over rows 100 to 150 starts at row 600 - 150 = 450 from
    // the bottom.
    const int firstRow = target.texture ? clip.top : whole(target.pixels.height) - clip.bottom;
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.left - whole(stored.x), firstRow - whole(stored.y), clip.right - clip.left,
              clip.bottom - clip.top);
}

// Takes points counted from the bottom and gives pixels counted from the top. Edges are rounded,
// not sizes, so rectangles that share an edge still share it in pixels. On a target 100 points and
// 200 pixels high, y 20 and height 40 give rows 80 to 160.
PixelBox Renderer::Target::snapped(const Rect& rect) const {
    const Point each = scale();
    const auto nearest = [](float pixel) { return static_cast<int>(std::lround(pixel)); };
    const int rows = nearest(pixels.height);
    return {nearest(rect.x * each.x), rows - nearest(rect.top() * each.y), nearest(rect.right() * each.x),
            rows - nearest(rect.y * each.y)};
}

// Undoes snapped: rows 80 to 160 of that same target come back as y = 100 - 160 / 2 = 20 and
// height 40.
Rect Renderer::Target::visible() const {
    if (!clip) return Rect::of(points);
    const Point each = scale();
    const Rect box = clip->rect();
    return {box.x / each.x, points.height - box.top() / each.y, box.width / each.x, box.height / each.y};
}

Rect Renderer::Target::pixelsOf(const Rect& rect) const {
    const Point each = scale();
    const Rect at{rect.x * each.x, (points.height - rect.top()) * each.y, rect.width * each.x,
                  rect.height * each.y};
    return clip ? overlap(at, clip->rect()) : at;
}

void Renderer::clear(Rgba color) {
    flush();
    Texture* texture = targets_.back().texture;
    if (!texture) return wipe(color);
    // Only a colour needs storage for the whole painting; clearing to nothing just wipes what is
    // stored.
    if (color != Rgba{})
        reserve(*texture, {0, 0, static_cast<float>(texture->width_), static_cast<float>(texture->height_)});
    if (!texture->stored_.empty()) wipe(color);
    texture->inked_ = color == Rgba{} ? Rect{} : Rect::of(texture->size());
    texture->opaqueSquares_.fill(color.a == 255);
    texture->clearSquares_.fill(color == Rgba{});
}

// Exchanges storage and what is known of the pixels without copying any. Width and height stay
// behind, so both paintings must be of one size.
void Renderer::swapPaintings(Texture& one, Texture& other) {
    flush();
    std::swap(one.handle_, other.handle_);
    std::swap(one.framebuffer_, other.framebuffer_);
    std::swap(one.stored_, other.stored_);
    std::swap(one.inked_, other.inked_);
    std::swap(one.opaqueSquares_, other.opaqueSquares_);
    std::swap(one.clearSquares_, other.clearSquares_);
    std::swap(one.image_, other.image_);
    std::swap(one.samplingSet_, other.samplingSet_);
    one.halfIsFresh_ = other.halfIsFresh_ = false;
}

// What is waiting to be drawn is placed as on the whole painting, so it can wait for the new storage.
void Renderer::reserve(Texture& painting, const Rect& part) {
    if (painting.stores(part)) return;
    painting.store(part);
    // store may move the storage's origin and leaves the old framebuffer bound, so framebuffer,
    // viewport and scissor are all set again.
    if (!targets_.empty()) bindTarget();
}

/// Fills the whole of the bound framebuffer, whatever the clip.
void Renderer::wipe(Rgba color) {
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (clipped) glEnable(GL_SCISSOR_TEST);
}

// Returns the former clip, for the caller to hand to restoreClip. Overlapping with what is visible
// keeps an inner clip inside the outer one.
std::optional<PixelBox> Renderer::clipTo(const Rect& rect) {
    const Target& target = targets_.back();
    const std::optional<PixelBox> outer = target.clip;
    restoreClip(target.snapped(overlap(rect, target.visible())));
    return outer;
}

void Renderer::restoreClip(std::optional<PixelBox> clip) {
    // Drawings that are waiting belong under the old clip.
    flush();
    targets_.back().clip = clip;
    bindTarget();
}

Image Renderer::readBack(Texture& texture) {
    Image image{texture.width_, texture.height_};
    const Rect stored = texture.stored_;
    if (stored.empty()) return image;
    const bool whole =
        stored == Rect{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    Image part = whole ? Image{} : Image{static_cast<int>(stored.width), static_cast<int>(stored.height)};
    Image& read = whole ? image : part;
    // The sizes do not matter, since glReadPixels ignores viewport and scissor. Pushing serves to
    // flush and to bind the painting.
    pushTarget({&texture, {1, 1}, {1, 1}, {}});
    glReadPixels(0, 0, read.width, read.height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    popTarget();
    if (&read == &image) return image;
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(&part.at(0, y), part.width,
                    &image.at(static_cast<int>(stored.x), static_cast<int>(stored.y) + y));
    }
    return image;
}

// Uploads at most one picture, so that awaitDecoding can look again at its own after each. Taking
// the result uses up the future, so no picture is taken twice.
bool Renderer::uploadADecodedPicture() {
    for (Texture* texture : textures_) {
        if (texture->handle_ || !texture->isDecoded()) continue;
        texture->awaitDecoding();
        texture->upload();
        return true;
    }
    return false;
}

void Renderer::keep(Storage storage) {
    constexpr std::size_t kSpares = 4;
    if (spares_.size() == kSpares) {
        glDeleteFramebuffers(1, &spares_.front().framebuffer);
        glDeleteTextures(1, &spares_.front().texture);
        spares_.erase(spares_.begin());
    }
    spares_.push_back(storage);
}

// Only an exact fit will do. The caller owns the storage from then on and must overwrite the
// pixels left in it.
std::optional<Renderer::Storage> Renderer::takeStorage(int width, int height) {
    const auto found = std::ranges::find_if(
        spares_, [&](const Storage& spare) { return spare.width == width && spare.height == height; });
    if (found == spares_.end()) return std::nullopt;
    const Storage storage = *found;
    spares_.erase(found);
    return storage;
}

// Needs the old context to be still alive. From these copies upload refills the paintings once
// contextRecreated has dropped their handles.
void Renderer::preserveTargets() {
    for (Texture* texture : textures_) {
        if (texture->framebuffer_) texture->image_ = readBack(*texture);
    }
}

void Renderer::forgetPreservedTargets() {
    for (Texture* texture : textures_) {
        if (texture->origin_ != Texture::Origin::painted || texture->image_.empty()) continue;
        // Until a painting is back on the card this copy holds its only pixels, so it is uploaded
        // before the copy goes.
        if (!texture->handle_) texture->upload();
        texture->image_ = {};
    }
}

void Renderer::contextRecreated() {
    if (batch_.knowsContext()) return;
    batch_.forgetContext();
    // The names died with their context, so they are dropped and not deleted.
    spares_.clear();
    for (Texture* texture : textures_) texture->forgetContext();
}

std::size_t Renderer::textureBytes() {
    std::size_t bytes = 0;
    for (Texture* texture : textures_) {
        texture->awaitDecoding();
        bytes += texture->bytes();
    }
    return bytes;
}

}  // namespace engine
