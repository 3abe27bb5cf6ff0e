// The knob's short travel, and what counts as a push.
#include "Classes/salon/hand/microscope/Joystick.h"

#include "Classes/frame/SalonApplication.h"

namespace {

constexpr float kTravel = 20.5f * sizeScale;
constexpr float kDeadZone = 7.75f * sizeScale;
constexpr float kWhirSeconds = 1.5f;

float pushAlongAxis(float deflection) {
    return std::abs(deflection) > kDeadZone ? std::copysign(1.0f, deflection) : 0;
}

}  // namespace

Joystick* Joystick::create() {
    auto* base = make<Joystick>();
    base->showFile("yaogan1.png");
    base->lastKnobPoint = base->size().center();
    base->knob = base->add(KWTouchableSprite::spriteWithFileName("yaogan2.png"), 5);
    base->knob->setPosition(base->lastKnobPoint);
    base->knob->setDelegate(base);
    return base;
}

Point Joystick::deflection() const {
    return toWindow(knob->position()) - toWindow(size().center());
}

Point Joystick::direction() const {
    const Point offset = deflection();
    return {pushAlongAxis(offset.x), pushAlongAxis(offset.y)};
}

// A push starts from the middle, even while the knob is still on its way back there: the last point kept
// from an earlier push would otherwise be where a refused move sends it.
void Joystick::didStartMovingSprite(KWTouchableSprite*) {
    knob->stopActions();
    lastKnobPoint = size().center();
    knob->setPosition(lastKnobPoint);
    soundYaoganSchedule();
    every(kWhirSeconds, "whir", &Joystick::soundYaoganSchedule);
}

void Joystick::soundYaoganSchedule() {
    soundId = audio().playEffect("machine1.mp3");
}

// A move that would take the knob too far is refused, so the finger may wander on while the knob stays
// pushed.
void Joystick::didMoveSprite(KWTouchableSprite*) {
    if (glm::length(deflection()) > kTravel) knob->setPosition(lastKnobPoint);
    lastKnobPoint = knob->position();
}

void Joystick::didEndMovingSprite(KWTouchableSprite*) {
    audio().stopEffect(soundId);
    stopTimer("whir");
    knob->run(moveTo(0.3f, size().center()));
}
