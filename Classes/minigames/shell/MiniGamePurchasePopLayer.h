// The dialog that offers to spend mini-game coins on something, or to go and earn more.
// No screen opens it at present.
#pragma once

#include "Classes/Prelude.h"

class MiniGamePurchaseFinishedDelegate {
public:
    virtual void purchaseFinished(Node* node) = 0;

protected:
    ~MiniGamePurchaseFinishedDelegate() = default;
};

class MiniGamePurchasePopLayer : public Layer {
public:
    /// The opener adds the result to its own scene.
    static Scene* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    bool init(int cost, MiniGamePurchaseFinishedDelegate* buyer);
    void close();

private:
    void initInfo();
    void closeCallback() { close(); }
    void playCallback();
    void unlockCallback();

    int price = 0;
    int coinsOwned = 0;
    Weak<MiniGamePurchaseFinishedDelegate> delegate;
};
