// Card memory: find the eight pairs among sixteen cards. Every mismatch costs a point.
#pragma once

#include "Classes/minigames/cardmemory/MiniGameCardItem.h"
#include "Classes/minigames/shell/MiniGame.h"
#include "Classes/minigames/shell/MiniGamePurchasePopLayer.h"

class MiniGameCardMemoryLayer : public MiniGame, public MiniGamePurchaseFinishedDelegate {
public:
    static Scene* scene();
    static MiniGameCardMemoryLayer* create() { return build<MiniGameCardMemoryLayer>(); }
    bool init();

    void update() override;
    /// There is nothing to buy in this game.
    void purchaseFinished(Node*) override {}

private:
    /// A card of the deck, before it is dealt.
    struct CarTpye {
        int pictureType;
    };

    void resetCardTypeInfo();
    bool bTypeSelected(int type) const;
    void initAllCardItem();
    void initCardInfo(MiniGameCardItem* card);
    void selectCardItemMenuCallFunc(MenuItem* sender);
    bool pickedPairIsSettled() const;
    int coins() const override { return score < 10 ? 5 : score / 2; }

    std::vector<int> cardMemoryPicTypeArry;  // the kinds in this game
    std::vector<CarTpye> undealt;
    std::vector<Ref<MiniGameCardItem>> cards;
    Ref<MiniGameCardItem> firstCard;
    Ref<MiniGameCardItem> secondCard;
};
