// What is in the water: fish and shells to catch, and bubbles.
#pragma once

#include <optional>

#include "Classes/minigames/fishing/FishingRod.h"

/// Something that can be hooked, reeled in and landed.
class Prey : public Sprite {
public:
    /// Called with the points, or with 0 when it got away. It is gone by then.
    Callback<int> onGone;
    void update() override;

protected:
    void joinSea(FishingRod* angler);
    /// One frame of its own life.
    virtual void roam() = 0;
    /// It hangs `drop` below the hook, and lands at `landingScale`.
    void getHooked(int worth, bool heavy, float drop, float landingScale);
    void leave(int points);

    Ref<FishingRod> rod;

private:
    struct Haul {
        int points;
        float drop;
        float landingScale;
    };
    std::optional<Haul> haul;
};

class FishTag : public Prey {
public:
    /// A random fish, about to swim in from one side.
    static FishTag* create(FishingRod* rod, float waterLine) { return build<FishTag>(rod, waterLine); }
    bool init(FishingRod* angler, float waterLine);

    /// Turns it into the quick, glittering kind, which calls this as it is hooked.
    void makeSpecial(Callback<Point> callback);

private:
    void roam() override;

    int number = 0;
    float speed = 0;
    Callback<Point> onSpecialHooked;
};

class ShellTag : public Prey {
public:
    static ShellTag* create(FishingRod* rod) { return build<ShellTag>(rod); }
    bool init(FishingRod* angler);

private:
    void roam() override;

    int lifetime = 0;
    int age = 0;  // both in frames
};

class BubbleTag : public Sprite {
public:
    static BubbleTag* create(float waterLine) { return build<BubbleTag>(waterLine); }
    bool init(float waterLine);
    void update() override;

private:
    float stopY = 0;
};
