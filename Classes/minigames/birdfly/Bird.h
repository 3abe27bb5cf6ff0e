// The bird: it glides until the game starts, then falls unless it is kept up.
#pragma once

#include "Classes/Prelude.h"

class Bird : public Sprite {
public:
    enum class Flight { gliding, flying, landed };

    static Bird* create() { return build<Bird>(); }
    bool init();

    void takeOff();
    /// One frame of a held finger.
    void flap();
    void bounce();
    /// It stops dead and drops.
    void stun();

    void YSpeedUpdate();
    bool isAtCeiling() const;
    /// Lands it, if its next step would go into the ground.
    void comfirmGameOver();

    Flight flight() const { return flight_; }
    bool isMovingOn() const { return flight_ == Flight::flying && speed.x > 0; }

private:
    /// The lowest edge of the top bar, in the parent.
    float barEdge() const;

    Flight flight_ = Flight::gliding;
    Point speed;  // points a frame
};

/// The height up to which things fly: the HUD hangs below the top of the window.
float birdCeiling();
