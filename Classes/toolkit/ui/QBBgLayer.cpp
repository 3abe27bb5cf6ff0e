#include "Classes/toolkit/ui/QBBgLayer.h"

#include "Classes/toolkit/ui/QBUtilities.h"

namespace {

struct Backdrop {
    std::string_view file;
    Point side;
};

/// Most screens build their play on a layer at the middle of the bottom edge, and their backgrounds
/// stand on that floor. The spa's towel goes with the hand in the lower right corner; the pet's tub and the
/// boudoir's curtains, and the rays behind the how-to page, with the buttons and the page at the top.
constexpr Point kFloor{0.5f, 0};
constexpr Point kCeiling{0.5f, 1};
constexpr std::array kBackdrops{
    Backdrop{"ui_bgt_2.jpg", {1, 0}},
    Backdrop{"ui_bgt_6.jpg", kCeiling},
    Backdrop{"ui_bgt_9.jpg", kCeiling},
    Backdrop{"UICommon/tsbg.png", kCeiling},
};

/// A missing picture covers nothing, and is placed as if it had the design's size.
Size drawnSize(const Sprite* picture, Size design) {
    return picture->size().width > 0 ? picture->size() : design;
}

}  // namespace

QBBgLayer* QBBgLayer::layerWithTexture(Texture* texture) {
    auto* layer = make<QBBgLayer>();
    return layer->initWithTexture(texture) ? layer : nullptr;
}

bool QBBgLayer::initWithTexture(Texture* texture) {
    backgroundSprite = add(Sprite::create(texture));
    cover(backgroundSprite, kDesignSize, sideOf(texture ? std::string_view{texture->name()} : ""));
    return true;
}

void QBBgLayer::setBackground(Texture* texture) {
    if (backgroundSprite) backgroundSprite->setTexture(texture);
}

Point QBBgLayer::sideOf(std::string_view imageFile) {
    const auto* backdrop = std::ranges::find_if(
        kBackdrops, [&](const Backdrop& each) { return imageFile.ends_with(each.file); });
    return backdrop == kBackdrops.end() ? kFloor : backdrop->side;
}

void QBBgLayer::cover(Sprite* picture, Size design, Point side) {
    const Size window = windowSize();
    const Size drawn = drawnSize(picture, design);
    picture->setAnchor(side);
    picture->setPosition(window.at(side.x, side.y));
    picture->setScale(std::max({QBUtilities::calculateFitScaleTimes(design), window.width / drawn.width,
                                window.height / drawn.height}));
}

Point QBBgLayer::middleOf(const Sprite* picture, Size design, Point side) {
    const Size drawn = drawnSize(picture, design);
    return Size{drawn.width - design.width, drawn.height - design.height}.at(side.x, side.y);
}
