// The prize boxes after a won game: the player picks one, and one of them holds the key.
#pragma once

#include "Classes/minigames/shell/MiniGameLayers.h"

class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    static Scene* scene(int boxNum);
    static MiniGameBoxScene* create() { return build<MiniGameBoxScene>(); }
    /// It leaves the back key to the game behind it.
    bool init();

private:
    void InitBox(int boxCount);
    void OpenBox(MenuItem* sender);
    void liftLid();
    void showOutcome();
    void DoneProcess();

    Ref<Sprite> bar;
    Ref<Menu> doneMenu;
    Ref<Menu> boxMenu;
    Ref<Sprite> openedBox;
    int winningTag = 0;
    bool won = false;
};
