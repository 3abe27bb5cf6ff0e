/*
 * Sets a screen up in two steps: the key class starts watching keys, then the scene class frees
 * unused pictures. After that a back press leads to the host's exit dialog, and a press on the
 * gift logs two events and pushes the mini-game page.
 */
#include "Classes/toolkit/ui/QBBaseScene.h"

#include "Classes/frame/HostBridge.h"
#include "Classes/frame/RXAD.h"
#include "Classes/frame/SalonApplication.h"
#include "Classes/minigames/shell/MiniGameMainPage.h"
#include "Classes/toolkit/ui/Layout.h"

bool QBKeyPadScence::init() {
    logLine("~~~~~~~~~~~~~~~1");
    watchKeys();
    return true;
}

void QBKeyPadScence::backKeyPressed() {
    logLine("~~~~~~~~~~~~~~~2");
    showExitConfirmDlgJNI();
}

bool QBBaseScene::init() {
    if (!QBKeyPadScence::init()) return false;
    pictures().purgeUnused();
    return true;
}

MenuItem* QBBaseScene::addMiniGameButton(Node* layer) {
    MenuItem* item = MenuItem::create("ui_gift.png", "ui_gift_1.png", {this, &QBBaseScene::showMiniGames});
    Menu* menu = layer->add(Menu::create({item}), 1);
    // Taking off half the item's size keeps the gift inside the right edge: one 60 wide is centred
    // at x = 320 - 30 = 290.
    menu->setPosition(kDesignSize.at(1, 1) - item->size().center() - Point{0, 130 * sizeScale});

    // The gift pops up once, then pulses to catch the eye.
    item->setScale(0.1f);
    item->run(pulseForever());
    return item;
}

void QBBaseScene::showMiniGames() {
    audio().playEffect("sub_button.wav");
    RXAD::logFlurryEvent("MiniGamesFromGame");
    RXAD::logFlurryTimedEvent("MiniGames");
    stage().push(MiniGameMainPage::scene(4, false));
}
