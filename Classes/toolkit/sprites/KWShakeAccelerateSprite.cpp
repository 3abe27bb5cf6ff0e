/*
 * Reports shaking to the delegate, or a single tap on the sprite in its place. Tilt readings are
 * stored as they come and compared with the thresholds at every frame update. A tap on the picture
 * switches the tilt off, hides the hint arrows and plays a short shake.
 */
#include "Classes/toolkit/sprites/KWShakeAccelerateSprite.h"

KWShakeAccelerateSprite* KWShakeAccelerateSprite::spriteWithFileName(std::string_view imageFile) {
    auto* sprite = makeSprite<KWShakeAccelerateSprite>(imageFile);
    if (sprite) sprite->initSprite();
    return sprite;
}

void KWShakeAccelerateSprite::enterStage() {
    Sprite::enterStage();
    startUpdates();
}

void KWShakeAccelerateSprite::tilted(const Tilt& reading) {
    if (!accelerometerEnabled) return;
    accelerationX = reading.x * 100;
    accelerationY = reading.y * 100;
    accelerationZ = reading.z * 100;
}

void KWShakeAccelerateSprite::update() {
    // One axis is enough, in either direction: a reading of -1.6 is stored as -160 and passes 150,
    // while 1.4 does not.
    const bool shaken = std::abs(accelerationX) >= thresholdX || std::abs(accelerationY) >= thresholdY ||
                        std::abs(accelerationZ) >= thresholdZ;
    if (accelerometerEnabled && shaken && delegate) delegate->startOrResumeShakeOutFlour(this);
}

bool KWShakeAccelerateSprite::touchBegan(const Touch& touch) {
    if (!contentRect().contains(fromWindow(touch.location))) return true;
    accelerometerEnabled = false;
    stopAccelerateTipAction();
    // The moves add up to zero, so the sprite ends where it began after two rounds of 0.8 seconds.
    run(repeat(2, sequence(moveBy(0.2f, {0, 15}), moveBy(0.2f, {0, -15}), moveBy(0.2f, {0, -15}),
                           moveBy(0.2f, {0, 15}))));
    if (delegate) delegate->startOrResumeShakeOutFlour(this);
    return true;
}

Sprite* KWShakeAccelerateSprite::addTip(std::string_view image, Point at) {
    Sprite* tip = Sprite::create(image);
    tip->setPosition(at);
    // The arrows are siblings placed in the parent's space, so the sprite needs a parent before
    // the hint starts.
    if (parent()) parent()->add(tip, 2);
    return tip;
}

void KWShakeAccelerateSprite::startAccelerateTipAction() {
    // Stopping the hint merely hides the arrows, so the old pair is taken off the parent before a
    // new one is made.
    if (leftTipSprite) leftTipSprite->removeFromParent();
    if (rightTipSprite) rightTipSprite->removeFromParent();
    leftTipBase = position() + size().at(-0.6f, 0);
    rightTipBase = position() + size().at(0.6f, 0.2f);
    leftTipSprite = addTip("tool_jt_1.png", leftTipBase);
    rightTipSprite = addTip("tool_jt_2.png", rightTipBase);
    tipOffset = 0;
    tipMovingDown = true;
    every(0.01, "tips", &KWShakeAccelerateSprite::bobTips);
}

void KWShakeAccelerateSprite::bobTips() {
    tipOffset += tipMovingDown ? 1 : -1;
    if (tipOffset == tipLimit || tipOffset == 0) tipMovingDown = tipOffset == 0;
    // Counting from the fixed base keeps the arrows from drifting; the offset runs from 0 to 30
    // and back.
    leftTipSprite->setPosition(leftTipBase - Point{0, tipOffset});
    rightTipSprite->setPosition(rightTipBase - Point{0, tipOffset});
}

void KWShakeAccelerateSprite::stopAccelerateTipAction() {
    stopTimer("tips");
    if (leftTipSprite) leftTipSprite->setVisible(false);
    if (rightTipSprite) rightTipSprite->setVisible(false);
}
