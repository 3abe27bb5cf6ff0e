// Sorting: swipe the picture at the front of the queue towards the box that shows the same one.
#pragma once

#include <deque>

#include "Classes/minigames/shell/MiniGame.h"
#include "Classes/minigames/sorting/SortDealer.h"

/// A picture in the queue.
class SortActor : public Sprite {
public:
    int boxIndex = 0;  ///< where it belongs
};

class MiniGameSortingScene : public MiniGame {
public:
    static Scene* scene();
    static MiniGameSortingScene* create() { return build<MiniGameSortingScene>(); }
    bool init();

    void update() override;
    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches) override { swipeDone = false; }
    void touchesCancelled(Touches) override { swipeDone = false; }

private:
    enum class Verdict { none, right, wrong };

    void InitSortArray();
    void SortInitOneActor(int slot);
    void addBoxes();
    void showOpenBoxes();
    void judge(float swipe);
    void GameTimeUpdate();
    void ChangeSortArray();
    void advanceQueue();
    int coins() const override { return static_cast<int>(score * 0.4); }

    SortDealer dealer;
    Ref<Layer> playLayer;
    std::deque<Ref<SortActor>> queue;
    std::vector<Ref<Sprite>> boxes;

    Point swipeStart;
    bool swipeDone = false;           // one verdict for each touch
    Verdict verdict = Verdict::none;  // while it is acted out, swipes are ignored
    int framesActedOut = 0;
};
