// What each tool of a close-up does to the nail: the strokes of the bottles and tip brushes, and the presses
// of the pattern and sticker buttons.
#include "Classes/frame/SalonApplication.h"
#include "Classes/salon/ornament/Nail.h"
#include "Classes/salon/ornament/closeup/NailCloseUp.h"

using namespace ornament;

namespace {
// In art pixels.
constexpr float kBristlesBelowTop = 30;
constexpr float kPatternDrop = 15;
}  // namespace

// Both flags live in the play state and outlast the close-up. The overview reads anyNailDecorated
// to decide whether a new shape needs a question first, and toeDecorated to decide whether Undo is
// shown when it is built again.
void NailCloseUp::markDecorated() {
    game().anyNailDecorated = true;
    game().toeDecorated[slot] = true;
    undoItem->setVisible(true);
}

void NailCloseUp::changeColorRenderTexture(int colorIndex) {
    if (currentStep <= kThinPolish) canvas->setPolish(style.setNailPolishColor(colorIndex));
}

Sprite* NailCloseUp::facingForward(Sprite* design) const {
    if (mirrored) design->setScaleX(-1);
    return design;
}

void NailCloseUp::didStartMovingSprite(KWTouchableSprite* sprite) {
    markDecorated();
    const int number = tools->numberOf(currentStep, sprite);
    // Stickers come through the same callback as the tools. A sprite with no number in the current
    // row is taken for a sticker, which is selected and leaves the canvas alone.
    if (number == 0) {
        setStickersTouchable(toe, true);
        stickers->select(sprite);
        return;
    }
    hideArrows();
    canvas->bakeNail();
    setStickersTouchable(toe, false);
    ToolRows::pickUp(sprite);
    if (currentStep == kFrenchTip) {
        canvas->setFrenchTip(canvas->overMask(numbered("ty_jf_jf_%d.png", number)));
    } else {
        canvas->setNewColor();
        // Colours run on from row to row, eight to a row: tool 3 of step 0 is colour 3, and tool 3
        // of step 1 is colour 8 + 3 = 11.
        changeColorRenderTexture(currentStep * ToolRows::kToolsInARow + number);
    }
}

void NailCloseUp::didMoveSprite(KWTouchableSprite* sprite) {
    if (!tools->numberOf(currentStep, sprite)) return;
    // Paint lands under the bristles, not at the sprite's own position. The offset is scaled up
    // from art pixels while still in the tool layer's space; only then is the point converted to
    // the toe's.
    const Point bristles = sprite->position() - Point{0, kBristlesBelowTop * sizeScale};
    canvas->dab(currentStep == kThinPolish ? NailCanvas::Brush::thin : NailCanvas::Brush::wide,
                toolLayer->toNode(toe, bristles));
}

void NailCloseUp::didEndMovingSprite(KWTouchableSprite* sprite) {
    if (tools->numberOf(currentStep, sprite)) tools->putDown(currentStep, sprite);
}

// Gives 0, with no sound and no mark, for a button outside the current row. Callers must stop on
// 0, because designs are numbered from 1.
int NailCloseUp::takeDesign(const MenuItem* button) {
    // A finger can still lift from a button whose row a second finger has just sent away.
    const int number = tools->numberOf(currentStep, button);
    if (number == 0) return 0;
    audio().playEffect("main_button.wav");
    markDecorated();
    return number;
}

void NailCloseUp::addSticker(const CloseUpStyle::Designs& designs, int number) {
    stickers->select(stickers->addSticker(numbered(designs.onNail, number), StickerEditor::kStickerScale));
}

void NailCloseUp::selectTieTuCallback(MenuItem* button) {
    const int number = takeDesign(button);
    if (number == 0) return;
    Sprite* pattern = canvas->overMask(numbered(style.patterns.onNail, number));
    pattern->setY(pattern->y() - kPatternDrop * sizeScale);
    canvas->stampPattern(facingForward(pattern));
}

void NailCloseUp::selectKeAiAndFrenchCallback(MenuItem* button) {
    const int number = takeDesign(button);
    if (number == 0) return;
    // Two rows share this handler and the step tells them apart. A cartoon becomes a selected
    // sticker, while a French pattern is stamped on the canvas with the tip mask of the same
    // number.
    if (currentStep == kCartoon) return addSticker(style.cartoons, number);
    Sprite* pattern = canvas->overMask(numbered(style.frenchPatterns.onNail, number));
    canvas->stampFrenchPattern(facingForward(pattern), numbered(style.tipMaskFormat, number));
}

void NailCloseUp::selectZhuangShiCallback(MenuItem* button) {
    if (const int number = takeDesign(button)) addSticker(style.gems, number);
}
