/*
 * Puts up a panel for one key and, after a tap on its start button, leaves the prize for that key
 * with the mini-games and pushes their page. The key number given to init is looked up in a table
 * of prizes, which the direct hand-over of a key uses too. The setting names in that table are
 * those the map reads to decide which levels are open.
 */
#include "Classes/salon/flow/MRB_MiniGameTipLayer.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/minigames/shell/MiniGameMainPage.h"
#include "Classes/minigames/shell/MiniGameSharedService.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBPopLayer.h"

namespace {

constexpr const char* kKeyPicture = "ui_mini_ys.png";

struct Prize {
    const char* keyName;
    int boxCount;  // one of them holds the key
};

/// The first key is a sure thing.
constexpr std::array<Prize, 5> kPrizes{{{"LEVEL_1_MINI", 1},
                                        {"LEVEL_2_MINI", 2},
                                        {"LEVEL_3_MINI", 3},
                                        {"LEVEL_4_MINI", 3},
                                        {"LEVEL_5_MINI", 3}}};

// Keys count from 1 and the table from 0, so key 2 finds the second entry with its two boxes. A
// key outside 1 to 5 gets a stand-by prize instead of a read past the table.
Prize prizeFor(int key) {
    return key >= 1 && key <= std::ssize(kPrizes) ? kPrizes[key - 1] : Prize{"", 3};
}

}  // namespace

bool MRB_MiniGameTipLayer::init(int keyToWin) {
    RXAD::showAD(false);
    key = keyToWin;
    // The panel needs 0.3 seconds to grow, so the advert is loaded when it already stands still.
    after(0.6, "advert", &MRB_MiniGameTipLayer::loadCB);

    auto* popLayer = add(QBUI::QBPopLayer::create());
    popLayer->setIsSelfDismiss(false);
    QBUtilities::scaleLayerToMiddle(popLayer);
    popLayer->run(fadeTo(0.3f, 150));

    Sprite* panel = popLayer->add(makePanel());
    panel->setPosition(kDesignSize.center());
    panel->setScale(0.3f);
    panel->run(scaleTo(0.3f, 1));
    return true;
}

Sprite* MRB_MiniGameTipLayer::makePanel() {
    Sprite* panel = Sprite::create("ui_tcbg.png");
    addSprite(panel, "ui_mini_bt.png", panel->size().at(0.5f, 0.87f));
    Sprite* text = addSprite(panel, "ui_mini_wz.png", panel->size().center());
    addSprite(text, kKeyPicture, text->size().at(0.47f, 0.5f));

    MenuItem* start =
        MenuItem::create("ui_mini_an_1.png", "ui_mini_an_2.png", {this, &MRB_MiniGameTipLayer::clickStart});
    start->setPosition(panel->size().at(0.5f, 0.15f));
    MenuItem* close =
        MenuItem::create("x1.png", "x2.png", {this, [this] { MiniGameCommomPopLayer::ClosePopLayer(this); }});
    close->setPosition(inCorner(kTopRight, close, panel->size()));
    panel->add(Menu::create({start, close}));
    return panel;
}

void MRB_MiniGameTipLayer::clickStart(MenuItem* sender) {
    // Disabled at once, so that a second tap within the 0.6 seconds cannot start the games twice.
    sender->setEnabled(false);
    after(0.6, "start", &MRB_MiniGameTipLayer::goStart);
}

void MRB_MiniGameTipLayer::goStart() {
    goBack();
    MiniGamePropInfo* prize = MiniGamePropInfo::create();
    prize->setPicName(kKeyPicture);
    prize->setKeyName(prizeFor(key).keyName);
    prize->setBoxNum(prizeFor(key).boxCount);
    // The prize has to be in the shared service before the page is built and shown.
    MiniGameSharedService::getGameInstance()->propInfo = prize;

    // Pushed, not replaced, so the map stays on the stack beneath the games.
    stage().push(MiniGameMainPage::scene(4, true));
    RXAD::logFlurryTimedEvent("MiniGames");
    RXAD::logFlurryEvent("MiniGamesToUnlockLevels");
}

void MRB_MiniGameTipLayer::goBack() {
    audio().playEffect("sub_button.wav");
    removeFromParent();
}

// Being static, it works on its argument and not on the member of the same name. Key 3 sets
// LEVEL_3_MINI, which opens level 4.
void MRB_MiniGameTipLayer::UnlockMiniGameLevel(int key) {
    if (const std::string_view name = prizeFor(key).keyName; !name.empty()) settings().setBool(name, true);
    settings().flush();
}

void MRB_MiniGameTipLayer::loadCB() {
    RXSpread::loadChartBoost();
}
