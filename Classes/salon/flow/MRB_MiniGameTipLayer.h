// The prompt over the map which says that the next level's key is won in the mini-games, and opens them.
#pragma once

#include "Classes/Prelude.h"

class MRB_MiniGameTipLayer : public Layer {
public:
    /// For key 1 to 5.
    static MRB_MiniGameTipLayer* create(int key) { return build<MRB_MiniGameTipLayer>(key); }
    static void open(int key) { stage().runningScene()->add(create(key), 10); }
    bool init(int keyToWin);

    /// Hands over a key without a game.
    static void UnlockMiniGameLevel(int key);
    void goBack();

private:
    Sprite* makePanel();
    void clickStart(MenuItem* sender);
    void goStart();
    void loadCB();

    int key = 0;
};
