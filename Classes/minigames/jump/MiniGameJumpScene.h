// Jumper: tilt the device to steer from item to item, as high into the sky as possible.
#pragma once

#include "Classes/minigames/jump/JumpGameLayer.h"
#include "Classes/minigames/shell/MiniGame.h"

class MiniGameJumpScene : public MiniGame {
public:
    static Scene* scene();
    static MiniGameJumpScene* create() { return build<MiniGameJumpScene>(); }
    bool init();

    void goStart() override;
    void update() override;

private:
    int coins() const override { return static_cast<int>(score * 0.002); }

    Ref<JumpGameLayer> gameLayer;
};
