// Bird flight: hold a finger down to climb, let go to sink, and fly as far as the time allows.
#pragma once

#include "Classes/minigames/birdfly/BirdFlyGameLayer.h"
#include "Classes/minigames/shell/MiniGame.h"

class MiniGameBirdFlyScene : public MiniGame {
public:
    static Scene* scene();
    static MiniGameBirdFlyScene* create() { return build<MiniGameBirdFlyScene>(); }
    bool init();

    void goStart() override;
    void update() override;

private:
    /// A row of clouds or of hills. One that has gone by comes round again at the far end.
    struct Scenery {
        bool floats;
        float lastX;
        std::vector<Ref<Sprite>> pieces;

        void placeNext(Sprite* piece, int shortestGap, int longestGap);
    };

    void LoadMiddleLayer();
    void CloudAndGrassProcess();
    void GameTimeUpdate();
    void pickUp(const BirdFlyElement* element);
    int coins() const override { return score / 40; }

    Ref<Layer> middleLayer;
    Ref<BirdFlyGameLayer> gameLayer;
    std::vector<Scenery> scenery;
};
