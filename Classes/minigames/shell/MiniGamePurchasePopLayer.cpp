/*
 * Builds a dialog that shows the coin total beside a price and offers to close, to play for more
 * coins or to pay. The total is read once in init; that copy decides whether the unlock button
 * works, and the price is taken from it. Paying stores the new total and tells the delegate, while
 * closing and playing tell it nothing.
 */
#include "Classes/minigames/shell/MiniGamePurchasePopLayer.h"

#include "Classes/minigames/shell/MiniGameMainPage.h"
#include "Classes/minigames/shell/ShellParts.h"

Scene* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
    return shell::wrapped(build<MiniGamePurchasePopLayer>(price, delegate), 1);
}

bool MiniGamePurchasePopLayer::init(int cost, MiniGamePurchaseFinishedDelegate* buyer) {
    price = cost;
    delegate = buyer;
    coinsOwned = MiniGameUtil::getTotalCoins();
    initInfo();
    return true;
}

void MiniGamePurchasePopLayer::initInfo() {
    Node* modal = shell::addModal(this);
    Sprite* panel = shell::popUpPanel(modal, "mb.png");
    // popUpPanel has just started a fade on the modal, which would compete with the one below. The
    // panel's growth is an action of the panel itself and goes on.
    modal->stopActions();  // this one comes out of the dark instead
    modal->setOpacity(255);
    modal->run(fadeTo(0.5f, 150));

    shell::addOnPanel(panel, "ZI2.png", 0.5f, 0.84f);
    Sprite* purse = shell::addOnPanel(panel, "tiao1.png", 0.5f, 0.76f);
    shell::addNumber(purse, "hs_", coinsOwned, purse->size().at(0.55f, 0.2f), shell::Alignment::center);
    Sprite* priceTag = shell::addOnPanel(panel, "ZI1.png", 0.5f, 0.58f);
    shell::addNumber(priceTag, "time_", price, priceTag->size().at(0.65f, 0.54f), shell::Alignment::center);

    MenuItem* cross =
        shell::addItem(panel, "x1.png", "x2.png", 0, {this, &MiniGamePurchasePopLayer::closeCallback});
    cross->setPosition(inCorner(kTopRight, cross, panel->size()));
    shell::addItem(panel, "play1.png", "play2.png", 0.4f, {this, &MiniGamePurchasePopLayer::playCallback});
    MenuItem* unlock = shell::addItem(panel, "unlock1.png", "unlock2.png", 0.2f,
                                      {this, &MiniGamePurchasePopLayer::unlockCallback});
    unlock->setDisabledImage(MiniGameUtil::getUICommonPath("unlock3.png"));
    // With 50 coins and a price of 50 the button works and leaves 0; with 49 it is disabled, so
    // the total cannot go below zero.
    unlock->setEnabled(coinsOwned >= price);
}

void MiniGamePurchasePopLayer::close() {
    shell::click();
    // The parent is the scene that wrapped() put around this layer. Removing only the layer would
    // leave that empty scene behind in the opener's.
    if (parent()) parent()->removeFromParent();
}

void MiniGamePurchasePopLayer::playCallback() {
    stage().push(MiniGameMainPage::scene(4, false));
    close();
}

void MiniGamePurchasePopLayer::unlockCallback() {
    close();
    coinsOwned -= price;
    MiniGameUtil::setTotalCoins(coinsOwned);
    // The delegate gets no node, so it has to know for itself what was bought.
    if (delegate) delegate->purchaseFinished(nullptr);
}
