// Draws quads into the window or into textures, batched by texture and blend function.
// Nodes call `draw`; the stage and render textures say where it goes.
#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"

namespace engine {

struct Quad {
    Texture* texture = nullptr;  ///< plain colour without one
    Rect area = {};              ///< in the node's own space
    Rect source = {};            ///< in points from the texture's top left corner, y down
    Rgba tint = {};              ///< premultiplied
    Blend blend = kBlendNormal;
};

class Renderer {
public:
    /// Running totals, for tests and benchmarks to take differences of.
    struct Totals {
        long drawCalls = 0;
        long passes = 0;
    };

    void beginFrame(Size surfacePixels, Size windowPoints);
    void endFrame();

    /// Passes nest. Inside one, the origin is the texture's lower left corner.
    void beginPass(Texture& target);
    void endPass();
    void clear(Rgba color);
    /// Trades what two paintings of the same size hold. Neither may be drawn into at the time.
    void swapPaintings(Texture& one, Texture& other);

    /// Takes place and colour as they are now, so the same sprite can be drawn again elsewhere.
    void draw(Quad quad, Transform toTarget);

    /// Limits drawing to a rectangle of the target, within any limit already set. Returns the
    /// limit to give back to `restoreClip`.
    std::optional<Rect> clipTo(const Rect& rect);
    void restoreClip(std::optional<Rect> clip);

    /// Copies every render texture to memory, in case the context is lost.
    void preserveTargets();
    void forgetPreservedTargets();
    /// The host has given us a surface again. If its context is new, shaders and textures are
    /// made again as they are needed.
    void contextRecreated();

    Totals totals() const { return totals_; }
    int drawCallsOfLastFrame() const { return drawCallsOfLastFrame_; }
    /// Once the pictures have been decoded, since only then is it known how much of each is kept.
    std::size_t textureBytes();

private:
    friend class Texture;

    struct Target {
        Texture* texture;  // null for the window
        Size pixels;
        Size points;
        std::optional<Rect> clip;

        Rect visible() const { return clip.value_or(Rect::of(points)); }
    };

    static void wipe(Rgba color);
    /// Makes room in a painting for a part of it, in pixels from the top left.
    void reserve(Texture& painting, const Rect& part);
    void pushTarget(const Target& target);
    void popTarget();
    void bindTarget();
    Texture* textureToSample(const Quad& quad, const Transform& toTarget);
    Texture* halfOf(Texture& texture);
    void enqueue(const Quad& quad, Texture* sampled, const Transform& toTarget);
    void flush();
    Image readBack(Texture& texture);
    /// Sends to the card one picture that has been decoded but not drawn yet, if there is one.
    bool uploadADecodedPicture();

    /// The storage of a painting that has gone, in its texture and framebuffer.
    struct Storage {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
    };
    /// Keeps it for the next painting of the same size, which so needs no new memory. A few are kept.
    void keep(Storage storage);
    /// One that has been kept, or none.
    std::optional<Storage> takeStorage(int width, int height);

    std::unordered_set<Texture*> textures_;
    std::vector<Storage> spares_;  // newest last
    std::vector<Target> targets_;
    int windowFramebuffer_ = 0;

    QuadBatch batch_;
    Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = kBlendNormal;

    Totals totals_;
    long drawCallsBeforeFrame_ = 0;
    int drawCallsOfLastFrame_ = 0;
};

inline Renderer& renderer() {
    return service<Renderer>();
}

}  // namespace engine
