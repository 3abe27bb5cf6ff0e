/*
 * Lets one finger drag a sprite and reports the start, each move and the end to the delegate.
 * `finger` holds the touch that owns the drag, and touches with another id are ignored until it is
 * cleared.
 */
#include "Classes/toolkit/sprites/KWTouchableSprite.h"

namespace {

constexpr float kSmallestTarget = 50;

}  // namespace

KWTouchableSprite* KWTouchableSprite::spriteWithFileName(std::string_view imageFile) {
    auto* sprite = makeSprite<KWTouchableSprite>(imageFile);
    if (sprite) sprite->initSprite();
    return sprite;
}

void KWTouchableSprite::initSprite() {
    takeTouches(1, Swallow::yes);
}

void KWTouchableSprite::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    if (!enabled) finger.reset();
}

Rect KWTouchableSprite::getRect() const {
    // A picture of 30 by 80 can be grabbed in an area of 50 by 80 about its centre.
    const Size widened{std::max(width(), kSmallestTarget), std::max(height(), kSmallestTarget)};
    return rect.value_or(Rect::around(size().center(), widened));
}

bool KWTouchableSprite::touchBegan(const Touch& touch) {
    if (isDragging() || !parent() || !wouldTakeTouch()) return false;
    if (!getRect().contains(getPointInParentNode(touch, this))) return false;
    finger = touch.id;
    lastTouchPoint = getPointInParentNode(touch, parent());
    if (delegate) delegate->didStartMovingSprite(this);
    return true;
}

void KWTouchableSprite::touchMoved(const Touch& touch) {
    if (finger != touch.id) return;
    const Point point = getPointInParentNode(touch, parent());
    // Moving by the difference keeps the grip: the sprite does not jump to centre itself under the
    // finger.
    setPosition(position() + point - std::exchange(lastTouchPoint, point));
    if (delegate) delegate->didMoveSprite(this);
}

void KWTouchableSprite::touchEnded(const Touch& touch) {
    if (finger != touch.id) return;
    // Cleared first, so `isDragging` is already false when the delegate is told.
    finger.reset();
    if (delegate) delegate->didEndMovingSprite(this);
}

void KWTouchableSprite::leaveStage() {
    // A finger left set here would make `touchBegan` refuse every later touch.
    finger.reset();
    Sprite::leaveStage();
}
