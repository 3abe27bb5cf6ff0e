// A picture on the graphics card. It goes there when it is first drawn, and finds its way back
// after the GL context was lost.
#pragma once

#include <future>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Squares.h"

namespace engine {

class Texture : public Object {
public:
    /// Null when the file is missing or damaged, which is logged. `pictures()` caches these.
    /// Only the size is known at once: a scene's pictures are decoded side by side, on other threads, while
    /// it is built. Damage that only decoding reveals is logged later, and that picture stays clear.
    static Texture* load(std::string_view file);
    static Texture* create(Image image, std::string name = {});
    /// A clear texture to draw into.
    static Texture* createTarget(int pixelWidth, int pixelHeight);

    const std::string& name() const { return name_; }
    /// In points.
    Size size() const { return {width_ / kPixelsPerPoint, height_ / kPixelsPerPoint}; }
    /// What it takes on the card.
    std::size_t bytes() const;

    /// Lets a sprite's rectangle run beyond the picture. Its sides must be powers of two.
    void setRepeat(bool horizontally, bool vertically);

    /// The pixels as they are now.
    Image readBack();

private:
    friend class Renderer;

    /// Where the pixels come from when the card has lost them.
    enum class Origin { file, memory, painted };

    /// Pixels, and what a look at them has found.
    struct Surveyed {
        explicit Surveyed(Image pixels);

        Image image;
        Rect inked;
        Squares opaqueSquares;
        Squares clearSquares;
    };

    Texture(Origin origin, std::string name, int width, int height);
    ~Texture() override;

    bool repeats() const { return repeatsX_ || repeatsY_; }
    /// Whether every texel of a picture is opaque, as its survey found. A painting's marks follow what is
    /// drawn on it rather than its pixels, so it is never taken as opaque all over; its squares still are.
    bool opaque() const { return origin_ != Origin::painted && opaqueSquares_.all(); }
    /// The part that goes to the card, in pixels from the top left.
    Rect keptPart() const;
    bool stores(const Rect& part) const;
    /// Makes room on the card for at least this part of a painting, in pixels from the top left, and keeps
    /// what it holds. It leaves another framebuffer bound.
    void store(const Rect& part);
    void take(Surveyed content);
    bool isDecoded() const;
    void awaitDecoding();
    void upload();
    void bindForSampling();
    void bindAsTarget();
    void forgetContext();

    Origin origin_;
    std::string name_;
    std::future<Surveyed> decoding_;
    Image image_;  // kept only while it is needed for the next upload
    int width_;
    int height_;
    bool repeatsX_ = false;
    bool repeatsY_ = false;

    // What the renderer knows of the content, so that it can leave out work.
    Rect inked_;  // everything outside is clear; in points from the top left
    Squares opaqueSquares_;
    Squares clearSquares_;
    // A painting has storage on the card only for the part that has been drawn on, with a clear rim, so that
    // a clear one costs nothing and a small drawing on a large one little.
    Rect stored_;

    // For showing it small without shimmer: a copy at half the size, which may have its own.
    Ref<Texture> half_;
    bool halfIsFresh_ = false;

    unsigned handle_ = 0;
    unsigned framebuffer_ = 0;
    bool samplingSet_ = false;
};

}  // namespace engine
