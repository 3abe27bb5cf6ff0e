// A picture that the game paints into: nail polish, dirt to rub off, a doodle, a screenshot.
// What it holds survives a pause and a re-created GL context.
#pragma once

#include <initializer_list>

#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    /// While one of these lives, nodes can be drawn into the texture, on top of what it holds.
    /// The origin is its lower left corner. Passes can nest.
    class Pass {
    public:
        explicit Pass(RenderTexture* target);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

        /// Draws a node with its children, by its own transform and not its ancestors'.
        /// An invisible or null node draws nothing.
        void draw(Node* node) const;
    };

    /// It starts clear. The size is in points.
    static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);

    /// Shows the picture, centred on this node's position. It has the size, tint and blend function.
    Sprite* sprite() const { return sprite_; }

    /// One pass that draws these nodes in order.
    void paint(std::initializer_list<Node*> nodes);
    /// The colour is premultiplied.
    void clear(Rgba color = {});
    /// Holds what another of the same size holds, as if that were drawn here over nothing, and leaves the
    /// other with what this held. No pixel is copied.
    void takeOver(RenderTexture* other);
    /// Upright, at two pixels to a point.
    Image readBack() const { return texture_->readBack(); }

private:
    Ref<Texture> texture_;
    Ref<Sprite> sprite_;
};

}  // namespace engine
