/*
 * Runs a visit to one toe, from borrowing it to handing it back. initCloseUp() puts the toe on
 * nailLayer and builds the canvas, sticker editor and tool rows around it; entering the stage then
 * prepares the canvas textures. The arrows move through the steps with changeStep(), which keeps
 * the rows, the canvas and the stickers in agreement with currentStep. Done bakes the nail into
 * its cover and returns to the overview, and undo strips the nail without leaving the row on show.
 */
#include "Classes/salon/ornament/closeup/NailCloseUp.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/SalonApplication.h"
#include "Classes/salon/ornament/Nail.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

using namespace ornament;

namespace {
constexpr int kLastSlot = 4;
constexpr int kToeZ = 2;
constexpr float kToeLeft = 202;  // in art pixels
}  // namespace

// Numbers 1 to 4 give slots 0 to 3, and any other number gives slot 4, so the result is a valid
// index even when nothing sensible is selected.
int NailCloseUp::selectedSlot() {
    const int number = game().selectedNailIndex;
    return number >= 1 && number <= kLastSlot ? number - 1 : kLastSlot;
}

// Returns false before touching the toe if the slot is empty or the base scene fails.
bool NailCloseUp::initCloseUp(std::string_view nailFormat, bool mirroredToe) {
    slot = selectedSlot();
    toe = game().ornamentToes[slot];
    if (!toe || !QBBaseScene::init()) return false;
    RXAD::showAD(true);

    leftTopLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    for (auto* layer : {&nailLayer, &arrowLayer, &toolLayer})
        *layer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    QBUtilities::addAdvert(leftTopLayer);

    mirrored = mirroredToe;
    const Size reference = pictureSize(style.referenceToe);
    const Size referenceToeSize{std::trunc(reference.width), std::trunc(reference.height)};
    // The art position is where the reference picture's top left corner goes, and half its size
    // leads from there to the centre. A reference of 200 by 300 adds (100, -150). Using one
    // reference picture gives toes of different sizes the same centre.
    toe->setPosition(Point{kToeLeft, style.toeTop} * sizeScale + referenceToeSize.at(0.5f, -0.5f));
    toe->setRotation(0);
    // This has to happen before the sticker editor is made, because its constructor reads the sign
    // of the toe's scale to learn whether the claw is mirrored.
    toe->setScale(mirrored ? -1 : 1, 1);
    nailLayer->add(toe, kToeZ);
    currentStep = toe->decorateStep;

    canvas.emplace(toe, slot, silhouetteImage(nailFormat, game().nailShapeIndex),
                   numbered(style.tipMaskFormat, 1));
    stickers = make<StickerEditor>(toe, leftTopLayer, this);
    // The pressed callbacks stand in step order from kPattern: pattern, French pattern, gem,
    // cartoon. ToolRows picks them by that position.
    tools.emplace(toolLayer, style, currentStep,
                  ToolRows::Listeners{.dragged = this,
                                      .pressed = {{{this, &NailCloseUp::selectTieTuCallback},
                                                   {this, &NailCloseUp::selectKeAiAndFrenchCallback},
                                                   {this, &NailCloseUp::selectZhuangShiCallback},
                                                   {this, &NailCloseUp::selectKeAiAndFrenchCallback}}},
                                      .arrived = {this, &NailCloseUp::showButtonVisible}});
    addButtons();
    // Needs both the arrows and the tool rows, so it comes last.
    showButtonVisible();
    return true;
}

void NailCloseUp::addButtons() {
    leftArrow =
        MenuItem::create("ui_left_1.png", "ui_left_2.png", {this, &NailCloseUp::selectUpStepCallback});
    rightArrow =
        MenuItem::create("ui_right_1.png", "ui_right_2.png", {this, &NailCloseUp::selectNextStepCallback});
    leftArrow->setPosition(kDesignSize.at(0.08f, 0.26f));
    rightArrow->setPosition(kDesignSize.at(0.92f, 0.26f));
    for (MenuItem* arrow : {leftArrow, rightArrow}) arrow->setScale(0.9f);
    arrowLayer->add(Menu::create({leftArrow, rightArrow}));

    undoItem =
        addButton(leftTopLayer, "ui_cx_1.png", style.undoPressed, {this, &NailCloseUp::clickUndoButton});
    undoItem->setPosition(kDesignSize.at(0.92f, 0.8f));
    // A toe decorated on an earlier visit can be undone straight away.
    undoItem->setVisible(game().toeDecorated[slot]);
    doneItem = addButton(leftTopLayer, style.done, style.donePressed, {this, &NailCloseUp::OnBackClick},
                         style.doneZ);
    doneItem->setPosition(kDesignSize.at(0.08f, 0.8f));

    MenuItem* gift = addMiniGameButton(leftTopLayer);
    gift->parent()->setPosition({gift->width() / 2, 0.65f * kDesignSize.height});
}

Scene* NailCloseUp::wholeScene() {
    Scene* scene = Scene::create();
    scene->add(QBBgLayer::layerWithFile(style.background, style.backgroundSide));
    scene->add(this);
    for (const auto& layer : {nailLayer, toolLayer, leftTopLayer, arrowLayer}) scene->add(layer);
    return scene;
}

void NailCloseUp::enterStage() {
    QBBaseScene::enterStage();
    RXAD::showAD(true);
    canvas->initRenderTextureLayer();
}

void NailCloseUp::transitionFinished() {
    QBBaseScene::transitionFinished();
    for (const auto& sticker : toe->stickers) sticker->setDelegate(this);
    // By the row on show: a reset sets the toe's step back but leaves the row, and the gift button's games
    // come back to this very scene.
    setStickersTouchable(toe, currentStep >= kGem);
}

// Once the toe has moved to another parent, it is no longer this scene's to paint, and
// OnBackClick() has already baked it.
void NailCloseUp::leaveStage() {
    // The gift button's games return to this very scene, and entering keeps only what is in the cover.
    if (toe->parent() == nailLayer) canvas->bakeNail();
    QBBaseScene::leaveStage();
}

// Called once for each tool that reaches its home, so it must be harmless to repeat.
void NailCloseUp::showButtonVisible() {
    for (MenuItem* arrow : {leftArrow, rightArrow}) arrow->setEnabled(true);
    leftArrow->setVisible(currentStep > kWidePolish);
    rightArrow->setVisible(currentStep < kCartoon);
    tools->setTouchable(currentStep, true);
}

// Also blocks a second step while the rows are still sliding; showButtonVisible() lifts that when
// the tools arrive.
void NailCloseUp::hideArrows() {
    for (MenuItem* arrow : {leftArrow, rightArrow}) {
        arrow->setEnabled(false);
        arrow->setVisible(false);
    }
}

void NailCloseUp::selectUpStepCallback() {
    changeStep(currentStep - 1);
}

void NailCloseUp::selectNextStepCallback() {
    changeStep(currentStep + 1);
    // The arrow is only visible early. It stays disabled until the row has arrived.
    if (currentStep == kThinPolish && style.showsLeftArrowEarly) leftArrow->setVisible(true);
}

// Does no range check itself. It relies on the left arrow being hidden at the first step and the
// right one at the last.
void NailCloseUp::changeStep(int step) {
    audio().playEffect("main_button.wav");
    hideArrows();
    stickers->sendPanelAway();
    tools->slide(currentStep, step);
    toe->decorateStep = currentStep = step;
    // Going from the French tip row to the patterns bakes, but going on to the French patterns
    // does not, as the last three rows leave the colour and tip layers alone.
    if (step < kFrenchPattern) canvas->bakeNail();
    setStickersTouchable(toe, step >= kGem);
}

void NailCloseUp::clickUndoButton() {
    audio().playEffect("sub_button.wav");
    toe->decorateStep = kWidePolish;
    // A second finger can press this while the first still holds a brush, which would paint on unasked.
    if (tools->isHeld(currentStep)) tools->putDown(currentStep, nullptr);
    canvas->reset();
    stickers->removeAll();
    game().toeDecorated[slot] = false;
    undoItem->setVisible(false);
}

void NailCloseUp::OnBackClick() {
    toe->decorateStep = currentStep;
    // Keeps a second press from replacing the scene twice.
    doneItem->setEnabled(false);
    audio().playEffect("sub_button.wav");
    canvas->bakeNail();
    setStickersTouchable(toe, false);
    stage().replace(style.overview());
}
