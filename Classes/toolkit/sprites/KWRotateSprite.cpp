/*
 * Turns a sprite by the change in angle between successive touch points about its centre. The
 * delegate hears of each turn after it is applied and may correct the rotation, since the next
 * move adds to whatever it finds.
 */
#include "Classes/toolkit/sprites/KWRotateSprite.h"

#include <numbers>

namespace {

float clockwiseDegrees(Point arm) {
    // An arm of (10, 0) gives 0 and (10, -10) gives 45, so that move turns the knob by 45.
    return static_cast<float>(std::atan(arm.y / arm.x) * -180 / std::numbers::pi);
}

}  // namespace

KWRotateSprite* KWRotateSprite::spriteWithFileName(std::string_view imageFile) {
    auto* knob = makeSprite<KWRotateSprite>(imageFile);
    if (knob) knob->initSprite();
    return knob;
}

bool KWRotateSprite::touchBegan(const Touch& touch) {
    if (!parent()) return false;
    // The parent's space stays still while the knob turns; its own would turn along.
    lastTouchPoint = parent()->fromWindow(touch.location);
    if (delegate) delegate->didStartRotateSprite(this);
    return true;
}

void KWRotateSprite::touchMoved(const Touch& touch) {
    if (!parent()) return;
    const Point point = parent()->fromWindow(touch.location);
    const Point arm = point - position();
    const Point lastArm = std::exchange(lastTouchPoint, point) - position();
    // The arc tangent jumps by half a turn on the vertical through the centre.
    if (!(arm.x * lastArm.x > 0)) return;

    const float turn = clockwiseDegrees(arm) - clockwiseDegrees(lastArm);
    setRotation(rotation() + turn);
    logLine("rotation------:{:f}, rotateAngle:{:f}", rotation(), turn);
    if (delegate) delegate->didRotateSprite(this);
}

void KWRotateSprite::touchEnded(const Touch&) {
    if (delegate) delegate->didEndRotateSprite(this);
}
