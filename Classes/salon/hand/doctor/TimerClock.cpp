// The clock's short life.
#include "Classes/salon/hand/doctor/TimerClock.h"

#include "Classes/salon/hand/doctor/Clinic.h"

namespace {

constexpr Point kPivotInArtPixels{77, 77};
// The anchor puts the hand's turning point near one end of its picture, halfway up, so rotating it
// sweeps it round the pivot on the face.
constexpr Point kHandAnchor{0.082f, 0.5f};

}  // namespace

void TimerClock::start(Node* holder, Point place, int z, Callback<> ring, Hand hand) {
    auto* clock = holder->add(make<TimerClock>(), z);
    clock->ring = std::move(ring);
    clock->hand = hand;
    clock->showFile("clock.png");
    clock->setPosition(place);
    clock->setScale(0.8f);
    clock->clockHand = addSprite(clock, "clock1.png", kPivotInArtPixels * clinic::artScale(), 0, kHandAnchor);
    clock->clockHand->setRotation(-90);
    clock->run(
        sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1.0f), call(clock, &TimerClock::toolTimeColockCallback)));
}

void TimerClock::toolTimeColockCallback() {
    // With the 0.2 s of scaling in `start`, the wait and the turn add up to 2.5 s before `runOut`.
    clockHand->run(sequence(wait(0.3f), rotateBy(2.0f, 360), call(this, &TimerClock::runOut)));
}

void TimerClock::runOut() {
    if (hand == Hand::fades) clockHand->run(fadeOut(0.2f));
    run(sequence(fadeOut(0.2f), removeSelf()));
    // `ring` is called while the face is still fading: the clock stays on its holder for another
    // 0.2 s.
    ring();
}
