// Odd picture out: find the one picture in the grid that differs, as often as the time allows.
#pragma once

#include "Classes/minigames/shell/MiniGame.h"

/// One cell of the grid.
class Picture : public Sprite {
public:
    bool isOdd = false;
};

class MiniGameFindDiffScene : public MiniGame {
public:
    static Scene* scene();
    static MiniGameFindDiffScene* create() { return build<MiniGameFindDiffScene>(); }
    bool init();

    void update() override;
    void touchesBegan(Touches touches) override;

private:
    void InitPicMatrix();
    void ChangMatrixStyle();
    void GameTimeUpdate();
    void pick(const Picture* cell);
    int coins() const override { return score; }

    Ref<Sprite> marker;
    std::vector<Ref<Picture>> cells;
    int finds = 0;
    int lastSet = -1;
    int framesUntilNextGrid = 0;  // taps are ignored meanwhile
};
