/*
 * Shows the healed hand's palm or back, and turns one into the other by narrowing the hand to
 * nothing, swapping the sprites and widening it again. A press disables the flip button, changes
 * its pictures and starts the turn; the call halfway swaps the sides, and the call at the end
 * flips `isBackShown` and enables the button. `backTurningTo` holds a value just while a turn is
 * under way, which tells `settlePicture` whether there is one to finish.
 */
#include "Classes/salon/flow/display/MRB_HandDisplayScene.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/toolkit/ui/Layout.h"

bool MRB_HandDisplayScene::init() {
    if (!PatientDisplay::init()) return false;
    flipItem = addButton(buttonLayer, "bt_shoubei.png", "bt_shoubei1.png",
                         {this, &MRB_HandDisplayScene::shouFanzhuanCallback});
    flipItem->setPosition({drawItem->x(), kDesignSize.height - drawItem->height() - flipItem->height() / 2});

    Sprite* table = addSprite(pictureNode, "zhuozi.png", {}, 20, {0.5f, 0});
    table->setPosition({kDesignSize.width / 2, -0.1f * table->height()});
    spanWindow(table, contentLayer->scale());

    const GameSharedService* shared = GameSharedService::getGameInstance();
    // An empty sprite stands in for a side that the level did not park, so the turn needs no null
    // checks.
    palmSprite = shared->handPalmSprite ? shared->handPalmSprite.get() : Sprite::create();
    backSprite = shared->handBackSprite ? shared->handBackSprite.get() : Sprite::create();
    for (Sprite* side : {palmSprite.get(), backSprite.get()}) {
        pictureNode->add(side);
        side->setAnchor({0.5f, 0});
        side->setPosition({kDesignSize.width / 2, table->height() - 2 * bannerSprite->height()});
    }
    palmSprite->setScaleX(1);
    showSide(palmSprite, backSprite);
    return true;
}

void MRB_HandDisplayScene::showSide(Sprite* front, Sprite* behind) {
    front->setZ(10);
    front->setVisible(true);
    behind->setZ(9);
    behind->setVisible(false);
}

// The button always pictures the side that the next press shows.
void MRB_HandDisplayScene::shouFanzhuanCallback() {
    flipItem->setEnabled(false);
    flipItem->setNormalImage(isBackShown ? "bt_shoubei.png" : "bt_shouxin.png");
    flipItem->setPressedImage(isBackShown ? "bt_shoubei1.png" : "bt_shouxin1.png");
    isBackShown ? shouxinClickCallBack() : shoubeiClickCallBack();
}

void MRB_HandDisplayScene::shoubeiClickCallBack() {
    if (!isBackShown) turnHand(1);
}

void MRB_HandDisplayScene::shouxinClickCallBack() {
    if (isBackShown) turnHand(-1);
}

// The palm carries both callbacks, whichever side is in view. Going back to the palm, the back's
// scale runs from 1 to -1 in 0.1 s and passes 0 at 0.05 s, just when the palm is edge-on and the
// sides swap.
void MRB_HandDisplayScene::turnHand(float backScaleX) {
    backTurningTo = backScaleX;
    palmSprite->stopActions();
    palmSprite->run(sequence(scaleTo(0.05f, 0, 1), call(this, &MRB_HandDisplayScene::handFanZhuanCallBack),
                             scaleTo(0.05f, 1, 1),
                             call(this, &MRB_HandDisplayScene::handFanZhuanEndCallBack)));
    backSprite->stopActions();
    backSprite->run(scaleTo(0.1f, backScaleX, 1));
}

void MRB_HandDisplayScene::handFanZhuanCallBack() {
    // `isBackShown` still tells the side from before the turn, so true brings the palm to the
    // front.
    isBackShown ? showSide(palmSprite, backSprite) : showSide(backSprite, palmSprite);
}

void MRB_HandDisplayScene::handFanZhuanEndCallBack() {
    backTurningTo.reset();
    isBackShown = !isBackShown;
    flipItem->setEnabled(true);
}

// A turn cut short would leave the hand edge-on for good, in the doodle screen and in the saved picture, and
// the button disabled.
void MRB_HandDisplayScene::settlePicture() {
    if (!backTurningTo) return;
    palmSprite->stopActions();
    backSprite->stopActions();
    // Swapping again after the halfway point changes nothing, as `isBackShown` is not flipped yet.
    // The end call comes last, because it empties `backTurningTo`, which the back's scale is read
    // from.
    handFanZhuanCallBack();
    palmSprite->setScale(1, 1);
    backSprite->setScale(*backTurningTo, 1);
    handFanZhuanEndCallBack();
}
