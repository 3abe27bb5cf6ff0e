/*
 * A sticker is a picture with an outline and a shadow behind it, both rendered from the picture's
 * shape into textures. The shadow is cast by the outlined picture if there is an outline. reload
 * builds all of it anew and must be called when the picture's look changes, since the textures are
 * copies and do not follow it.
 */
#include "Classes/draw/widgets/LWSticker.h"

namespace PalvokDraw {
namespace {

// 360 / 20 gives 18 stamps round the circle.
constexpr int kOutlineStepDegrees = 20;

Size wholePoints(Point extent) {
    return {std::trunc(extent.x), std::trunc(extent.y)};
}

/// Fills a texture with the colour and cuts the picture's shape out of it.
RenderTexture* silhouette(const Sprite* picture, LWSticker::Shade shade) {
    // Turns a share of 0 to 1 into a byte: 0.2 becomes 51.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(std::lround(255 * share)); };
    auto* texture = RenderTexture::create(wholePoints(picture->size().at(1, 1)));
    texture->clear(premultiplied({byte(shade.r), byte(shade.g), byte(shade.b)}, byte(shade.a)));

    // A second sprite with the same frame does the cutting, so the picture itself is neither moved
    // nor given another blend.
    Sprite* stencil = Sprite::create();
    stencil->show(picture->frame());
    stencil->setPosition(texture->sprite()->size().center());
    stencil->setBlend(kBlendMask);
    // Without a texture, as a picture may have none, there is no shape to cut and the whole
    // rectangle would stay filled; it is emptied instead.
    stencil->texture() ? texture->paint({stencil}) : texture->clear();
    return texture;
}

}  // namespace

LWSticker* LWSticker::create(Sprite* sprite, float borderWidth, Shade borderColor, Size shadowOffset,
                             Shade shadowColor) {
    auto* sticker = make<LWSticker>();
    return sticker->initWithSprite(sprite, borderWidth, borderColor, shadowOffset, shadowColor) ? sticker
                                                                                                : nullptr;
}

bool LWSticker::initWithSprite(Sprite* content, float width, Shade outline, Size offset, Shade shadow) {
    borderWidth = width;
    borderColor = outline;
    shadowOffset = offset;
    shadowColor = shadow;
    setSprite(content);
    return true;
}

void LWSticker::setSprite(Sprite* content) {
    // Without the clean-up the old picture keeps its actions and can be used elsewhere.
    removeChild(sprite, CleanUp::no);
    sprite = content;
    reload();
}

void LWSticker::setColor(Color color) {
    Sprite::setColor(color);
    if (sprite) sprite->setColor(color);
    if (borderRenderTexture) borderRenderTexture->sprite()->setColor(color);
    if (shadowRenderTexture) shadowRenderTexture->sprite()->setColor(color);
}

/// The silhouette, stamped all round a circle.
RenderTexture* LWSticker::makeOutline() const {
    RenderTexture* shape = silhouette(sprite, borderColor);
    // Leaves room for the border on every side: a 40 by 20 picture with a border of 3 has its
    // middle at (23, 13) in a texture of 46 by 26.
    const Point middle = shape->sprite()->size().center() + borderWidth;
    auto* outline = RenderTexture::create(wholePoints(2.0f * middle));
    const RenderTexture::Pass pass{outline};
    for (float degrees = 0; degrees < 360; degrees += kOutlineStepDegrees) {
        shape->setPosition(
            middle + borderWidth * Point{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))});
        pass.draw(shape);
    }
    return outline;
}

void LWSticker::reload() {
    // The picture is only detached, to be added again below, while the two textures are dropped
    // for new ones.
    removeChild(sprite, CleanUp::no);
    removeChild(std::exchange(borderRenderTexture, nullptr));
    removeChild(std::exchange(shadowRenderTexture, nullptr));
    if (!sprite) return setSize({});

    if (borderWidth != 0) borderRenderTexture = makeOutline();
    const Sprite* outermost = borderRenderTexture ? borderRenderTexture->sprite() : sprite.get();
    setSize(outermost->size());

    const Point offset = shadowOffset.at(1, 1);
    if (offset != Point{}) {
        shadowRenderTexture = silhouette(outermost, shadowColor);
        // The shadow sticks out on one side each way, so the size grows by the offset without its
        // sign: 46 by 26 with an offset of (3, -3) becomes 49 by 29.
        setSize(wholePoints(shadowRenderTexture->sprite()->size().at(1, 1) + glm::abs(offset)));
    }
    const auto place = [this](Node* part, int z, Point shift) {
        if (!part) return;
        part->setVisible(sprite->isVisible());
        // Each part moves half the offset, the shadow one way and the rest the other. For (3, -3)
        // that is (1.5, -1.5) and (-1.5, 1.5), which puts them the full offset apart and keeps the
        // whole centred.
        add(part, z)->setPosition(size().center() + shift / 2.0f);
    };
    place(shadowRenderTexture, 1, offset);
    place(borderRenderTexture, 2, -offset);
    place(sprite, 3, -offset);
}

}  // namespace PalvokDraw
