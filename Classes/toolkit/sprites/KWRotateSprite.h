// A knob that turns as a finger circles its centre. The microwave switch is built on it.
#pragma once

#include "Classes/Prelude.h"

class KWRotateSprite;

class KWRotateSpriteDelegate {
public:
    virtual ~KWRotateSpriteDelegate() = default;
    virtual void didStartRotateSprite(KWRotateSprite* sprite) = 0;
    virtual void didRotateSprite(KWRotateSprite* sprite) = 0;
    virtual void didEndRotateSprite(KWRotateSprite* sprite) = 0;
};

class KWRotateSprite : public Sprite {
public:
    /// Null when the picture cannot be loaded.
    static KWRotateSprite* spriteWithFileName(std::string_view imageFile);
    void initSprite() { setTouchEnabled(true); }

    void setTouchEnabled(bool enabled) { enabled ? takeTouches(1, Swallow::no) : ignoreTouches(); }
    KWRotateSpriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(KWRotateSpriteDelegate* newDelegate) { delegate = newDelegate; }

    /// A touch anywhere turns it: small fingers slip off a knob.
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    Weak<KWRotateSpriteDelegate> delegate;
    Point lastTouchPoint;  // in the parent's space
};
