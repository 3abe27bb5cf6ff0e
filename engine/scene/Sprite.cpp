/*
 * Ties a node's size to the part of a texture it shows. The show methods replace the whole frame
 * or leave everything as it was, while setTexture normally exchanges only the texture and its
 * name.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
    return create(pictures().texture(file));
}

Sprite* Sprite::create(Texture* texture) {
    Sprite* sprite = create();
    sprite->show(Frame::whole(texture));
    return sprite;
}

Sprite* Sprite::createFromFrame(std::string_view frameName) {
    Sprite* sprite = create();
    sprite->showFrame(frameName);
    return sprite;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

bool Sprite::showFile(std::string_view file) {
    return show(Frame::whole(pictures().texture(file)));
}

bool Sprite::showFrame(std::string_view frameName) {
    return show(pictures().frame(frameName));
}

bool Sprite::show(const Frame& frame) {
    if (!frame.texture) return false;
    frame_ = frame;
    setSize(frame.rect.size());
    return true;
}

void Sprite::setTexture(std::string_view file) {
    // A file that cannot be loaded leaves the old picture, whereas a null pointer passed to the
    // overload removes it.
    if (Texture* texture = pictures().texture(file)) setTexture(texture);
}

void Sprite::setTexture(Texture* texture) {
    // The rectangle must be empty too, so one set beforehand on a bare sprite is kept.
    if (!frame_.texture && frame_.rect.empty() && show(Frame::whole(texture))) return;
    frame_.texture = texture;
    frame_.name = texture ? texture->name() : "";
}

void Sprite::setTextureRect(Rect rect) {
    frame_.rect = rect;
    setSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
    if (!frame_.texture) return;
    // The area follows the rectangle, so a later setSize moves the pivot without stretching the
    // picture.
    renderer.draw({frame_.texture, Rect::of(frame_.rect.size()), frame_.rect,
                   premultiplied(color(), opacity()), blend_},
                  toTarget);
}

Size pictureSize(std::string_view file) {
    const Texture* texture = pictures().texture(file);
    return texture ? texture->size() : Size{};
}

}  // namespace engine
