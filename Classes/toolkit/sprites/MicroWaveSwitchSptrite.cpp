/*
 * Builds an oven switch from a knob and a blinking arrow, and starts the oven when the knob is let
 * go after a full turn. As the knob's delegate it corrects the rotation after each move, and
 * `turned` records that the mark was passed.
 */
#include "Classes/toolkit/sprites/MicroWaveSwitchSptrite.h"

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
    std::string_view bottomImage, std::string_view switchImage, std::string_view arrowImage, float maxAngle) {
    auto* oven = makeSprite<MicroWaveSwitchSptrite>(bottomImage);
    if (!oven) return nullptr;
    // Must come before `initSprite`, which turns the arrow to this angle.
    oven->maxAngle = maxAngle;
    oven->initSprite(switchImage, arrowImage);
    return oven;
}

void MicroWaveSwitchSptrite::initSprite(std::string_view switchImage, std::string_view arrowImage) {
    switchSprite = add(make<KWRotateSprite>());
    switchSprite->showFile(switchImage);  // without its picture it is still a knob
    switchSprite->initSprite();
    switchSprite->setPosition(size().center());
    switchSprite->setDelegate(this);

    // The anchor lies outside the arrow, so that it swings about the knob from above the top edge.
    arrowSprite = add(Sprite::create(arrowImage));
    // With an oven 200 high and an arrow 40 high the anchor is -2.5, or 100 below the arrow, which
    // is half the oven's height. The check avoids dividing by zero.
    if (arrowSprite->height() > 0) arrowSprite->setAnchor({0.5f, height() / (-2 * arrowSprite->height())});
    arrowSprite->setPosition(switchSprite->position());
    arrowSprite->setRotation(maxAngle);
    arrowSprite->run(forever(sequence(fadeIn(1), fadeOut(1))));
    turned = false;
}

void MicroWaveSwitchSptrite::didRotateSprite(KWRotateSprite* knob) {
    if (!turned && knob->rotation() > maxAngle) {
        turned = true;
        setArrowSpriteVisible(false);
    }
    // With a mark of 90, a knob at -5 goes back to 0, and one at 95 locks at 90 and can't be
    // turned back.
    knob->setRotation(turned ? maxAngle : std::max(knob->rotation(), 0.0f));
}

void MicroWaveSwitchSptrite::didEndRotateSprite(KWRotateSprite*) {
    if (turned) startMicroWave();
}

void MicroWaveSwitchSptrite::startMicroWave() {
    if (delegate) delegate->didStartMicroWave(this);
    setTouchEnabled(false);
}

void MicroWaveSwitchSptrite::stopMicroWave() {
    audio().stopEffect(effectId);
    audio().playEffect("oven_end.mp3");
    if (delegate) delegate->didStopMicroWave(this);
}
