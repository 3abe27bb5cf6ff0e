// The jumper: it hops on the spot until the game starts, then lives from one item to the next.
#pragma once

#include "Classes/Prelude.h"

class Jumper : public Sprite {
public:
    static Jumper* create() { return build<Jumper>(); }
    bool init();

    /// It finishes its hop and then takes a great leap.
    void start() { stage = Stage::aboutToLeap; }
    /// An item gives it a fresh jump, unless it is rising faster already.
    void boost();
    void YSpeedUpdate();

    bool isJumping() const { return stage == Stage::jumping; }
    /// Whether it has fallen a whole screen from the top of its jump.
    bool comfirmGameOver() const;

    Point speed;  ///< points a frame

private:
    enum class Stage { hopping, aboutToLeap, jumping };

    void touchDown();
    void playPoses(float secondsEach, std::initializer_list<int> poses);

    Stage stage = Stage::hopping;
    float bounceSpeed = 0;
    float apexY = 0;  // 0 while it rises
};
