// The chooser: the way into the mini-games, pushed over a salon screen.
#pragma once

#include "Classes/minigames/shell/MiniGameLayers.h"
#include "Classes/minigames/shell/MiniGameScrollView.h"

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    /// With `keepPrize` the games are played for the prize that is held; without, just for fun.
    /// The number is not used.
    static Scene* scene(int, bool keepPrize);
    static MiniGameMainPage* create() { return build<MiniGameMainPage>(); }
    bool init();
    void update() override;
    void enterStage() override;

    int numberOfCellInScrollView(MiniGameScrollView*) override;
    int numberOfCellInARow(MiniGameScrollView*) override { return 2; }
    Size sizeOfCellInScrollView(MiniGameScrollView*) override { return {152, 152}; }
    MenuItem* itemInScrollViewAtIndex(MiniGameScrollView*, int index) override;

private:
    void selectCellInScrollItemMenuCallFunc(MenuItem* cell);
    void closeMainPage(MenuItem* sender);
    void goBack();

    Ref<Layer> topLayer;
    /// A close and a pick in the same frame: whichever came first wins, and the other is dropped.
    bool closing = false;
    bool picking = false;
};
