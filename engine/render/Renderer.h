// Draws quads into the window or into textures, batched by texture and blend function.
// Nodes call `draw`; the stage and render textures say where it goes.
#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/BlendRules.h"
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

    /// Limits drawing to a rectangle of the target, within any limit already set: to the whole pixels
    /// nearest its edges. Returns the limit to give back to `restoreClip`.
    std::optional<PixelBox> clipTo(const Rect& rect);
    void restoreClip(std::optional<PixelBox> clip);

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
        /// Whole pixels from the top left, so that what is drawn and what is noted of it are the same pixels.
        std::optional<PixelBox> clip;

        Point scale() const { return {pixels.width / points.width, pixels.height / points.height}; }
        /// The whole pixels nearest to a rectangle's edges. Rows are rounded from the bottom, as the window
        /// counts them.
        PixelBox snapped(const Rect& points) const;
        /// In points, from the lower left.
        Rect visible() const;
        /// Where a rectangle of points falls, in pixels from the top left, cut to the clip.
        Rect pixelsOf(const Rect& points) const;
    };

    /// A quad as it falls on the target. It waits there until the target's run of drawing ends, so that
    /// what a later quad hides can be left out of it.
    struct Placed {
        Quad quad;
        const BlendRule* rule;
        Texture* sampled;
        Transform toTarget;
        bool upright;     // neither turned nor slanted, so it can be cut into upright parts
        Rect pixels;      // what it may draw on, in the target's pixels from the top left
        Point corner;     // where its area's lower left corner falls, in the same pixels
        Point farCorner;  // and its upper right one
        // Where its picture's texels fall, for an upright quad with a picture that does not repeat.
        bool mapsTexels = false;
        Point texelsPerPixel;
        Point texelAtOrigin;
        float filterReach = 0;  // in texels, when it is drawn from a smaller copy
        int firstPart = 0;
        int parts = -1;  // how many of `parts_` remain to be drawn of it; all of it when -1
    };

    static void wipe(Rgba color);
    /// Makes room in a painting for a part of it, in pixels from the top left.
    void reserve(Texture& painting, const Rect& part);
    void pushTarget(const Target& target);
    void popTarget();
    void bindTarget();
    Texture* textureToSample(const Quad& quad, const Transform& toTarget);
    Texture* halfOf(Texture& texture);
    /// `pixels` are those it may draw on, as `Target::pixelsOf` gives them.
    Placed place(const Quad& quad, Texture* sampled, const Transform& toTarget, const Rect& pixels) const;
    /// The texels of its picture that a quad draws a square of the target from, if it is upright.
    static std::optional<PixelBox> texelsUnder(const Placed& placed, const PixelBox& square);
    /// Whether the quad leaves every pixel of a square of the target opaque, whatever lay under it.
    static bool coversSquare(const Placed& placed, const PixelBox& square);
    /// Whether its picture is clear all over a square of the target.
    static bool clearOver(const Placed& placed, const PixelBox& square);
    /// Whether the quad would leave a square of the target as it is, as far as its picture tells; and whether
    /// that can be so anywhere.
    static bool changesNothingOn(const Placed& placed, const PixelBox& square);
    static bool mayChangeNothing(const Placed& placed);
    /// Leaves out the squares of a painting that the quad changes nothing on, as it is now.
    void leaveOutWhatChangesNothingOn(Placed& placed, const Texture& painting);
    /// Keeps track of where a painting is opaque, and where it is clear, as it is drawn on.
    static void noteSquares(Texture& painting, const Placed& placed);
    void enqueue(const Placed& placed);
    void leaveOutWhatChangesNothing();
    /// `leftOut(column, row)` tells whether a square of the target is left out.
    template <class LeftOut>
    void cutAway(Placed& placed, const Squares& target, LeftOut leftOut);
    void addToBatch(const Quad& quad, Texture* sampled, const Transform& toTarget);
    void flush();
    void submitBatch();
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

    std::vector<Placed> pending_;
    std::vector<PixelBox> parts_;  // of what is pending, in squares of the target
    std::vector<char> leftOutSquares_;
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
