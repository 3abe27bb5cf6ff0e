// A jug that is tipped over to pour: little by little as the device tilts, or in one go with a tap.
// No screen uses it at present.
#pragma once

#include "Classes/Prelude.h"

class KWPourOutAccelerateSprite;

/// Only a jug that pours to the left can be tilted.
enum PourOutOrientationEnum { PourOutToLeft, PourOutToRight };
enum PourOutModeEnum { PourOutByTilt, PourOutByTouch };

class KWPourOutAccelerateSpriteDelegate {
public:
    virtual void didChangePourOutAngle(float rotation) = 0;
    virtual void didStartPourOut(KWPourOutAccelerateSprite* sprite) = 0;

protected:
    ~KWPourOutAccelerateSpriteDelegate() = default;
};

class KWPourOutAccelerateSprite : public Sprite {
public:
    /// Null when the picture cannot be loaded.
    static KWPourOutAccelerateSprite* spriteWithFileName(std::string_view imageFile);
    void initSprite();

    KWPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(KWPourOutAccelerateSpriteDelegate* newDelegate) { delegate = newDelegate; }
    bool getAccelerometerStatu() const { return accelerometerEnabled; }
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled = enabled; }
    void setTouchEnabled(bool enabled) { enabled ? takeTouches(1, Swallow::no) : ignoreTouches(); }
    Rect getRect() const { return contentRect(); }

    void setPourOutOrientationEnum(PourOutOrientationEnum side) { orientation = side; }
    /// In degrees: it pours at `lowest` and rests at `highest`.
    void setPourOutAngleRange(float startAngle, float lowest, float highest);
    /// Once a mode is chosen, it takes no more taps.
    void setSpritePourOutMode(PourOutModeEnum mode);

    /// An arrow that swings beside it, to show which way to tilt.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();

    void enterStage() override;
    void update() override;
    void tilted(const Tilt& reading) override;
    bool touchBegan(const Touch& touch) override;

private:
    static constexpr float rotationStep = 2;    // degrees a frame
    static constexpr float tiltThreshold = 20;  // smaller changes are just an unsteady hand
    static constexpr int tipMaxAngle = 40;

    void followTilt();
    void swingTip();
    void tipSpriteRemoveCallFunc(Node* node);
    void startSpritePourOutInTouchCallFunc();

    Weak<KWPourOutAccelerateSpriteDelegate> delegate;
    bool accelerometerEnabled = true;
    PourOutOrientationEnum orientation = PourOutToLeft;
    PourOutModeEnum pourOutMode = PourOutByTilt;
    float minAngle = 0;
    float maxAngle = 0;
    float targetAngle = 0;

    Ref<Sprite> tipSprite;
    int tipAngle = 0;
    bool tipRising = true;
};
