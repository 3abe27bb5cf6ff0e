// The sky that scrolls past the bird: the ground, the bird itself and all that it can meet.
#pragma once

#include "Classes/minigames/birdfly/Bird.h"
#include "Classes/minigames/birdfly/BirdFlyElement.h"

class BirdFlyGameLayer : public Layer {
public:
    /// `scenery` scrolls along at a quarter of the speed.
    static BirdFlyGameLayer* createLevel(Node* scenery);

    /// Distances count from here.
    void start();
    float distanceFlown() const { return bird->x() - startX; }
    bool hasLanded() const { return bird->flight() == Bird::Flight::landed; }
    /// From now on the bird can only sink.
    void forbidTouch() { touchAllowed = holding = false; }

    /// Called with a heart or balloon that the bird has just taken.
    Callback<const BirdFlyElement*> onPickUp;

    void update() override;
    void touchesBegan(Touches) override { holding = touchAllowed; }
    void touchesEnded(Touches) override { holding = false; }
    void touchesCancelled(Touches) override { holding = false; }

private:
    void loadLevel(Node* scenery);
    void CreatWhiteBalloon_BlackBalloon();
    void meetElements();
    void hit(BirdFlyElement* element);

    Ref<Bird> bird;
    std::vector<Ref<BirdFlyElement>> elements;
    bool holding = false;
    bool touchAllowed = true;
    float startX = 0;
    float nextSpawnX = 0;
};
