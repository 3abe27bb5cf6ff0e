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
    if (accelerometerEnabled) acceleration = reading;
}

void KWShakeAccelerateSprite::update() {
    const float hardest =
        std::max({std::abs(acceleration.x), std::abs(acceleration.y), std::abs(acceleration.z)});
    if (accelerometerEnabled && hardest >= threshold && delegate) delegate->startOrResumeShakeOutFlour(this);
}

bool KWShakeAccelerateSprite::touchBegan(const Touch& touch) {
    if (!contentRect().contains(fromWindow(touch.location))) return true;
    accelerometerEnabled = false;
    stopAccelerateTipAction();
    run(repeat(2, sequence(moveBy(0.2f, {0, 15}), moveBy(0.2f, {0, -15}), moveBy(0.2f, {0, -15}),
                           moveBy(0.2f, {0, 15}))));
    if (delegate) delegate->startOrResumeShakeOutFlour(this);
    return true;
}

void KWShakeAccelerateSprite::startAccelerateTipAction() {
    for (const Tip& tip : tips) tip.sprite->removeFromParent();
    tips = {{Sprite::create("tool_jt_1.png"), position() + size().at(-0.6f, 0)},
            {Sprite::create("tool_jt_2.png"), position() + size().at(0.6f, 0.2f)}};
    for (const Tip& tip : tips) {
        tip.sprite->setPosition(tip.base);
        if (parent()) parent()->add(tip.sprite, 2);
    }
    tipOffset = 0;
    tipMovingDown = true;
    every(0.01, "tips", &KWShakeAccelerateSprite::bobTips);
}

void KWShakeAccelerateSprite::bobTips() {
    tipOffset += tipMovingDown ? 1 : -1;
    if (tipOffset == tipLimit || tipOffset == 0) tipMovingDown = tipOffset == 0;
    for (const Tip& tip : tips) tip.sprite->setPosition(tip.base - Point{0, tipOffset});
}

void KWShakeAccelerateSprite::stopAccelerateTipAction() {
    stopTimer("tips");
    for (const Tip& tip : tips) tip.sprite->setVisible(false);
}
