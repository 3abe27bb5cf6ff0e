// A sprite that tells its delegate every frame while the device is shaken: the tweezers that pull
// the splinter. It can also be set off by a tap, and show two bobbing arrows as a hint.
#pragma once

#include "Classes/Prelude.h"

class KWShakeAccelerateSprite;

class KWShakeAccelerateSpriteDelegate {
public:
    virtual void startOrResumeShakeOutFlour(KWShakeAccelerateSprite* sprite) = 0;

protected:
    ~KWShakeAccelerateSpriteDelegate() = default;
};

class KWShakeAccelerateSprite : public Sprite {
public:
    /// Null when the picture cannot be loaded.
    static KWShakeAccelerateSprite* spriteWithFileName(std::string_view imageFile);
    void initSprite() { watchTilt(); }

    KWShakeAccelerateSpriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(KWShakeAccelerateSpriteDelegate* newDelegate) { delegate = newDelegate; }
    bool getAccelerometerStatu() const { return accelerometerEnabled; }
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled = enabled; }
    /// Off at first.
    void setTouchEnabled(bool enabled) { enabled ? takeTouches(1, Swallow::no) : ignoreTouches(); }

    void startAccelerateTipAction();
    void stopAccelerateTipAction();

    void enterStage() override;
    void update() override;
    void tilted(const Tilt& reading) override;
    bool touchBegan(const Touch& touch) override;

private:
    // Thresholds and readings are in hundredths of a g.
    static constexpr float thresholdX = 150, thresholdY = 150, thresholdZ = 150;
    static constexpr int tipLimit = 30;

    Sprite* addTip(std::string_view image, Point at);
    void bobTips();

    Weak<KWShakeAccelerateSpriteDelegate> delegate;
    bool accelerometerEnabled = true;
    float accelerationX = 0, accelerationY = 0, accelerationZ = 0;  // the last reading holds until the next

    Ref<Sprite> leftTipSprite, rightTipSprite;
    Point leftTipBase, rightTipBase;
    int tipOffset = 0;
    bool tipMovingDown = false;
};
