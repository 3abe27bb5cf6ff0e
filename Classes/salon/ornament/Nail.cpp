/*
 * Builds, reshapes and wipes a toe made of stacked layers. The toe's own picture is the gloss, and
 * its colour, bare nail and paint layers are children found again by tag, so no pointers to them
 * are kept. The paint's tag also depends on the slot, so a toe must be wiped with the slot it was
 * created with.
 */
#include "Classes/salon/ornament/Nail.h"

#include <fmt/printf.h>

#include "Classes/toolkit/sprites/KWTouchableSprite.h"

namespace ornament {

namespace {
constexpr int kPicturesPerShape = 3;
}  // namespace

std::string numbered(std::string_view format, int number) {
    return fmt::sprintf(format, number);
}

// Only the letter is filled in here: 'a' gives "szj_zj_a_a_%d.png", whose %d is left for numbered.
std::string clawFormat(char claw) {
    return fmt::format("szj_zj_{0}_{0}_%d.png", claw);
}

std::string silhouetteImage(std::string_view format, int shape) {
    return numbered(format, kPicturesPerShape * shape);
}

RenderTexture* createToeTexture(Size size) {
    RenderTexture* texture = RenderTexture::create(size);
    texture->setPosition(size.center());
    return texture;
}

ToeSprite* createToe(std::string_view format, int slot, Size paintSize) {
    auto* toe = make<ToeSprite>();
    Sprite* color = toe->add(Sprite::create(), kColorZ, kToeColorLayerTag);
    Sprite* bareNail = toe->add(Sprite::create(), kBareNailZ, kToeNailLayerTag);
    toe->add(createToeTexture(paintSize), kPaintZ, kToePaintTagBase + slot);
    // Needs the colour and bare nail layers to exist already. It also gives the toe its picture,
    // and so the size by which the layers are centred next.
    showNailShape(toe, format, 1);
    for (Sprite* layer : {color, bareNail}) layer->setPosition(toe->size().center());
    return toe;
}

Sprite* colorLayerOf(const ToeSprite* toe) {
    return toe->childWithTag<Sprite>(kToeColorLayerTag);
}

Sprite* bareNailOf(const ToeSprite* toe) {
    return toe->childWithTag<Sprite>(kToeNailLayerTag);
}

RenderTexture* paintOf(const ToeSprite* toe, int slot) {
    return toe->childWithTag<RenderTexture>(kToePaintTagBase + slot);
}

void showNailShape(ToeSprite* toe, std::string_view format, int shape) {
    // Shapes count from 1 and take three pictures each: shape 2 uses 4 for the gloss, 5 for the
    // bare nail and 6 for the silhouette.
    toe->setTexture(numbered(format, kPicturesPerShape * shape - 2));
    bareNailOf(toe)->setTexture(numbered(format, kPicturesPerShape * shape - 1));
    colorLayerOf(toe)->setTexture(silhouetteImage(format, shape));
}

void wipeToe(ToeSprite* toe, int slot) {
    bareNailOf(toe)->setVisible(true);
    colorLayerOf(toe)->setColor(kWhite);
    paintOf(toe, slot)->clear();
    // The tip layer is not part of a new toe, so it may be missing here.
    if (Node* tip = toe->childWithTag(kToeTipTextureTag)) tip->removeFromParent();
    removeStickers(toe);
}

void removeStickers(ToeSprite* toe) {
    // The toe's list is emptied before the stickers are taken off, so it never holds one that has
    // already been removed.
    for (const auto& sticker : std::exchange(toe->stickers, {})) sticker->removeFromParent();
}

void setStickersTouchable(ToeSprite* toe, bool touchable) {
    for (const auto& sticker : toe->stickers) sticker->setTouchEnabled(touchable);
}

}  // namespace ornament
