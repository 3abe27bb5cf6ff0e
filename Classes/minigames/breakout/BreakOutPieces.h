// The things on the brick breaker's field. Speeds are in points a frame.
#pragma once

#include "Classes/Prelude.h"

class Brick : public Sprite {};
class Plate : public Sprite {};

class Ball : public Sprite {
public:
    /// Upwards at a random angle, never nearly upright or flat.
    void launch();
    /// One step within the field, whose bottom edge is where a ball is lost.
    void SetBallPostion(const Rect& field);
    /// Its first step in each frame. A ball that meets the paddle anywhere but on top is lost.
    void meetPaddle(const Plate* paddle);
    /// Every brick that it meets in a frame breaks, but it turns at most once on each axis in a frame:
    /// two bricks side by side would otherwise undo each other's turn and let it bore straight on.
    void bounceOff(const Brick* brick);

    bool isLost() const { return !isVisible(); }

private:
    void turn(int axis);

    Point speed;
    std::array<bool, 2> turned{};  // this frame, on x and on y
};

/// A gift that falls from a brick, or the rocket.
class PropElement : public Sprite {
public:
    bool active = false;  ///< falling or flying
    int left = 3;         ///< how many more times this gift may drop
};
