/*
 * Keeps a nail's look in stacked layers: the polish colour, a French tip texture above it and a
 * cover on top. Choosing a colour or tip changes the lower layers, and dab() erases the cover to
 * reveal them, while patterns are stamped straight onto the cover. bakeNail() has to run before a
 * lower layer changes, or the change shows at once wherever the cover is already rubbed away.
 */
#include "Classes/salon/ornament/closeup/NailCanvas.h"

#include "Classes/salon/ornament/Nail.h"
#include "Classes/toolkit/ui/QBUtilities.h"

using namespace ornament;

namespace {

Sprite* blended(Sprite* sprite, Blend blend) {
    sprite->setBlend(blend);
    return sprite;
}

RenderTexture* flattened(std::initializer_list<Node*> layers) {
    RenderTexture* texture = createToeTexture(kDesignSize);
    texture->paint(layers);
    return texture;
}

}  // namespace

// The masks are placed by centered(), which reads the toe member, so toe must stay declared before
// them.
NailCanvas::NailCanvas(ToeSprite* toe, int slot, std::string_view maskImage, std::string_view tipMaskImage)
    : toe(toe),
      coverTexture(paintOf(toe, slot)),
      nailMask(blended(centered(maskImage), kBlendMask)),
      tipMask(blended(centered(tipMaskImage), kBlendMask)),
      wideBrush(blended(Sprite::create("wide.png"), kBlendErase)),
      thinBrush(blended(Sprite::create("thin.png"), kBlendErase)) {
    wideBrush->setScale(0.5f);
}

void NailCanvas::initRenderTextureLayer() {
    if (Node* oldTip = toe->childWithTag(kToeTipTextureTag)) oldTip->removeFromParent();
    tipTexture = toe->add(createToeTexture(kDesignSize), kTipZ, kToeTipTextureTag);
    // The cover is copied first because redrawCover() clears it before painting.
    redrawCover(flattened({coverTexture}));
}

// The bare nail sprite is normally hidden and is made visible just long enough to be painted.
void NailCanvas::redrawCover(Node* paint) {
    Sprite* bareNail = bareNailOf(toe);
    coverTexture->clear();
    bareNail->setVisible(true);
    coverTexture->paint({colorLayerOf(toe), bareNail, paint});
    bareNail->setVisible(false);
}

// The cover is itself one of the sources, so the look is gathered in a second texture before the
// cover is cleared.
void NailCanvas::bakeNail() {
    RenderTexture* look = flattened({colorLayerOf(toe), tipTexture, coverTexture});
    coverTexture->clear();
    coverTexture->paint({look});
}

void NailCanvas::reset() {
    setPolish(kWhite);
    tipTexture->clear();
    redrawCover(nullptr);
}

void NailCanvas::setPolish(Color color) {
    colorLayerOf(toe)->setColor(color);
}

// The cover goes in first, so rubbing reveals the tip on top of the nail's earlier look.
void NailCanvas::setFrenchTip(Sprite* design) {
    tipTexture->clear();
    tipTexture->paint({coverTexture, design, nailMask});
}

void NailCanvas::dab(Brush brush, Point at) {
    Sprite* bristles = brush == Brush::thin ? thinBrush : wideBrush;
    bristles->setPosition(at);
    coverTexture->paint({bristles});
}

void NailCanvas::stampPattern(Sprite* design) {
    coverTexture->paint({design, nailMask});
}

// The design is cut to the tip in a texture of its own, because the tip mask applied to the cover
// would cut the rest of the nail too.
void NailCanvas::stampFrenchPattern(Sprite* design, std::string_view tipMaskImage) {
    tipMask->setTexture(tipMaskImage);
    coverTexture->paint({flattened({design, tipMask, nailMask})});
}

Sprite* NailCanvas::centered(std::string_view image) const {
    Sprite* sprite = Sprite::create(image);
    sprite->setPosition(toe->size().center());
    return sprite;
}

// For a mask of 100 by 80 at (50, 60) and a design of 40 by 20, the place is (80, 90), and both
// top right corners are at (100, 100).
Sprite* NailCanvas::overMask(std::string_view image) const {
    Sprite* design = Sprite::create(image);
    design->setPosition(nailMask->position() + nailMask->size().center() - design->size().center());
    return design;
}
