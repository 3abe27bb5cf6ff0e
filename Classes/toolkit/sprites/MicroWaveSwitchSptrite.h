// The switch of a microwave oven: turn the knob to the blinking arrow and let go, and it starts.
// No screen uses it at present.
#pragma once

#include "Classes/toolkit/sprites/KWRotateSprite.h"

class MicroWaveSwitchSptrite;

class MicroWaveSwitchSptriteDelegate {
public:
    virtual ~MicroWaveSwitchSptriteDelegate() = default;
    virtual void didStartMicroWave(MicroWaveSwitchSptrite* oven) = 0;
    virtual void didStopMicroWave(MicroWaveSwitchSptrite* oven) = 0;
};

class MicroWaveSwitchSptrite : public Sprite, public KWRotateSpriteDelegate {
public:
    /// Null when the bottom picture cannot be loaded. The oven starts at `maxAngle` degrees.
    static MicroWaveSwitchSptrite* spriteWithBomttomImageAndSwitchImage(std::string_view bottomImage,
                                                                        std::string_view switchImage,
                                                                        std::string_view arrowImage,
                                                                        float maxAngle);
    void initSprite(std::string_view switchImage, std::string_view arrowImage);

    MicroWaveSwitchSptriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(MicroWaveSwitchSptriteDelegate* newDelegate) { delegate = newDelegate; }
    void setArrowSpriteVisible(bool visible) { arrowSprite->setVisible(visible); }
    void setTouchEnabled(bool enabled) { switchSprite->setTouchEnabled(enabled); }

    void startMicroWave();
    /// The owner calls this when the cooking is over.
    void stopMicroWave();

    void didStartRotateSprite(KWRotateSprite*) override {}
    void didRotateSprite(KWRotateSprite* knob) override;
    void didEndRotateSprite(KWRotateSprite* knob) override;

    /// The hum that `stopMicroWave` ends, if the owner plays one.
    SoundId effectId = 20000;

private:
    Ref<Sprite> arrowSprite;
    Ref<KWRotateSprite> switchSprite;
    Weak<MicroWaveSwitchSptriteDelegate> delegate;
    bool turned = false;
    float maxAngle = 0;
};
