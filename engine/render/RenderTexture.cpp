/*
 * Paints nodes into a texture by opening a renderer pass on it, and shows that texture through a
 * child sprite.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::Pass::Pass(RenderTexture* target) {
    renderer().beginPass(*target->texture_);
}

RenderTexture::Pass::~Pass() {
    renderer().endPass();
}

void RenderTexture::Pass::draw(Node* node) const {
    if (node) node->render(renderer(), translation({}));
}

// Fractions of a pixel are cut off: 10.3 points at two pixels each give 20 pixels. texture_ is
// declared before sprite_, so it exists when the sprite is made from it.
RenderTexture::RenderTexture(Size size)
    : texture_(Texture::createTarget(static_cast<int>(size.width * kPixelsPerPoint),
                                     static_cast<int>(size.height * kPixelsPerPoint))),
      sprite_(add(Sprite::create(texture_.get()))) {}

void RenderTexture::paint(std::initializer_list<Node*> nodes) {
    const Pass pass{this};
    for (Node* node : nodes) pass.draw(node);
}

void RenderTexture::takeOver(RenderTexture* other) {
    renderer().swapPaintings(*texture_, *other->texture_);
}

void RenderTexture::clear(Rgba color) {
    const Pass pass{this};
    renderer().clear(color);
}

}  // namespace engine
