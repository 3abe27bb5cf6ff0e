/*
 * Turns a sprite towards its lowest angle and tells the delegate when it pours. Tilt readings only
 * set `targetAngle`; the frame update then moves the rotation towards it in small steps. A tap on
 * the picture switches the mode instead, and the next update hands over to one timed rotation.
 * Both ways end in the same delegate call.
 */
#include "Classes/toolkit/sprites/KWPourOutAccelerateSprite.h"

namespace {

constexpr float kDegreesPerG = 300;
constexpr float kTapDegreesPerSecond = 100;

}  // namespace

KWPourOutAccelerateSprite* KWPourOutAccelerateSprite::spriteWithFileName(std::string_view imageFile) {
    auto* jug = makeSprite<KWPourOutAccelerateSprite>(imageFile);
    if (jug) jug->initSprite();
    return jug;
}

void KWPourOutAccelerateSprite::initSprite() {
    setTouchEnabled(true);
    watchTilt();
}

void KWPourOutAccelerateSprite::setPourOutAngleRange(float startAngle, float lowest, float highest) {
    // The orientation must be set before the range, as any other side leaves the angles untouched.
    // For tilting to move the sprite, the start angle must lie within the range.
    if (orientation != PourOutToLeft) return;
    setRotation(startAngle);
    minAngle = lowest;
    maxAngle = highest;
}

void KWPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    pourOutMode = mode;
    accelerometerEnabled = mode == PourOutByTilt;
    setTouchEnabled(false);
}

void KWPourOutAccelerateSprite::enterStage() {
    Sprite::enterStage();
    startUpdates();
}

void KWPourOutAccelerateSprite::tilted(const Tilt& reading) {
    if (!accelerometerEnabled || pourOutMode != PourOutByTilt || orientation != PourOutToLeft) return;
    const float wanted = reading.x * kDegreesPerG;
    // A reading of -0.1 asks for -30 degrees, which is more than 20 away from a target of 0 and so
    // is taken. With a range of -90 to 0, -0.5 asks for -150 and is held at -90.
    if (wanted < 0 && std::abs(targetAngle - wanted) > tiltThreshold) {
        targetAngle = wanted > maxAngle ? maxAngle : std::max(wanted, minAngle);
    }
}

bool KWPourOutAccelerateSprite::touchBegan(const Touch& touch) {
    if (getRect().contains(fromWindow(touch.location))) setSpritePourOutMode(PourOutByTouch);
    return true;
}

void KWPourOutAccelerateSprite::update() {
    if (pourOutMode == PourOutByTouch) {
        // Without this the next frame would start the rotation again. At 100 degrees a second,
        // going from 0 to -90 takes 0.9 seconds.
        stopUpdates();
        run(sequence(rotateTo(std::abs(rotation() - minAngle) / kTapDegreesPerSecond, minAngle),
                     call(this, &KWPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc)));
    } else if (accelerometerEnabled && orientation == PourOutToLeft) {
        followTilt();
    }
}

void KWPourOutAccelerateSprite::followTilt() {
    const float angle = rotation();
    const bool inRange = angle >= minAngle && angle <= maxAngle;
    // A gap of one step or less is left alone, so the sprite does not jitter about its target.
    if (inRange && targetAngle - angle > rotationStep) {
        setRotation(std::min(angle + rotationStep, maxAngle));
    } else if (inRange && angle - targetAngle > rotationStep) {
        setRotation(std::max(angle - rotationStep, minAngle));
        // Pouring starts within one step of the end: with a lowest angle of -90, the move from -86
        // to -88 is enough. Updates stop first, so the tilt does not pour twice.
        if (rotation() <= minAngle + rotationStep) {
            accelerometerEnabled = false;
            stopUpdates();
            return startSpritePourOutInTouchCallFunc();
        }
    }
    if (delegate) delegate->didChangePourOutAngle(rotation());
}

void KWPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
    if (delegate) delegate->didStartPourOut(this);
}

void KWPourOutAccelerateSprite::startAccelerateTipAction() {
    tipSpriteRemoveCallFunc(tipSprite);
    tipSprite = Sprite::create("tool_gj_zsjt.png");
    tipSprite->setPosition(position());
    // The arrow is a sibling, placed in the parent's space, and so does not turn with the jug.
    if (parent()) parent()->add(tipSprite, 5);
    tipAngle = 0;
    tipRising = true;
    every(0.01, "tip", &KWPourOutAccelerateSprite::swingTip);
}

void KWPourOutAccelerateSprite::swingTip() {
    tipAngle += tipRising ? 1 : -1;
    // The direction flips at both ends: 0 up to 40, then back down to 0, one degree a call.
    if (tipAngle == tipMaxAngle || tipAngle == 0) tipRising = tipAngle == 0;
    tipSprite->setRotation(static_cast<float>(-tipAngle));
}

void KWPourOutAccelerateSprite::stopAccelerateTipAction() {
    stopTimer("tip");
    tipSpriteRemoveCallFunc(tipSprite);
}

void KWPourOutAccelerateSprite::tipSpriteRemoveCallFunc(Node* node) {
    if (node) node->removeFromParent();
}
