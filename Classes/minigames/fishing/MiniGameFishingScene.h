// Fishing: tap to cast the swinging hook at fish and shells. A glittering fish also gives time.
#pragma once

#include "Classes/minigames/fishing/FishingRod.h"
#include "Classes/minigames/shell/MiniGame.h"

class MiniGameFishingScene : public MiniGame {
public:
    static Scene* scene();
    static MiniGameFishingScene* create() { return build<MiniGameFishingScene>(); }
    bool init();

    void goStart() override;
    void update() override;
    void touchesBegan(Touches) override;

private:
    /// Something that happens every few seconds, at an interval drawn anew each time.
    class Interval {
    public:
        Interval(int fewestSeconds, int mostSeconds) : fewest(fewestSeconds), most(mostSeconds) { restart(); }
        void restart() { framesLeft = kFramesPerSecond * createRandomInt(fewest, most); }
        int framesLeft = 0;

    private:
        int fewest;
        int most;
    };

    void resumeReelSound();
    void GameTimeUpdate();
    void addOneFishToScene();
    void addShelleToScene();
    void addBubbleToScene();
    void land(int points);
    void showLabel(std::string_view image, Point at, float rise);
    int coins() const override { return score / 2; }

    Ref<FishingRod> rod;
    float waterLine = 0;
    Interval specialFish{5, 15};
    Interval shells{3, 8};
    Interval bubbles{3, 6};
    int shellsPresent = 0;
    bool afterPause = false;
};
