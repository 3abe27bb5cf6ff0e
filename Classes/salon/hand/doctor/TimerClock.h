// The alarm clock that counts down while the hand doctor's cast, bandage or drip does its work.
#pragma once

#include "Classes/Prelude.h"

class TimerClock : public Sprite {
public:
    /// Whether the hand fades with the face. On the bandage's clock it does not.
    enum class Hand { fades, stays };

    /// It pops up, its hand goes round once, and after 2.5 s it calls `ring` and fades away.
    static void start(Node* holder, Point place, int z, Callback<> ring, Hand hand = Hand::fades);
    static Size faceSize() { return pictureSize("clock.png"); }

private:
    /// Sets the hand going, for the cast and the drip as for the bandage.
    void toolTimeColockCallback();
    void runOut();

    Sprite* clockHand = nullptr;
    Callback<> ring;
    Hand hand = Hand::fades;
};
