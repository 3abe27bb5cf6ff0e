// The card that shows what a level is about, between the map and the level itself.
#pragma once

#include "Classes/toolkit/ui/QBBaseScene.h"

class MRB_SelectLevelTipLayer : public QBBaseScene {
public:
    /// Levels count from 1.
    static Scene* scene(int level);
    static MRB_SelectLevelTipLayer* create(int level) { return build<MRB_SelectLevelTipLayer>(level); }
    bool init(int levelToShow);

private:
    void clickStart(MenuItem* sender);
    void goStart();
    void goBack();
    void loadCB();

    int level = 0;
    Ref<Layer> pictureLayer;  ///< in the middle of the window, as every panel is
    Ref<Layer> leftTopLayer;
    Ref<Layer> rightTopLayer;
};
