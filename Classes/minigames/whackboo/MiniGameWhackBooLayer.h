// Whack-a-mole: tap the coins and clocks that pop out of nine pots, and leave the bombs alone.
#pragma once

#include "Classes/minigames/shell/MiniGame.h"
#include "Classes/minigames/whackboo/MiniGameWhackItem.h"
#include "Classes/minigames/whackboo/WhackPlanner.h"

class MiniGameWhackBooLayer : public MiniGame {
public:
    static Scene* scene();
    static MiniGameWhackBooLayer* create() { return build<MiniGameWhackBooLayer>(); }
    bool init();
    void update() override;

private:
    void initAllCardItem();
    void createWhack();
    void initWhackType(whackType kind);
    void updateTime();
    void selectCardItemMenuCallFunc(MenuItem* sender);
    int coins() const override { return score / 250 + (score % 250 != 0); }

    WhackPlanner planner{chance::next48};
    std::vector<Ref<MiniGameWhackItem>> items;
    int secondsPlayed = 0;  // clocks and bombs do not move these
};
