// The title: the first screen, with the way to the map and to the mini-games, and the music switch.
#pragma once

#include "Classes/salon/flow/PromotingScene.h"

class MRB_StartScene : public PromotingScene {
public:
    static Scene* scene();
    static MRB_StartScene* create() { return build<MRB_StartScene>(); }
    bool init();

private:
    void addTitleArt();
    void initButton();
    void offerShortcutWhenDue();
    void showMusicState();

    void clickPlay();
    void playMiniGamesCallback();
    void musicClick();
    void clickMore();

    Ref<Layer> leftBottomLayer;
    Ref<Layer> leftTopLayer;
    Ref<Layer> rightBottomLayer;
    Ref<MenuItem> musicItem;
};
