// The boat with its line and hook. The line swings like a pendulum until it is cast, and comes back
// with whatever the hook has met.
#pragma once

#include "Classes/Prelude.h"

class FishingRod : public Node {
public:
    static FishingRod* create(float waterLine) { return build<FishingRod>(waterLine); }
    bool init(float waterLine);

    /// Does nothing while the line is out.
    void cast();
    void fishHookUpdate();

    /// Whether the hook is out, empty, and touching this.
    bool canHook(const Node* prey) const;
    /// A heavy catch comes up at half the speed.
    void reelIn(bool heavy);
    bool hasCatch() const { return caught; }
    bool isReeling() const { return state == State::reeling; }
    const Sprite* hook() const { return hook_; }

    /// The way of a catch from the hook into the boat, where it ends at this scale.
    ActionPtr flightToBoat(const Node* prey, float lastScale) const;
    Point boatPoint() const { return boatPoint_; }
    /// Beside the boy, just past the stern.
    Point sternPoint() const { return sternPoint_; }

    void playSoundLagan();
    void stopSoundLagan();
    bool isSounding() const { return reelSound != 0; }

private:
    enum class State { swinging, casting, reeling };

    void placeHook();

    Ref<Sprite> line;
    Ref<Sprite> hook_;
    Point boatPoint_;
    Point sternPoint_;
    float restY = 0;

    State state = State::swinging;
    float swing = 1;  // degrees a frame
    float lineSpeed = 1;
    bool caught = false;
    SoundId reelSound = 0;
};
