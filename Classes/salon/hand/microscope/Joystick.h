// The joystick that slides the skin about under the microscope. It whirs for as long as it is held.
#pragma once

#include "Classes/toolkit/sprites/KWTouchableSprite.h"

class Joystick : public Sprite, public KWTouchableSpriteDelegate {
public:
    static Joystick* create();

    /// Which way the knob is pushed: -1, 0 or 1 on each axis.
    Point direction() const;

    void didStartMovingSprite(KWTouchableSprite*) override;
    void didMoveSprite(KWTouchableSprite*) override;
    void didEndMovingSprite(KWTouchableSprite*) override;

private:
    /// How far the knob is from the middle, in the window.
    Point deflection() const;
    void soundYaoganSchedule();

    KWTouchableSprite* knob = nullptr;
    Point lastKnobPoint{};
    SoundId soundId = 0;
};
