/*
 * Fits one picture over the window by anchor, position and scale, and works out where the design
 * area lies within that picture.
 */
#include "Classes/toolkit/ui/QBBgLayer.h"

#include "Classes/toolkit/ui/QBUtilities.h"

namespace {

/// A missing picture covers nothing, and is placed as if it had the design's size.
Size drawnSize(const Sprite* picture, Size design) {
    // The design's size stands in for a width of 0, so that `cover` does not divide by zero.
    return picture->size().width > 0 ? picture->size() : design;
}

}  // namespace

QBBgLayer* QBBgLayer::layerWithTexture(Texture* texture, Point side) {
    auto* layer = make<QBBgLayer>();
    return layer->initWithTexture(texture, side) ? layer : nullptr;
}

bool QBBgLayer::initWithTexture(Texture* texture, Point side) {
    backgroundSprite = add(Sprite::create(texture));
    cover(backgroundSprite, kDesignSize, side);
    return true;
}

// Only the texture changes; the scale and position stay as `cover` set them for the first picture.
void QBBgLayer::setBackground(Texture* texture) {
    if (backgroundSprite) backgroundSprite->setTexture(texture);
}

void QBBgLayer::cover(Sprite* picture, Size design, Point side) {
    const Size window = windowSize();
    const Size drawn = drawnSize(picture, design);
    picture->setAnchor(side);
    picture->setPosition(window.at(side.x, side.y));
    // In a 320 x 568 window a 320 x 480 picture needs max(1, 1, 568 / 480) = 1.18, while one of
    // 384 x 568 stays at 1.
    picture->setScale(std::max({QBUtilities::calculateFitScaleTimes(design), window.width / drawn.width,
                                window.height / drawn.height}));
}

Point QBBgLayer::middleOf(const Sprite* picture, Size design, Point side) {
    const Size drawn = drawnSize(picture, design);
    // For a 384 x 568 picture on the floor this gives (64 * 0.5, 88 * 0) = (32, 0).
    return Size{drawn.width - design.width, drawn.height - design.height}.at(side.x, side.y);
}
