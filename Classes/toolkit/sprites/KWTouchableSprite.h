// The drag tool of every level: a sprite that follows the finger and tells its scene, which decides
// what a move does and sends the tool home afterwards. Stickers are drag sprites too.
#pragma once

#include <optional>

#include "Classes/Prelude.h"

class KWTouchableSprite;

class KWTouchableSpriteDelegate {
public:
    virtual void didStartMovingSprite(KWTouchableSprite* sprite) = 0;
    /// The sprite has already moved with the finger.
    virtual void didMoveSprite(KWTouchableSprite* sprite) = 0;
    /// The touch ended or was cancelled.
    virtual void didEndMovingSprite(KWTouchableSprite* sprite) = 0;

protected:
    ~KWTouchableSpriteDelegate() = default;
};

class KWTouchableSprite : public Sprite, public Touchable {
public:
    /// Null when the picture cannot be loaded.
    static KWTouchableSprite* spriteWithFileName(std::string_view imageFile);
    void initSprite();

    KWTouchableSpriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(KWTouchableSpriteDelegate* newDelegate) { delegate = newDelegate; }

    bool isTouchEnabled() const { return touchEnabled; }
    /// Switching it off takes the tool out of the player's hand, without `didEndMovingSprite`.
    void setTouchEnabled(bool enabled);
    bool isDragging() const { return finger.has_value(); }

    /// Where it can be grabbed, in its own space: its picture, widened to a size that a small finger
    /// can hit, unless a rectangle was set.
    Rect getRect() const;
    void setRect(Rect fixed) { rect = fixed; }
    static Point getPointInParentNode(const Touch& touch, const Node* node) {
        return node->fromWindow(touch.location);
    }

    bool wouldTakeTouch() const override { return touchEnabled && isInSight(); }
    Rect hitRect() const override { return getRect(); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }
    void leaveStage() override;

private:
    Weak<KWTouchableSpriteDelegate> delegate;
    Point lastTouchPoint;       // in the parent's space
    std::optional<int> finger;  // the one that drags it
    bool touchEnabled = true;
    std::optional<Rect> rect;
};
