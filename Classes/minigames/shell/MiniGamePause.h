// The pause screen, pushed over a game: go on, start again, or back to the chooser.
#pragma once

#include "Classes/minigames/shell/MiniGameLayers.h"

class MiniGamePause : public MiniGameBaseLayer {
public:
    static Scene* scene();
    static MiniGamePause* create() { return build<MiniGamePause>(); }
    bool init();

private:
    void closePause();
    void closePage();
    void Restart();
    void Quit();

    Ref<Layer> topLayer;
    int gameId = 0;
};
