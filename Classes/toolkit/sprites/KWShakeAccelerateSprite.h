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
    static constexpr float threshold = 1.5f;  // in g, on any axis
    static constexpr int tipLimit = 30;

    struct Tip {
        Ref<Sprite> sprite;
        Point base;
    };

    void bobTips();

    Weak<KWShakeAccelerateSpriteDelegate> delegate;
    bool accelerometerEnabled = true;
    Tilt acceleration;  // the last reading holds until the next

    std::vector<Tip> tips;
    int tipOffset = 0;
    bool tipMovingDown = false;
};
