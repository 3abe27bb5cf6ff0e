/*
 * Holds pictures from files, from memory or painted, and puts their pixels on the card when first
 * needed. load starts the decoding, awaitDecoding takes its result, and upload makes the GL
 * texture, cut to what keptPart names. A file's pixels then leave memory and are decoded again if
 * the handle is lost, while a painting has storage for stored_ only, which store enlarges. A zero
 * handle_ means that nothing is on the card, so setRepeat and forgetContext just drop the handle
 * and rely on the next bind to upload.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Package.h"

namespace engine {
namespace {

void reportDamaged(std::string_view file) {
    logLine("Damaged picture: {}", file);
}

std::optional<Image> decodeFile(std::string_view file) {
    const auto bytes = package().read(file);
    if (!bytes) return std::nullopt;
    auto image = Image::decode(*bytes);
    if (!image) reportDamaged(file);
    return image;
}

/// Moves the part to the front of the image's own pixels, which saves memory and time when the rest is not
/// needed again.
void cutDown(Image& image, const Rect& part) {
    const int width = static_cast<int>(part.width);
    const int height = static_cast<int>(part.height);
    // Rows move towards the front, the top one first, so none is overwritten before it is read. In
    // an image 100 wide, a part 20 wide at (10, 5) copies its rows from pixels 510 and 610 to 0
    // and 20.
    for (int y = 0; y < height; ++y) {
        const Rgba* row = &image.at(static_cast<int>(part.x), static_cast<int>(part.y) + y);
        std::copy_n(row, width, &image.pixels[static_cast<std::size_t>(y) * width]);
    }
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
}

Image partOf(const Image& image, const Rect& part) {
    Image cut{static_cast<int>(part.width), static_cast<int>(part.height)};
    for (int y = 0; y < cut.height; ++y) {
        const Rgba* row = &image.pixels[static_cast<std::size_t>(part.y + y) * image.width];
        std::copy_n(row + static_cast<int>(part.x), cut.width, &cut.at(0, y));
    }
    return cut;
}

}  // namespace

// load runs this inside std::async, so it touches nothing but its own members. The ink is measured
// in points, from the top.
Texture::Surveyed::Surveyed(Image pixels) : image(std::move(pixels)) {
    Squares::survey(image, opaqueSquares, clearSquares);
    for (int y = 0; y < image.height; ++y) {
        const Rgba* row = &image.at(0, y);
        int left = 0;
        int right = image.width;
        while (left < right && row[left].a == 0) ++left;
        while (left < right && row[right - 1].a == 0) --right;
        inked = enclose(inked, {left / kPixelsPerPoint, y / kPixelsPerPoint, (right - left) / kPixelsPerPoint,
                                1 / kPixelsPerPoint});
    }
}

Texture* Texture::load(std::string_view file) {
    auto bytes = package().read(file);
    if (!bytes) return nullptr;
    // The size is needed at once, and has to be read before the bytes move into the task.
    const auto size = Image::measure(*bytes);
    if (!size) {
        reportDamaged(file);
        return nullptr;
    }
    auto* texture = new Texture{Origin::file, std::string{file}, size->x, size->y};
    texture->decoding_ =
        std::async([bytes = std::move(*bytes)] { return Surveyed{Image::decode(bytes).value_or(Image{})}; });
    return texture;
}

Texture* Texture::create(Image image, std::string name) {
    auto* texture = new Texture{Origin::memory, std::move(name), image.width, image.height};
    texture->take(Surveyed{std::move(image)});
    return texture;
}

// A new painting is clear all over and has no storage until store is called. Sides are at least 1,
// so 0 by 20 becomes 1 by 20.
Texture* Texture::createTarget(int pixelWidth, int pixelHeight) {
    auto* painting = new Texture{Origin::painted, {}, std::max(pixelWidth, 1), std::max(pixelHeight, 1)};
    painting->opaqueSquares_ = {painting->width_, painting->height_};
    painting->clearSquares_ = {painting->width_, painting->height_, true};
    return painting;
}

Texture::Texture(Origin origin, std::string name, int width, int height)
    : origin_(origin), name_(std::move(name)), width_(width), height_(height) {
    renderer().textures_.insert(this);
}

Texture::~Texture() {
    renderer().textures_.erase(this);
    if (framebuffer_) {
        // The framebuffer and its texture go to the renderer for reuse, under the size of the
        // stored part, which is the size they were made with.
        renderer().keep(
            {handle_, framebuffer_, static_cast<int>(stored_.width), static_cast<int>(stored_.height)});
    } else if (handle_) {
        glDeleteTextures(1, &handle_);
    }
}

// Many pictures are a small thing on a clear sheet the size of the window. Sampling beyond an edge repeats
// that edge, so a clear rim can stand for all the rest.
Rect Texture::keptPart() const {
    const Rect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    if (origin_ == Origin::painted) return stored_;
    // Only a file's picture that has ink and does not repeat is cut. Ink from pixel 10 to 20 keeps
    // 9 to 21, the extra pixel being the clear rim.
    if (origin_ != Origin::file || repeats() || inked_.empty()) return whole;
    const Rect ink{inked_.x * kPixelsPerPoint, inked_.y * kPixelsPerPoint, inked_.width * kPixelsPerPoint,
                   inked_.height * kPixelsPerPoint};
    return overlap(ink.grown(1), whole);
}

bool Texture::stores(const Rect& part) const {
    const Rect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    const Rect wanted = overlap(part, whole);
    return wanted.empty() || enclose(stored_, wanted) == stored_;
}

// A painting grows in leaps, so that a stroke that wanders across it pays for a few copies only.
void Texture::store(const Rect& part) {
    if (stores(part)) return;
    // A painting whose handle went with the context first gets its kept pixels back, so that there
    // is an old framebuffer to copy from.
    if (!handle_) upload();
    const Rect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    const Rect old = stored_;
    stored_ = overlap(enclose(old, part), whole);
    if (!old.empty()) {
        // The first storage fits exactly; later ones get a margin. In a 1000 by 1000 painting, 100
        // by 100 at the origin, enlarged to 200 by 100, grows by max(64, 100) = 100 on each side
        // and is cut to 300 by 200. Once that exceeds half the area, the whole is stored.
        stored_ = overlap(
            stored_.grown(std::max(64.0f, std::ceil(std::max(stored_.width, stored_.height) / 2))), whole);
        if (2 * stored_.width * stored_.height > whole.width * whole.height) stored_ = whole;
    }
    // With the members at zero, upload takes new storage and leaves the old to be copied from.
    const unsigned oldHandle = std::exchange(handle_, 0);
    const unsigned oldFramebuffer = std::exchange(framebuffer_, 0);
    samplingSet_ = false;
    upload();
    if (!oldFramebuffer) return;
    // Old storage from (100, 40) goes to (64, 40) in new storage that begins at (36, 0). The old
    // framebuffer stays bound afterwards; Renderer::reserve binds the target again.
    glBindFramebuffer(GL_FRAMEBUFFER, oldFramebuffer);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(old.x - stored_.x),
                        static_cast<GLint>(old.y - stored_.y), 0, 0, static_cast<GLsizei>(old.width),
                        static_cast<GLsizei>(old.height));
    renderer().keep({oldHandle, oldFramebuffer, static_cast<int>(old.width), static_cast<int>(old.height)});
}

std::size_t Texture::bytes() const {
    return static_cast<std::size_t>(keptPart().width * keptPart().height) * sizeof(Rgba);
}

void Texture::take(Surveyed content) {
    image_ = std::move(content.image);
    inked_ = content.inked;
    opaqueSquares_ = std::move(content.opaqueSquares);
    clearSquares_ = std::move(content.clearSquares);
}

bool Texture::isDecoded() const {
    // A wait of zero only asks. std::async may also defer the task, which then counts as not ready
    // until get runs it.
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

void Texture::awaitDecoding() {
    if (!decoding_.valid()) return;
    // Rather than wait, the card takes the pictures that are ready.
    while (!isDecoded() && renderer().uploadADecodedPicture()) {
    }
    if (!decoding_.valid()) return;  // it was ready in time to go with them
    take(decoding_.get());
    if (!image_.empty()) return;
    reportDamaged(name_);
    // A damaged picture becomes a blank one of the measured size, so that drawing can go on.
    image_ = {width_, height_};
}

void Texture::setRepeat(bool horizontally, bool vertically) {
    repeatsX_ = horizontally;
    repeatsY_ = vertically;
    samplingSet_ = false;
    half_ = nullptr;
    if (origin_ != Origin::file || !handle_) return;
    // Drawings that are waiting may still use the handle about to be deleted.
    renderer().flush();
    glDeleteTextures(1, &handle_);  // tiles need their clear edges too
    handle_ = 0;
}

Image Texture::readBack() {
    if (origin_ == Origin::painted) return renderer().readBack(*this);
    awaitDecoding();
    return image_.empty() ? decodeFile(name_).value_or(Image{}) : image_;
}

void Texture::upload() {
    if (origin_ == Origin::file && image_.empty()) {
        image_ = readBack();
        // Everything else counts on width_ by height_ pixels, so a file that cannot be read again,
        // or has another size by now, gives a blank.
        if (image_.width != width_ || image_.height != height_) image_ = {width_, height_};
    }
    // Asked only after the decoding, which is what finds a file's ink.
    const Rect keptRect = keptPart();
    if (keptRect.empty()) return;  // a painting that nothing has been drawn on yet
    const glm::ivec2 kept{keptRect.width, keptRect.height};
    const bool cut = kept != glm::ivec2{width_, height_} && !image_.empty();
    // A painting keeps its whole copy in memory until the card has all of it back; a picture's goes.
    if (cut && origin_ == Origin::file) cutDown(image_, keptRect);
    const Image part = cut && origin_ != Origin::file ? partOf(image_, keptRect) : Image{};
    const Image& content = part.empty() ? image_ : part;
    // An upload can fall in the middle of a pass, so the bound framebuffer is noted here and bound
    // again before leaving.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (const auto spare =
            origin_ == Origin::painted ? renderer().takeStorage(kept.x, kept.y) : std::nullopt) {
        handle_ = spare->texture;
        framebuffer_ = spare->framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        // A spare still holds its former pixels, so it is either wiped or overwritten from edge to
        // edge.
        if (content.empty()) {
            Renderer::wipe({});
        } else {
            glBindTexture(GL_TEXTURE_2D, handle_);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kept.x, kept.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            content.pixels.data());
        }
        return glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    }
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kept.x, kept.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 content.empty() ? nullptr : content.pixels.data());
    // Has to follow the upload, as content may refer to image_. Pictures from memory keep theirs,
    // having no file to decode again.
    if (origin_ == Origin::file) image_ = {};
    if (origin_ != Origin::painted) return;

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
    // Without data, glTexImage2D leaves the pixels undefined.
    if (content.empty()) Renderer::wipe({});
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void Texture::bindForSampling() {
    if (!handle_) upload();
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The parameters belong to the texture object, so they are set once for each handle. The
    // default minifying filter would need mipmaps, and none are made.
    if (std::exchange(samplingSet_, true)) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatsX_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatsY_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// A painting with nothing stored has no framebuffer of its own, so Renderer::reserve must come
// before drawing on it.
void Texture::bindAsTarget() {
    if (!handle_) upload();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void Texture::forgetContext() {
    // A painting whose pixels were not kept comes back clear.
    if (origin_ == Origin::painted && image_.empty()) {
        opaqueSquares_.fill(false);
        clearSquares_.fill(true);
    }
    // The names are not deleted, since they mean nothing in a new context. stored_ stays, so a
    // painting's next upload makes storage for the same part.
    handle_ = framebuffer_ = 0;
    halfIsFresh_ = samplingSet_ = false;
}

}  // namespace engine
